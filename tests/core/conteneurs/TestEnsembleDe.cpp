/*
 * Checks sets of small ordinal values stored as bits, first their size and byte layout, then their
 * operators and their conversion to and from an unsigned integer. The bounds given to the template
 * fix the storage size.
 */
#include "core/conteneurs/EnsembleDe.h"

#include <gtest/gtest.h>

namespace {
enum TypeOptionEssai : uint8_t { oA, oB, oC, oD };
using TypeOptionsEssai = TEnsembleDe<TypeOptionEssai, oA, oD>;

// Ten values are enough to spill past eight bits, so the tests reach a second byte.
enum class TypeJour : uint8_t {
    Lundi,
    Mardi,
    Mercredi,
    Jeudi,
    Vendredi,
    Samedi,
    Dimanche,
    Huit,
    Neuf,
    Dix
};
using TypeJours = TEnsembleDe<TypeJour, TypeJour::Lundi, TypeJour::Dix>;
} // namespace

TEST(EnsembleDe, FormeMemoireEtOperations) {
    static_assert(TypeOptionsEssai::NombreOctets == 1);
    static_assert(TypeJours::NombreOctets == 2);
    static_assert(TEnsembleDe<uint8_t, 0, 20>::NombreOctets == 4); // three bytes take four
    static_assert(TEnsembleDe<uint8_t, 1, 62>::NombreOctets == 8);
    static_assert(TEnsembleDe<uint8_t, 9, 20>::NombreOctets == 2);

    TypeJours j{TypeJour::Mardi, TypeJour::Neuf};
    // Value n sits in byte n / 8 at bit n % 8: Mardi is 1, giving 0x02 in byte 0, and Neuf is 8,
    // giving 0x01 in byte 1.
    EXPECT_EQ(j.Octets()[0], 0x02);
    EXPECT_EQ(j.Octets()[1], 0x01);
    EXPECT_TRUE(j.Contient(TypeJour::Neuf));
    j.Exclure(TypeJour::Neuf);
    EXPECT_EQ(j, TypeJours{TypeJour::Mardi});
    EXPECT_TRUE(TypeJours{TypeJour::Mardi} <= TypeJours::Plein());
    EXPECT_EQ((TypeJours{TypeJour::Lundi, TypeJour::Mardi} - TypeJours{TypeJour::Mardi}),
              TypeJours{TypeJour::Lundi});
    EXPECT_TRUE((TypeJours{TypeJour::Lundi} * TypeJours{TypeJour::Mardi}).EstVide());
}

TEST(EnsembleDe, ConversionsEnCardinal) {
    using M = TMethodesSetOf<TypeOptionsEssai>;
    EXPECT_EQ(M::MasqueMethodesSetOf(), 0x0Fu);
    // Bits beyond the last enumerator are dropped: 255 keeps only its low four bits, and 16, which
    // is bit 4, leaves nothing.
    EXPECT_EQ(M::CardinalEnEnsemble(255), TypeOptionsEssai::Plein());
    EXPECT_EQ(M::EnsembleEnCardinal(TypeOptionsEssai()), 0u);
    EXPECT_EQ(M::EnsembleEnCardinal(TypeOptionsEssai{oA, oB}), 3u);
    EXPECT_TRUE(M::CardinalEnEnsemble(16).EstVide());
    EXPECT_EQ(TMethodesSetOf<TypeJours>::EnsembleEnCardinal(TypeJours{TypeJour::Dix}), 0x200u);
}
