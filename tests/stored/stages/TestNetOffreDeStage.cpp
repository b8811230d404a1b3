#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetOffreDeStage.h"

#include "school/stages/OffreDeStage.h"

#include <gtest/gtest.h>

// An offer's author reads and writes by genre; an author of a genre an offer does not take
// (a guardian) is written as nobody with the genre error.
TEST(NetOffreDeStage, GenreDeLAuteur) {
    TBasesEcole b;
    TypeNetOffreDeStage r{};
    r.Ident = 1;
    r.GenreIndividu = GIA_Responsable;
    r.IdentIndividu = 4;
    r.Nombre = 2;
    r.SujetDetaille = QStringLiteral("Vente 😀");
    const QString erreurs =
        b.Lire(FichierAncien<TypeNetOffreDeStage>(QStringLiteral("OFFREDESTAGE"), {r}));
    EXPECT_TRUE(erreurs.contains(u"Article IndividuAuteur inexistant pour le genre"_qs))
        << erreurs.toStdString();
    // The company and the kind are required.
    EXPECT_TRUE(erreurs.contains(u"TXiEntreprise"_qs)) << erreurs.toStdString();
    ASSERT_EQ(b.Base->XiOffreDeStage->NombreArticles(), 1);
    const TypeOffreDeStage *o = b.Base->XiOffreDeStage->GetArticleExistant(
        b.Base->XiOffreDeStage->TousLesNumeros().first());
    EXPECT_EQ(o->NumeroIndividu, 0u);
    EXPECT_EQ(o->SujetDetaille, u"Vente 😀"_qs);
    QString ecriture;
    b.Ecrire(&ecriture);
    EXPECT_TRUE(ecriture.contains(u"Article IndividuAuteur inexistant pour le genre"_qs))
        << ecriture.toStdString();
}
