/*
 * Checks the coefficient sets of a class for a notation period, and the links that assign one set
 * to a pupil for a period. The sets are created first because the links refer to them, and a
 * linked set can then no longer be deleted. Period 0 is treated differently by the two tables,
 * which the test pins down on both sides.
 */
#include "school/familles/JeuCoefficient.h"
#include "school/familles/RelationEleveJeuCoefficient.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(JeuxCoefficients, PeriodesCorrigees) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiJeuCoefficient &J = *Base->XiJeuCoefficient;
    TXiRelationEleveJeuCoefficient &R = *Base->XiRelationEleveJeuCoefficient;
    const uint32_t t1 = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    const uint32_t t2 = Base->XiPeriodeNotation->GetPeriodeOfficielle(SecondTrimestre);
    // Stops here if the base has no first trimester, since sets cannot be created with period 0.
    ASSERT_NE(t1, 0u);
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    // B is created before A so that the two orders can be told apart: by class and period the sets
    // come in name order, by period alone in creation order.
    const uint32_t b = J.Creer(TypeJeuCoefficient{0, classe, t1, u"B"_s});
    const uint32_t a = J.Creer(TypeJeuCoefficient{0, classe, t1, u"A"_s});
    // The name "A" is free again in another period: class, period and name form the key together.
    const uint32_t second = J.Creer(TypeJeuCoefficient{0, classe, t2, u"A"_s});
    EXPECT_THROW(J.Creer(TypeJeuCoefficient{0, classe, t1, u"A"_s}), EExceptionCreationImpossible);
    EXPECT_THROW(J.Creer(TypeJeuCoefficient{0, classe, 0, u"C"_s}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(J.NumeroDeJeu(classe, t2, u"A"_s), second);
    EXPECT_EQ(J.JeuxDeClasseEtPeriode(classe, t1), TableauCardinal({a, b}));
    // Period 0 stands for the first trimester.
    EXPECT_EQ(J.JeuxDeClasseEtPeriode(classe, 0), TableauCardinal({a, b}));
    EXPECT_EQ(J.JeuxDeClasseEtPeriode(classe, t2), TableauCardinal({second}));
    EXPECT_EQ(J.JeuxDeClasse(classe).size(), 3);
    EXPECT_EQ(J.JeuxDePeriode(t1), TableauCardinal({b, a}));
    EXPECT_EQ(J.GetNumeroPeriodeNotation(second), t2);

    const uint32_t eleve = CreerEleveEssai(*Base, u"Durand"_s);
    const uint32_t lien = R.Creer(TypeRelationEleveJeuCoefficient{0, eleve, a, t1});
    // Set b is a different set, but the pupil already has one for t1, and one per period is the
    // limit.
    EXPECT_THROW(R.Creer(TypeRelationEleveJeuCoefficient{0, eleve, b, t1}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(R.JeuDEleve(eleve, t1), a);
    // 0 is looked up as it is: no link has period 0.
    EXPECT_EQ(R.JeuDEleve(eleve, 0), 0u);
    EXPECT_EQ(R.JeuDEleve(eleve, t2), 0u);
    EXPECT_EQ(R.NumeroDeRelation(eleve, t1), lien);
    EXPECT_EQ(R.RelationsDeJeu(a), TableauCardinal({lien}));
    EXPECT_EQ(R.RelationsDePeriode(t1), TableauCardinal({lien}));
    // The pupil's link still names set a, so it cannot be deleted.
    EXPECT_THROW(J.Supprimer(TCardinalDynArray{a}), EExceptionReferencementArticleSurSuppression);
}
