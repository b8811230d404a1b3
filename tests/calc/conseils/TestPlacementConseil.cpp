/*
 * Checks the council placement as a plain value, with no database. A placement taken off and a
 * failed one both have an invalid coordinate, so EstEnEchec is what tells them apart.
 */
#include "calc/conseils/PlacementConseil.h"

#include <gtest/gtest.h>

#include <limits>

// The unplaced and the failed placements are told apart; equality takes the coordinate and
// the councils in the way in their order.
TEST(PlacementConseil, DeposeEchecEtEgalite) {
    constexpr int32_t m = std::numeric_limits<int32_t>::min();
    const TypePlacementConseil depose = TypePlacementConseil::Depose();
    EXPECT_TRUE(depose.Coord.EstInvalide());
    EXPECT_TRUE(depose.Genants.isEmpty());
    EXPECT_FALSE(depose.EstEnEchec());
    EXPECT_TRUE(TypePlacementConseil::EnEchec().EstEnEchec());
    EXPECT_TRUE(TypePlacementConseil::EnEchec().Coord.EstInvalide());
    const struct {
        int32_t Jour, Horaire;
        bool Echec;
    } echecs[] = {{m, m, true}, {m, 0, false}, {0, m, false}, {0, 0, false}, {-1, -1, false}};
    // Failure needs the smallest 32-bit value in both fields at once: {m, 0} and {0, m} must
    // answer false, and so must {-1, -1}, so being negative is not enough.
    for (const auto &k : echecs)
        EXPECT_EQ((TypePlacementConseil{{k.Jour, k.Horaire}, {}}.EstEnEchec()), k.Echec)
            << k.Jour << ' ' << k.Horaire;

    const TypePlacementConseil a{{2, 5}, {7, 9}};
    EXPECT_EQ(a, (TypePlacementConseil{{2, 5}, {7, 9}}));
    EXPECT_NE(a, (TypePlacementConseil{{2, 5}, {9, 7}}));
    EXPECT_NE(a, (TypePlacementConseil{{5, 2}, {7, 9}}));
    EXPECT_NE(a, (TypePlacementConseil{{2, 5}, {7}}));
    EXPECT_NE(depose, TypePlacementConseil::EnEchec());
}
