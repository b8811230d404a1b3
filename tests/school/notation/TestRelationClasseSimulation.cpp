/*
 * Checks the links between classes and simulations: each pair can exist once, both ends are
 * required, and the links can be listed from either side. The fixture creates two classes and two
 * simulations, and the test links them out of class order so that sorting is visible.
 */
#include "school/notation/RelationClasseSimulation.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/notation/Simulation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClassesSimulationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClasseSimulation &R = *Base->XiRelationClasseSimulation;
    uint32_t A = Base->CreerClasse(u"3A"_s), B = Base->CreerClasse(u"3B"_s);
    uint32_t S1 = Base->XiSimulation->Creer(TypeSimulation{0, u"S1"_s, 0});
    uint32_t S2 = Base->XiSimulation->Creer(TypeSimulation{0, u"S2"_s, 0});

    // The arguments come as class then simulation, the reverse of the row's fields.
    uint32_t Lier(uint32_t AClasse, uint32_t ASimulation) {
        return R.Creer(TypeRelationClasseSimulation{0, ASimulation, AClasse});
    }
};
} // namespace

TEST_F(TClassesSimulationEssai, Liens) {
    const uint32_t a = Lier(B, S1), b = Lier(A, S1), c = Lier(B, S2);
    EXPECT_THROW(Lier(B, S1), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(0, S1), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(A, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(B, S2), c);
    EXPECT_EQ(R.NumeroRelation(A, S2), 0u);
    EXPECT_EQ(R.RelationsDeClasse(B), (TCardinalDynArray{a, c}));
    // The link to 3B (a) was created before the one to 3A (b), yet b comes first: the list follows
    // the classes, not the creation order.
    EXPECT_EQ(R.RelationsDeSimulation(S1), (TCardinalDynArray{b, a}));
    EXPECT_EQ(R.ClassesDeSimulation(S1), (TCardinalDynArray{A, B}));
    // A simulation without classes.
    const uint32_t s3 = Base->XiSimulation->Creer(TypeSimulation{0, u"S3"_s, 0});
    EXPECT_TRUE(R.ClassesDeSimulation(s3).isEmpty());
    EXPECT_TRUE(R.RelationsDeSimulation(s3).isEmpty());
}
