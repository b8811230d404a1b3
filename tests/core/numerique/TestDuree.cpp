/*
 * Checks durations held as a number of days in a double. They are converted to whole units per
 * day, to hundredths of an hour and to text, then compared and divided. Rounding, NaN as the
 * undefined duration, infinities and a zero divisor are the cases that matter.
 */
#include "core/numerique/Duree.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

TEST(Duree, UnitesEtCentiemes) {
    TypeDuree heure{1.0 / 24};
    EXPECT_EQ(heure.DureeEnUnites(1440), 60);
    EXPECT_EQ(heure.DureeEnCentiemes(), 100);
    // Three minutes are 0.05 hour, hence 5 hundredths.
    EXPECT_EQ(TypeDuree{3.0 / 1440}.DureeEnCentiemes(), 5);
    EXPECT_EQ(TypeDuree{90.0 / 1440}.DureeEnCentiemes(), 150);
    // Every whole number of minutes survives the round trip through hundredths.
    for (int32_t minutes = 0; minutes < 24 * 60; ++minutes) {
        // One minute is 1.67 hundredths, rounded to 2; 2 hundredths are 1.2 minutes, rounded back
        // to 1.
        TypeDuree d;
        d.AffecterDureeEnUnites(1440, minutes);
        TypeDuree retour;
        retour.AffecterDureeEnCentiemes(d.DureeEnCentiemes());
        ASSERT_EQ(retour.DureeEnUnites(1440), minutes);
    }
    TypeDuree indefinie{std::nan("")};
    EXPECT_TRUE(indefinie.EstIndefinie());
    EXPECT_TRUE(std::isnan(DureeVersBlocsCentiemes(std::nan(""))));
    EXPECT_EQ(DureeVersBlocsCentiemes(400000.0), 400000.0);
}

TEST(Duree, SignesEtComparaisons) {
    // Values this close to zero count as zero: the threshold lies between 1e-13 and 1e-11.
    EXPECT_FALSE(TypeDuree{1e-13}.EstPositive());
    EXPECT_TRUE(TypeDuree{1e-11}.EstPositive());
    EXPECT_TRUE(TypeDuree{-1e-11}.EstNegative());
    EXPECT_EQ(TypeDuree{1.0}.NombreDeFois(TypeDuree{0.3}), 3);
    EXPECT_EQ(TypeDuree{1.0}.NombreDeFois(TypeDuree{0.0}), 2147483647);
    int32_t r;
    // The function returns whether the two differ; r then gives the direction, -1 when the first
    // is smaller.
    EXPECT_FALSE(TypeDuree::ComparerDureeExact({0.0}, {-0.0}, r));
    EXPECT_TRUE(TypeDuree::ComparerDureeExact({1.0}, {std::numeric_limits<double>::infinity()}, r));
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(TypeDuree{-std::numeric_limits<double>::infinity()}.EstMoinsInfinie());
    EXPECT_EQ(MillisecondesEnTexteHMS(3723000), QStringLiteral("01:02:03"));
    EXPECT_EQ(MillisecondesEnTexteHMS(100u * 3600000u), QStringLiteral("100:00:00"));
}

TEST(Duree, DureeIndefinieEtAidesLibres) {
    // NaN is not equal to itself, so the bits are compared.
    EXPECT_EQ(std::bit_cast<uint64_t>(DureeIndefinie.Valeur), 0xFFF8000000000000u);
    EXPECT_TRUE(EstDureeIndefinie(DureeIndefinie));
    const TypeDuree uneMinute{1.0 / 1440};
    EXPECT_EQ(DureeEnCentiemesDHeure(uneMinute), 2);
    EXPECT_EQ(DureeDepuisHeuresEtCentiemes(DureeEnHeuresEtCentiemes(uneMinute)).DureeEnUnites(1440),
              1);
    EXPECT_EQ(NombreEntierDeDurees(TypeDuree{1.0}, TypeDuree{0.0}), 2147483647);
    EXPECT_EQ(NombreEntierDeDurees(TypeDuree{-0.5}, TypeDuree{0.25}), -2);
}
