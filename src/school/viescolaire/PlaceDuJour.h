#pragma once

#include <cstdint>

// The scheduling tables store a place of the day plus one, so that a cleared row (0) holds
// no place; read back, no place is $FFFFFFFF. No place is never moved by one.
inline constexpr uint32_t PlaceDuJourAucune = 0xFFFFFFFFu;
constexpr uint32_t PlaceDuJourStockee(uint32_t APlace) {
    return APlace == PlaceDuJourAucune ? 0 : APlace + 1;
}
constexpr uint32_t PlaceDuJourLue(uint32_t AStockee) {
    return AStockee == 0 ? PlaceDuJourAucune : AStockee - 1;
}
