/*
 * Checks that predefined pupil statuses are found by label and are protected only when the base's
 * country is Italy.
 */
#include "school/eleves/StatutEleve.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StatutEleve, ProtectionItalienne) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiStatutEleve &s = *base->XiStatutEleve;
    // Six places, all zero while no row carries a predefined label.
    EXPECT_EQ(s.NumerosStatutsPredefinis(), (std::array<uint32_t, 6>{}));
    const uint32_t itinerante = s.Creer(TypeStatutEleve{0, u"ITINERANTE"_s, {}, {}});
    const uint32_t autre = s.Creer(TypeStatutEleve{0, u"Scolaire"_s, {}, {}});
    // A place holds the row's number once its label exists; "ITINERANTE" belongs to place 4.
    EXPECT_EQ(s.NumerosStatutsPredefinis()[4], itinerante);

    // The country has not been set to Italy yet, so even a predefined status may be deleted.
    EXPECT_TRUE(s.EstSupprimable(itinerante));
    // Outside a base, without the service, the French rule holds.
    TXiStatutEleve seule;
    EXPECT_TRUE(seule.EstSupprimable(seule.Creer(TypeStatutEleve{0, u"ITINERANTE"_s, {}, {}})));
    base->Information->FPays = ITALIE;
    EXPECT_FALSE(s.EstSupprimable(itinerante));
    EXPECT_FALSE(s.EstModifiable(itinerante));
    EXPECT_TRUE(s.EstSupprimable(autre));
    EXPECT_FALSE(s.EstSupprimable(0));
    // The comparison heeds case.
    s.Modifier(itinerante, TypeStatutEleve{s.IdentDeNumero(itinerante), u"itinerante"_s, {}, {}});
    // Renaming the row lifts its protection, although the country is still Italy.
    EXPECT_TRUE(s.EstSupprimable(itinerante));
}
