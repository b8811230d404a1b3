/*
 * Exercises the stored form of incidents: the current form in a round trip, the two older forms
 * before 26 and before 27, and the reporter's kind. Older files do not say who saw the incident,
 * so reading works it out from the reporter; the tests therefore build reporters of chosen
 * functions with PersonnelInc. SeulInc then fetches the one incident a reading should have left.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetIncident.h"

#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/Incident.h"

#include <gtest/gtest.h>

namespace {

// A staff member of a function of that genre (the functions are stored, the staff not).
uint32_t PersonnelInc(TBaseEcoleEssai &ABase, TypeGenreFonctionPersonnel AGenre,
                      const QString &ANom) {
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = ANom;
    // The authenticator is created first because the staff row holds its number, here in both
    // fields.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(ANom);
    const TCardinalDynArray fonctions = ABase.XiFonctionPersonnel->FonctionsDeGenre(AGenre);
    // Takes the first function of the genre, or 0 if the base has none. With 0 the staff member
    // would have no function, and the test on management would fail instead of crashing.
    p.NumeroFonction = fonctions.isEmpty() ? 0 : fonctions.first();
    return ABase.XiPersonnel->Creer(p);
}

const TypeIncident *SeulInc(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiIncident->TousLesNumeros();
    // Null for no incident as well as for several, so a test that asserts non-null also checks
    // that there is exactly one.
    return n.size() == 1 ? AB.Base->XiIncident->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// Every incident read from the file is marked extracted; the three people by genre.
TEST(NetIncident, AllerRetour) {
    TBasesEcole b;
    TypeIncident i = b.Base->XiIncident->Defaut();
    i.DateHeure = 45000.5;
    i.Description = QStringLiteral("Bagarre 😀");
    i.Gravite = 3;
    i.GenreRapporteur = GIA_Professeur;
    i.NumeroRapporteur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    i.VU = true;
    i.GenreIndividuVU = GIA_Professeur;
    // The same teacher serves as reporter and as the one who saw it; each reference has its own
    // kind field, set to match.
    i.NumeroIndividuVU = i.NumeroRapporteur;
    i.MessageEnvoye = i.PublicationWeb = true;
    // Set in the source because reading sets it in the target, and the comparison would otherwise
    // find a difference.
    i.EstExtrait = true;
    b.Base->XiIncident->Creer(i);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Before 27: the reporter saw it when a staff member of a management function; a teacher did
// not; no message was sent and nobody took the report.
TEST(NetIncident, FormesAnciennes) {
    const struct {
        TypeVersion version;
        bool direction;
    } cas[] = {{{26, 0, 0, 0}, true}, {{26, 0, 0, 0}, false}, {{25, 0, 0, 0}, true}};
    // Version 26 is tried with a staff reporter and with a teacher, version 25 with a staff
    // reporter only.
    for (const auto &c : cas) {
        TBasesEcole cible(true, c.version);
        // Created in each case, even when the teacher is the reporter, so the base is the same and
        // only the record decides the result.
        const uint32_t chef = PersonnelInc(*cible.Base, FP_Direction, QStringLiteral("chef"));
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        TypeNetIncidentAvant27_0_0 r{};
        r.Ident = 1;
        r.GenreRapporteur = c.direction ? GIA_Personnel : GIA_Professeur;
        r.IdentRapporteur = c.direction ? cible.Base->XiPersonnel->IdentDeNumero(chef)
                                        : cible.Base->XiProfesseur->IdentDeNumero(prof);
        // Stored as true so that the false expected after reading shows the value being dropped,
        // not merely absent.
        r.MessageEnvoye = true;
        r.PublicationWeb = true;
        const QString tag = QStringLiteral("INCIDENT");
        const QByteArray fichier = c.version < TypeVersion{26}
                                       ? FichierAncien<TypeNetIncidentAvant26_0_0>(
                                             tag, {{r.Ident, 0, 0, QString(), 0, QString(),
                                                    r.GenreRapporteur, r.IdentRapporteur, true}})
                                       : FichierAncien<TypeNetIncidentAvant27_0_0>(tag, {r});
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TypeIncident *lu = SeulInc(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_TRUE(lu->EstExtrait);
        EXPECT_FALSE(lu->MessageEnvoye);
        EXPECT_TRUE(lu->PublicationWeb);
        EXPECT_EQ(lu->VU, c.direction);
        // With the staff reporter, the one who saw it is that same person, under kind
        // GIA_Personnel. With the teacher it is 0 under GIA_Administratif, the kind that names
        // nobody.
        EXPECT_EQ(lu->NumeroIndividuVU, c.direction ? chef : 0u);
        EXPECT_EQ(lu->GenreIndividuVU, c.direction ? GIA_Personnel : GIA_Administratif);
        EXPECT_FALSE(lu->RA);
    }
}

// The administration names nobody and no error; a pupil as reporter is refused by genre.
TEST(NetIncident, Rapporteur) {
    for (const TypeGenreIndividuAuteur genre : {GIA_Administratif, GIA_Eleve}) {
        TBasesEcole cible(false);
        TypeNetIncident r{};
        r.Ident = 1;
        r.GenreRapporteur = genre;
        r.IdentRapporteur = 3;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetIncident>(QStringLiteral("INCIDENT"), {r}));
        // One comparison covers both ways: the message must be there for the pupil and must not be
        // there for the administration.
        EXPECT_EQ(erreurs.contains(u"Article IndividuAuteur inexistant pour le genre"_qs),
                  genre == GIA_Eleve)
            << erreurs.toStdString();
        // The incident is kept in both cases, and the assertion guards the dereference that
        // follows.
        ASSERT_NE(SeulInc(cible), nullptr);
        EXPECT_EQ(SeulInc(cible)->NumeroRapporteur, 0u);
    }
}
