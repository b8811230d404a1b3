/*
 * Checks by address that the query object held by a test base hands back that base's own
 * parameters and table list, not copies.
 */
#include "school/requetes/RequetesSuppressionArticleVelmar.h"

#include "school/BaseEcoleEssai.h"

#include "school/parametres/ParametresVelmar.h"

#include <gtest/gtest.h>

TEST(RequetesSuppressionArticleVelmar, ObjetsDeLaBase) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TRequetesSuppressionArticleVelmar &q = *base->RequetesSuppressionArticleVelmar;
    EXPECT_EQ(&q.Velmar(), base->ParametresVelmar);
    EXPECT_EQ(&q.Tables(), &base->ListeTables());
}
