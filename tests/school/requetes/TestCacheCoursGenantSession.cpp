/*
 * Checks that the cache keeps an answer per ordered pair, replaces it when stored again, and
 * copies and empties independently.
 */
#include "school/requetes/CacheCoursGenantSession.h"

#include <gtest/gtest.h>

// One answer per (session, course): a pair and its mirror are two keys.
TEST(CacheCoursGenantSession, UneReponseParCouple) {
    TCacheCoursGenantSession cache;
    bool genant = true;
    // A miss also resets the output, which started as true.
    EXPECT_FALSE(cache.Chercher(3, 12, genant));
    EXPECT_FALSE(genant);
    cache.Stocker(3, 12, true);
    cache.Stocker(12, 3, false);
    cache.Stocker(3, 13, false);
    ASSERT_TRUE(cache.Chercher(3, 12, genant));
    EXPECT_TRUE(genant);
    ASSERT_TRUE(cache.Chercher(12, 3, genant));
    EXPECT_FALSE(genant);
    // Replaces the answer of a known key, so the count stays at three.
    cache.Stocker(3, 12, false);
    ASSERT_TRUE(cache.Chercher(3, 12, genant));
    EXPECT_FALSE(genant);
    EXPECT_EQ(cache.Nombre(), 3);

    TCacheCoursGenantSession copie;
    copie.Assign(cache);
    EXPECT_EQ(copie.Nombre(), 3);
    // Emptying the source must leave the copy intact.
    cache.Vider();
    EXPECT_EQ(cache.Nombre(), 0);
    EXPECT_FALSE(cache.Chercher(12, 3, genant));
    EXPECT_TRUE(copie.Chercher(12, 3, genant));
    copie.Reinitialiser();
    EXPECT_EQ(copie.Nombre(), 0);
}
