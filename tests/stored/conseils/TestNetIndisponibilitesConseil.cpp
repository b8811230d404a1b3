/*
 * Covers two tables of unavailability, one for a participant in a session and one for a council.
 * The first test reads a stored row with two bad references and expects both faults told and the
 * row kept. The second makes a session, a course and a council, adds a row of each table, and
 * sends the base through a write and a read.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/conseils/NetIndisponibiliteConseil.h"
#include "stored/conseils/NetIndisponibiliteParticipantConseil.h"
#include "stored/conseils/SessionConseilEssai.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// A participant of a kind beyond the four is nobody with the genre error; a session the base
// lacks is a missing required reference.
TEST(NetIndisponibiliteParticipantConseil, References) {
    TBasesEcole cible;
    TypeNetIndisponibiliteParticipantConseil r{};
    r.Ident = 1;
    // Two faults in one row, the session 999 and the kind 7: the first one met must not hide the
    // other.
    r.IdentSession = 999;
    r.PlaceDebut = 2;
    r.PlaceFin = 5;
    r.GenreParticipant = TypeParticipantConseil(7);
    r.IdentParticipant = 1;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetIndisponibiliteParticipantConseil>(
        QStringLiteral("INDISPONIBILITEPARTICIPANTCONSEIL"), {r}));
    EXPECT_TRUE(erreurs.contains(u"Article ParticipantConseil inexistant pour le genre"_qs))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(u"IDENT = 999"_qs)) << erreurs.toStdString();
    const TXiIndisponibiliteParticipantConseil &t =
        *cible.Base->XiIndisponibiliteParticipantConseil;
    // The row is made in spite of both faults, with participant 0 and its places as stored.
    ASSERT_EQ(t.NombreArticles(), 1);
    const auto *lu = t.GetArticleExistant(t.TousLesNumeros().first());
    EXPECT_EQ(lu->NumeroParticipant, 0u);
    EXPECT_EQ(lu->PlaceFin, 5u);
}

// A teacher's unavailability in a session; a council's unavailability.
TEST(NetIndisponibiliteParticipantConseil, AllerRetour) {
    TBasesEcole b;
    const uint32_t session = SessionConseilEssai(b);
    TypeIndisponibiliteParticipantConseil i{};
    i.NumeroSession = session;
    i.PlaceDebut = 1;
    i.PlaceFin = 3;
    i.GenreParticipant = PC_Professeur;
    // The table itself supplies this teacher's number, so the test need not make one.
    i.NumeroParticipant = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    b.Base->XiIndisponibiliteParticipantConseil->Creer(i);
    TypeCours c;
    b.Base->XiCours->ValeursParDefautDe(c);
    c.StatutCours = ConseilDeClasse;
    c.Duree = 1;
    TypeConseilDeClasse conseil;
    b.Base->XiConseilDeClasse->ValeursParDefautDe(conseil);
    conseil.NumeroSession = session;
    conseil.EstExtrait = false;
    const uint32_t cours = b.Base->XiCours->Creer(c);
    conseil.NumeroCours = cours;
    // Making the council marks its course as in the domain, so the copy in c is out of date from
    // here on and is taken again below.
    b.Base->XiIndisponibiliteConseil->Creer(
        TypeIndisponibiliteConseil{0, b.Base->XiConseilDeClasse->Creer(conseil), 4, 6});
    // The course's working flags are not stored: compared on a source that reads as it holds.
    c = *b.Base->XiCours->GetArticleExistant(cours);
    // Cleared after the council is made: done earlier, the council's creation would set it again.
    c.DansDomaine = false;
    b.Base->XiCours->ModifierArticle(cours, &c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
