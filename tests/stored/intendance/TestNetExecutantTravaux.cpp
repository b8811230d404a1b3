/*
 * Checks the link between a request for works and the person who carries it out, first through a
 * plain write and read, then with a stored genre that matches no kind of person. The second test
 * builds its file from a real base and swaps one table for a forged one.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/intendance/NetExecutantTravaux.h"

#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/ExecutantTravaux.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// A request of the administration, which names nobody.
uint32_t CreerDemande(TBaseEcoleEssai &ABase) {
    TypeDemandeTravaux d;
    ABase.XiDemandeTravaux->ValeursParDefautDe(d);
    d.DateDemande = 45000;
    // The request is given no person, so the executant is the one person these tests have to
    // follow.
    d.GenreDemandeur = GIA_Administratif;
    return ABase.XiDemandeTravaux->Creer(d);
}

} // namespace

TEST(NetExecutantTravaux, AllerRetour) {
    TBasesEcole b;
    const uint32_t demande = CreerDemande(*b.Base);
    b.Base->XiExecutantTravaux->Creer(TypeExecutantTravaux{
        0, demande, GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The executant is required: a genre byte beyond the enumeration is nobody, with the genre
// error; the row is kept.
TEST(NetExecutantTravaux, GenreHorsEnumeration) {
    TBasesEcole source;
    const uint32_t demande = CreerDemande(*source.Base);
    TypeNetExecutantTravaux e{};
    e.Ident = 1;
    // The ident is that of the source base, whose own request table travels in the same file, so
    // the link can be resolved in the target.
    e.IdentDemandeTravaux = source.Base->XiDemandeTravaux->IdentDeNumero(demande);
    e.GenreExecutant = TypeGenreIndividuAuteur(GIA_Utilisateur + 1);
    e.IdentExecutant = 3;
    const QString tag = QStringLiteral("EXECUTANTTRAVAUX");
    TBasesEcole cible(false);
    // The table is cut out of a file made for this one record and put in place of the source's
    // own, leaving the rest of the file as written.
    const QString erreurs = cible.Lire(
        RemplacerTable(source.Ecrire(), tag,
                       TableDeSection(FichierAncien<TypeNetExecutantTravaux>(tag, {e}), tag)));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")))
        << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiExecutantTravaux->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(cible.Base->XiExecutantTravaux->GetArticleExistant(n.first())->NumeroExecutant, 0u);
    // The link to the request survives, so the bad genre loses the executant alone.
    EXPECT_NE(cible.Base->XiExecutantTravaux->GetArticleExistant(n.first())->NumeroDemandeTravaux,
              0u);
}
