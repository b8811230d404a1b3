#include "school/familles/RelationClassePP.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseursPrincipauxEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClassePP &R = *Base->XiRelationClassePP;
    uint32_t A = Base->CreerClasse(u"6A"_s), B = Base->CreerClasse(u"6B"_s);
    uint32_t Creer(uint32_t AClasse, uint32_t AProfesseur) {
        return R.Creer(TypeRelationClassePP{0, AClasse, AProfesseur});
    }
};
} // namespace

TEST_F(TProfesseursPrincipauxEssai, ListesEtTests) {
    const uint32_t p1 = CreerProfesseurEssai(*Base, u"Dupont"_s);
    const uint32_t p2 = CreerProfesseurEssai(*Base, u"Lefort"_s);
    Creer(A, p2);
    Creer(A, p1);
    Creer(B, p1);
    EXPECT_THROW(Creer(A, p1), EExceptionCreationImpossible);
    EXPECT_EQ(R.ProfesseursPrincipauxDeClasse(A), TableauCardinal({p1, p2}));
    EXPECT_EQ(R.ClassesDuProfesseurPrincipal(p1), TableauCardinal({A, B}));
    EXPECT_EQ(R.ProfesseursPrincipauxDeClasses(TableauCardinal({A, B})),
              TypeEnsembleCardinal({p1, p2}));
    EXPECT_TRUE(R.EstProfesseurPrincipalDeClasse(p2, A));
    EXPECT_FALSE(R.EstProfesseurPrincipalDeClasse(p2, B));
    EXPECT_NE(R.NumeroDeRelation(B, p1), 0u);
    EXPECT_TRUE(R.EstProfesseurPrincipal(p1));

    // A link left behind by a teacher who is no longer a row does not count.
    const uint32_t parti = CreerProfesseurEssai(*Base, u"Parti"_s);
    Creer(B, parti);
    Base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{parti});
    EXPECT_NE(R.RelationsDeProfesseur(parti).size(), 0);
    EXPECT_FALSE(R.EstProfesseurPrincipal(parti));
    EXPECT_FALSE(R.EstProfesseurPrincipal(999));
}

// The empty class and the empty teacher are refused, and still are once the forbidden
// values have been declared again (after every load of a base).
TEST_F(TProfesseursPrincipauxEssai, ValeursInterdites) {
    const uint32_t p = CreerProfesseurEssai(*Base, u"Dupont"_s);
    const uint32_t classeVide = Base->XiClasse->NumeroClasseVide();
    const uint32_t professeurVide = Base->XiProfesseur->PremierProfesseurReserve();
    ASSERT_NE(classeVide, 0u);
    ASSERT_NE(professeurVide, 0u);
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_THROW(Creer(classeVide, p), EExceptionReferencementInvalide) << fois;
        EXPECT_THROW(Creer(A, professeurVide), EExceptionReferencementInvalide) << fois;
        R.DeclarerValeursInterdites();
    }
    // The second placeholder teacher is not forbidden.
    EXPECT_NE(Creer(A, Base->XiProfesseur->NumeroProfesseurNonDesigne()), 0u);
}
