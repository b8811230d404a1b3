/*
 * Builds a test base in which two forecast classes share three links to two codes, each link
 * holding a headcount, then queries those links from either side. Codes and classes are created
 * first because a link refers to both by number.
 */
#include "school/previsionnel/RelationClassePrevMEF.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Codes and headcounts of forecast classes; the classes of several codes by name.
TEST(RelationClassePrevMEF, CodesEtEffectifs) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationClassePrevMEF &R = *base->XiRelationClassePrevMEF;
    const auto mef = [&](const QString &AFormation) {
        TypeMEF r;
        base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = AFormation;
        return base->XiMEF->Creer(r);
    };
    const auto classe = [&](const QString &ANom) {
        return base->XiClassePrev->Creer(TypeClassePrev{0, ANom, 0, true});
    };
    const uint32_t m1 = mef(u"6EME"_s), m2 = mef(u"6BIL"_s);
    // b is created before a, against the order of their names, so a list in creation order differs
    // from one sorted by name.
    const uint32_t b = classe(u"6B"_s), a = classe(u"6A"_s), vide = classe(u"6C"_s);
    const uint32_t ab1 = R.Creer({0, a, m1, 20}), ab2 = R.Creer({0, a, m2, 5}),
                   bb1 = R.Creer({0, b, m1, 24});
    // The pair alone must be unique: a different headcount, 3 instead of 20, does not make it a
    // new link.
    EXPECT_THROW(R.Creer({0, a, m1, 3}), EExceptionCreationImpossible);
    EXPECT_THROW(R.Creer({0, a, 0, 3}), EExceptionReferencementInvalide);
    EXPECT_EQ(R.NumeroRelationClassePrevMEF(a, m2), ab2);
    EXPECT_EQ(R.NumeroRelationClassePrevMEF(b, m2), 0u);
    EXPECT_EQ(R.RelationsDeClassePrev(a), (TCardinalDynArray{ab1, ab2}));
    EXPECT_EQ(R.RelationsDeMEF(m1), (TCardinalDynArray{bb1, ab1}));
    EXPECT_EQ(R.MEFsDeClassePrev(a), (TCardinalDynArray{m1, m2}));
    EXPECT_EQ(R.ClassesPrevDeMEF(m1), (TCardinalDynArray{b, a}));
    EXPECT_EQ(R.EffectifClassePrevMEF(a, m2), 5u);
    EXPECT_EQ(R.EffectifClassePrevMEF(b, m2), 0u);
    EXPECT_EQ(R.EffectifClassePrev(a), 25u);
    EXPECT_EQ(R.EffectifClassePrev(vide), 0u);
    const uint32_t codes[] = {m2, m1};
    // a carries both codes and comes back once for each; the order is by name, 6A, 6A, 6B, not
    // that of the codes passed.
    EXPECT_EQ(R.ClassesPrevDesMEFs(codes), (TCardinalDynArray{a, a, b}));
    EXPECT_TRUE(R.ClassesPrevDesMEFs({}).isEmpty());
}
