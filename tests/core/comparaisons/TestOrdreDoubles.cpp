/*
 * Checks that doubles have a total order, NaNs included, by comparing each pair of an increasing
 * list both ways.
 */
#include "core/comparaisons/OrdreDoubles.h"

#include <gtest/gtest.h>

#include <limits>

TEST(OrdreDoubles, OrdreTotal) {
    const double nanPositif = BitsVersDouble(0x7FF8000000000000),
                 nanNegatif = BitsVersDouble(int64_t(0xFFF8000000000000u));
    const double inf = std::numeric_limits<double>::infinity();
    // In increasing order.
    const double suite[] = {
        nanNegatif, BitsVersDouble(int64_t(0xFFF0000000000001u)), -inf,      -1e300, -1.0, 0.0, 2.5,
        inf,        BitsVersDouble(0x7FF0000000000001),           nanPositif};
    // The classes run from negative NaNs, through negative infinity, finite values and positive
    // infinity, to positive NaNs. Inside a NaN class the bits still decide the order.
    const int32_t classes[] = {0, 0, 1, 2, 2, 2, 2, 3, 4, 4};
    for (size_t i = 0; i < std::size(suite); ++i) {
        EXPECT_EQ(ClasseDouble(suite[i]), classes[i]) << i;
        EXPECT_EQ(ComparerDoubles(suite[i], suite[i]), 0) << i;
        for (size_t j = i + 1; j < std::size(suite); ++j) {
            EXPECT_EQ(ComparerDoubles(suite[i], suite[j]), -1) << i << " " << j;
            EXPECT_EQ(ComparerDoubles(suite[j], suite[i]), 1) << i << " " << j;
        }
    }
    EXPECT_TRUE(DoublesEgaux(0.0, -0.0));
    EXPECT_TRUE(DoublesDifferents(1.0, 2.0));
    // The NaN payload must survive the round trip bit for bit.
    EXPECT_EQ(DoubleVersBits(BitsVersDouble(0x7FF4000000000123)), 0x7FF4000000000123);
}
