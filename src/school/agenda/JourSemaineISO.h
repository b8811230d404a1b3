#pragma once

#include <array>
#include <cstdint>

// The agenda windows number weekdays two ways: from Sunday = 1 to Saturday = 7, and from
// Monday = 1 to Sunday = 7. A day outside 1 … 7 gives 0 rather than a read past the table.

inline constexpr std::array<uint16_t, 7> JoursISODesJoursSemaine{7, 1, 2, 3, 4, 5, 6};
inline constexpr std::array<uint16_t, 7> JoursSemaineDesJoursISO{2, 3, 4, 5, 6, 7, 1};

constexpr uint16_t JourISODeJourSemaine(int32_t AJour) {
    return AJour >= 1 && AJour <= 7 ? JoursISODesJoursSemaine[size_t(AJour - 1)] : 0;
}

constexpr uint16_t JourSemaineDeJourISO(int32_t AJour) {
    return AJour >= 1 && AJour <= 7 ? JoursSemaineDesJoursISO[size_t(AJour - 1)] : 0;
}
