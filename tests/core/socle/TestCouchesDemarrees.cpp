#include "core/socle/CouchesDemarrees.h"

#include <gtest/gtest.h>

// A layer keeps the place of its first declaration: one started again, or a lower layer
// declared after an upper one (a test that starts one layer alone), moves nothing.
TEST(CouchesDemarrees, OrdreDesPremieresDeclarations) {
    // The tests' main has started the core alone.
    ASSERT_EQ(CouchesDemarrees(), QStringList{QStringLiteral("core")});
    for (const char *couche : {"essai-haut", "essai-bas", "essai-haut", "core"})
        DeclarerCoucheDemarree(QString::fromLatin1(couche));
    EXPECT_EQ(CouchesDemarrees(), (QStringList{QStringLiteral("core"), QStringLiteral("essai-haut"),
                                               QStringLiteral("essai-bas")}));
}
