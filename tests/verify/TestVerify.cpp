/*
 * Checks that the layers are recorded in the exact order they start, from the core up to the
 * verifier.
 */
#include "core/socle/CouchesDemarrees.h"

#include <gtest/gtest.h>

TEST(Verify, LesCouchesDemarrentDuBasVersLeHaut) {
    EXPECT_EQ(CouchesDemarrees(),
              (QStringList{QStringLiteral("core"), QStringLiteral("data"), QStringLiteral("school"),
                           QStringLiteral("queries"), QStringLiteral("stored"),
                           QStringLiteral("calc"), QStringLiteral("verify")}));
}
