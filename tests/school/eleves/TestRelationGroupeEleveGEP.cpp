/*
 * Checks the links between pupils and groups, read from either side. The division, pupils and
 * groups are created before the links that name them.
 */
#include "school/eleves/RelationGroupeEleveGEP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RelationGroupeEleveGEP, ElevesDesGroupes) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TStructuresGEPEssai Gep{*Base};
    TXiRelationGroupeEleveGEP &R = *Base->XiRelationGroupeEleveGEP;
    const uint32_t division = Gep.Division(u"3A"_s);
    const uint32_t e1 = Gep.Eleve(u"Alba"_s, division), e2 = Gep.Eleve(u"Brun"_s, division);
    const uint32_t latin = Gep.Groupe(u"LATIN"_s), grec = Gep.Groupe(u"GREC"_s);
    // The second pupil is linked first, so the lists below show an order by pupil and not by
    // creation.
    const uint32_t r2 = R.Creer(TypeRelationGroupeEleveGEP{0, e2, latin});
    const uint32_t r1 = R.Creer(TypeRelationGroupeEleveGEP{0, e1, latin});
    const uint32_t r1g = R.Creer(TypeRelationGroupeEleveGEP{0, e1, grec});
    EXPECT_THROW(R.Creer(TypeRelationGroupeEleveGEP{0, e1, latin}), EExceptionCreationImpossible);
    // The pair is new; it is pupil zero that is refused, with a reference error.
    EXPECT_THROW(R.Creer(TypeRelationGroupeEleveGEP{0, 0, latin}), EExceptionReferencementInvalide);

    EXPECT_EQ(R.ElevesDeGroupeGEP(latin), (TCardinalDynArray{e1, e2}));
    EXPECT_EQ(R.RelationsDeGroupeGEP(latin), (TCardinalDynArray{r1, r2}));
    // Read from the pupil's side, the links come with Latin before Greek, in the order the groups
    // were created.
    EXPECT_EQ(R.RelationsDeEleveGEP(e1), (TCardinalDynArray{r1, r1g}));
}
