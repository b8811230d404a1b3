/*
 * Checks the bit helpers on arrays of 32-bit words, where bit n lies in word n / 32 at weight n %
 * 32.
 */
#include "core/conteneurs/MethodesBitSet.h"

#include <gtest/gtest.h>

TEST(MethodesBitSet, MotsDeTrenteDeuxBits) {
    BitSet e[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    TMethodesBitSet::Clear(e, 40);
    EXPECT_TRUE(TMethodesBitSet::IsEmpty(e, 40));
    TMethodesBitSet::IncludeBit(0, e);
    TMethodesBitSet::IncludeBit(39, e);
    EXPECT_EQ(TMethodesBitSet::BitCount(e, 40), 2u);
    TMethodesBitSet::ExcludeBit(39, e);
    TMethodesBitSet::IncludeBit(33, e);
    // Bit 33 is 32 + 1, so the second word holds 1 << 1 = 2.
    EXPECT_EQ(e[1], 2u);
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(33, e));
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(34, e));

    BitSet a[2] = {1, 0}, b[2] = {4, 8}, r[2];
    TMethodesBitSet::DoUnionWith(a, b, r, 64);
    EXPECT_EQ(r[0], 5u);
    EXPECT_EQ(r[1], 8u);
}
