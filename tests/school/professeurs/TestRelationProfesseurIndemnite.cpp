/*
 * Tests the links that grant an allowance, with a value, to a teacher. The test links one teacher
 * to two allowances and a reserved teacher to one of them, then reads the links by pair, by
 * teacher and by allowance. A pair is unique whatever its value, and the allowance must exist.
 */
#include "school/professeurs/RelationProfesseurIndemnite.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/Indemnite.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseurIndemniteEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfesseurIndemnite &R = *Base->XiRelationProfesseurIndemnite;
    uint32_t Indemnite(const QString &ALibelle) {
        return Base->XiIndemnite->Creer(TypeIndemnite{0, ALibelle, {}, {}, {}});
    }
    // Arguments follow the order of the record's fields: teacher, allowance, value.
    uint32_t Lier(uint32_t AProf, uint32_t AIndemnite, double AValeur) {
        return R.Creer(TypeRelationProfesseurIndemnite{0, AProf, AIndemnite, AValeur});
    }
};
} // namespace

TEST_F(TProfesseurIndemniteEssai, Liens) {
    const uint32_t p = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Ana"_s));
    const uint32_t i1 = Indemnite(u"Tutorat"_s), i2 = Indemnite(u"Laboratoire"_s);
    // The second allowance is linked first, so the teacher's lists must be sorted by allowance to
    // give i1 before i2.
    const uint32_t l2 = Lier(p, i2, 1.5), l1 = Lier(p, i1, 2);
    // A different value does not make a new link.
    EXPECT_THROW(Lier(p, i1, 3), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(p, 0, 3), EExceptionReferencementInvalide);
    // Unlike the AHE links, the placeholder teacher may receive an allowance.
    const uint32_t vide = Base->XiProfesseur->PremierProfesseurReserve();
    const uint32_t lVide = Lier(vide, i1, 1);

    EXPECT_EQ(R.NumeroRelation(p, i2), l2);
    EXPECT_EQ(R.RelationsDuProfesseur(p), TCardinalDynArray({l1, l2}));
    EXPECT_EQ(R.IndemnitesDuProfesseur(p), TCardinalDynArray({i1, i2}));
    EXPECT_EQ(R.RelationsDeLIndemnite(i1), TCardinalDynArray({l1, lVide}));
    // An unknown teacher gives an empty list and no exception.
    EXPECT_TRUE(R.IndemnitesDuProfesseur(9999).isEmpty());
}
