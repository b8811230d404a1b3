/*
 * Reads meetings from stored records of two layouts and writes one back. CreerParticipants must
 * run first in the base concerned, because RencontreStockee turns the numbers it returns into the
 * identifiers a record holds. The first test carries the row it read over to a second base and
 * looks for the exact record bytes in what that base writes.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/agenda/NetRencontre.h"

#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// What a meeting names, made in the base read into: a session and a pupil (not stored
// here) and a teacher.
struct TParticipants {
    // These are numbers, not identifiers, and they hold just in the base that made them; this is
    // why the first test makes a second set for its second base.
    uint32_t Session, Eleve, Professeur;
};

TParticipants CreerParticipants(TBaseEcoleEssai &ABase) {
    TypeSessionRencontre s;
    ABase.XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = QStringLiteral("Rencontres parents");
    s.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->TousLesNumeros().value(0);
    TypeProfesseur p = ABase.NouveauProfesseur(QStringLiteral("Garnier"), QStringLiteral("Luc"));
    // The chosen identifier goes with CreerArticle, where the session takes Creer. The first test
    // creates its meeting with the identifier 5 in the same way and finds it again in the written
    // bytes.
    p.Ident = 900;
    return {ABase.XiSessionRencontre->Creer(s), ABase.CreerEleve(QStringLiteral("FAURE")),
            ABase.XiProfesseur->CreerArticle(&p)};
}

// Sets fields that both layouts have, so AEuLieu is left to the caller. Room 77 shows that the
// room is not kept: the record expected later replaces it with 0.
template <class TNet> TNet RencontreStockee(const TBasesEcole &ACible, const TParticipants &AP) {
    TNet r{};
    r.Ident = 5;
    r.IdentSessionRencontre = ACible.Base->XiSessionRencontre->IdentDeNumero(AP.Session);
    r.IdentEleve = ACible.Base->XiEleve->IdentDeNumero(AP.Eleve);
    r.IdentProfesseur = ACible.Base->XiProfesseur->IdentDeNumero(AP.Professeur);
    r.IdentSalle = 77;
    r.Place = 600;
    r.Duree = 15;
    r.Etat = Pose;
    r.VoeuEleve = Souhaite;
    r.VoeuProfesseur = Indispensable;
    r.ValiderVoeuEleve = true;
    r.EstIndispensable = true;
    return r;
}

} // namespace

// A meeting of a 2016 file: whether it took place is unknown; its room is not read, and
// writing it stores the room 0 and the current layout.
TEST(NetRencontre, LuAvant2017) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TParticipants p = CreerParticipants(*cible.Base);
    const auto ancien = RencontreStockee<TypeNetRencontreAvant2017_0_0>(cible, p);
    ASSERT_EQ(cible.Lire(FichierAncien<TypeNetRencontreAvant2017_0_0>(QStringLiteral("RENCONTRE"),
                                                                      {ancien})),
              QString());
    const TCardinalDynArray n = cible.Base->XiRencontre->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeRencontre *r = cible.Base->XiRencontre->GetArticleExistant(n.first());
    EXPECT_EQ(r->AEuLieu, TE_Inconnu);
    EXPECT_EQ(r->NumeroEleve, p.Eleve);
    EXPECT_EQ(r->NumeroProfesseur, p.Professeur);
    EXPECT_TRUE(r->ValidationVoeuEleve);
    EXPECT_FALSE(r->ValidationVoeuProf);
    EXPECT_EQ(r->VoeuProfesseur, Indispensable);

    TBasesEcole actuelle(false);
    const TParticipants q = CreerParticipants(*actuelle.Base);
    auto attendu = RencontreStockee<TypeNetRencontre>(actuelle, q);
    attendu.IdentSalle = 0;
    attendu.AEuLieu = TE_Oui;
    // The copy still holds numbers of the first base, so the three references are replaced before
    // it is created in the second.
    TypeRencontre m = *r;
    m.NumeroSessionRencontre = q.Session;
    m.NumeroEleve = q.Eleve;
    m.NumeroProfesseur = q.Professeur;
    m.AEuLieu = TE_Oui;
    m.Ident = 5;
    actuelle.Base->XiRencontre->CreerArticle(&m);
    const QByteArray table = TableDeSection(actuelle.Ecrire(), QStringLiteral("RENCONTRE"));
    EXPECT_TRUE(table.contains(OctetsEnregistrement(attendu))) << table.toHex().toStdString();
}

// The session, the pupil and the teacher are required.
TEST(NetRencontre, ParticipantsObligatoires) {
    TBasesEcole cible(false);
    const TParticipants p = CreerParticipants(*cible.Base);
    auto r = RencontreStockee<TypeNetRencontre>(cible, p);
    r.IdentEleve = 0;
    r.IdentProfesseur = 0;
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetRencontre>(QStringLiteral("RENCONTRE"), {r}));
    // Two of the three references are cleared, hence two errors; the row is kept all the same, as
    // the count of 1 below shows.
    EXPECT_EQ(erreurs.count(QStringLiteral("Article inexistant")), 2) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiRencontre->NombreArticles(), 1);
}
