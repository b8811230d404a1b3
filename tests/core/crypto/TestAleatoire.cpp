#include "core/crypto/Aleatoire.h"

#include <gtest/gtest.h>

TEST(Aleatoire, OctetsDuSysteme) {
    EXPECT_TRUE(OctetsAleatoires(0).isEmpty());
    EXPECT_TRUE(OctetsAleatoires(-3).isEmpty());
    const QByteArray a = OctetsAleatoires(16), b = OctetsAleatoires(16);
    EXPECT_EQ(a.size(), 16);
    // Two draws of 128 bits are equal with probability 2^-128.
    EXPECT_NE(a, b);
    // Larger than one call of the source may give at once.
    EXPECT_EQ(OctetsAleatoires(1 << 20).size(), 1 << 20);
}
