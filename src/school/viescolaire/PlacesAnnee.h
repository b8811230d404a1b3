#pragma once

#include <cstdint>

// Spans of year places, both ends included. A last place of PlaceOuverte ($FFFFFFFF) names
// no place: a span still open, which meets every span that ends at or after its start.
inline constexpr uint32_t PlaceOuverte = 0xFFFFFFFFu;

// The two spans share a place.
constexpr bool PlagesSeRencontrent(uint32_t ADebutA, uint32_t AFinA, uint32_t ADebutB,
                                   uint32_t AFinB) {
    return ADebutA <= AFinB && AFinA >= ADebutB;
}

// The two spans share a place or one ends on the place just before the other starts; on 64
// bits, so that a last place of $FFFFFFFF does not wrap to 0.
constexpr bool PlagesSeTouchent(uint32_t ADebutA, uint32_t AFinA, uint32_t ADebutB,
                                uint32_t AFinB) {
    return uint64_t(ADebutA) <= uint64_t(AFinB) + 1 && uint64_t(AFinA) + 1 >= uint64_t(ADebutB);
}
