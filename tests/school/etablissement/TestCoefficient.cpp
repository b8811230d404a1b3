/*
 * Pins down how a 16-bit word becomes a coefficient, and how the empty coefficient behaves in
 * validity and equality checks.
 */
#include "school/etablissement/Coefficient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Coefficient, DepuisMot) {
    // The high byte is the whole part and the low byte the hundredths: 0x0132 gives 1 and 0x32 =
    // 50, so 1.5. A low byte above 99, as in 0x0164, gives the empty coefficient.
    const struct {
        uint16_t mot;
        double attendu; // NaN: the empty coefficient
    } cas[] = {
        {0x0132, 1.5}, {0x0000, 0.0}, {0x0163, 1.99}, {0x0200, 2.0}, {0xFE63, 254.99},
        {0x0164, NAN}, {0x00FF, NAN}, {0xFFFE, NAN},  {0xFFFF, NAN},
    };
    for (const auto &c : cas) {
        const TypeCoefficient k = CoefficientDepuisMot(c.mot);
        if (std::isnan(c.attendu))
            EXPECT_FALSE(EstCoefficientValide(k)) << std::hex << c.mot;
        else
            EXPECT_DOUBLE_EQ(k, c.attendu) << std::hex << c.mot;
    }
    EXPECT_EQ(CoefficientDepuisMot(0x0132), 1.5);
}

TEST(Coefficient, ValideEtEgalite) {
    EXPECT_FALSE(EstCoefficientValide(CoefficientVide));
    EXPECT_FALSE(EstCoefficientValide(std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(EstCoefficientValide(0.0));
    EXPECT_TRUE(CoefficientsEgaux(CoefficientVide, CoefficientVide));
    EXPECT_FALSE(CoefficientsEgaux(CoefficientVide, 1.0));
    EXPECT_TRUE(CoefficientsEgaux(2.0, 2.0));
    EXPECT_FALSE(CoefficientsEgaux(2.0, 2.5));
}
