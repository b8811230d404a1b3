/*
 * Tests the links between a planned class and its head teachers. The fixture creates two classes
 * and two teachers, and the single test first tries the refused links, then creates three valid
 * ones and reads them back from both sides. A pair may exist once, but a class can have several
 * teachers and a teacher several classes.
 */
#include "school/professeurs/RelationClassePrevPP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseursPrincipauxPrevEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClassePrevPP &R = *Base->XiRelationClassePrevPP;
    uint32_t C1 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, false});
    uint32_t C2 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2B"_s, 0, false});
    // Calls the helper below, which uses Base, so Base has to be declared earlier.
    uint32_t P1 = Professeur(u"Martin"_s), P2 = Professeur(u"Durand"_s);

    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"A"_s));
    }
    uint32_t Lier(uint32_t AClasse, uint32_t AProfesseur) {
        return R.Creer(TypeRelationClassePrevPP{0, AClasse, AProfesseur});
    }
};
} // namespace

TEST_F(TProfesseursPrincipauxPrevEssai, Liens) {
    // The empty teacher is a real record with a non-zero number. The assertion makes its refusal a
    // different case from the refusal of 0 tested next.
    const uint32_t vide = Base->XiProfesseur->NumeroProfesseurVide();
    ASSERT_NE(vide, 0u);
    EXPECT_THROW(Lier(C1, vide), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(C1, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(0, P1), EExceptionReferencementInvalide);
    // P2 is linked to C1 before P1, so the lists of C1 cannot pass by following creation order.
    const uint32_t a = Lier(C1, P2), b = Lier(C1, P1), c = Lier(C2, P2);
    EXPECT_THROW(Lier(C1, P2), EExceptionCreationImpossible);

    EXPECT_EQ(R.NumeroRelation(C1, P1), b);
    // P1 is only linked to C1, and a pair without a link gives 0.
    EXPECT_EQ(R.NumeroRelation(C2, P1), 0u);
    // Sorted by teacher: b holds P1 and comes before a, which holds P2, although a was created
    // first.
    EXPECT_EQ(R.RelationsDeClassePrev(C1), (TCardinalDynArray{b, a}));
    EXPECT_EQ(R.ProfesseursPrincipaux(C1), (TCardinalDynArray{P1, P2}));
    EXPECT_EQ(R.RelationsDeProfesseur(P2), (TCardinalDynArray{a, c}));
    EXPECT_TRUE(R.ProfesseursPrincipaux(999).isEmpty());
}
