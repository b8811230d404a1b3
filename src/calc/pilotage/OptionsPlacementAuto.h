#pragma once

#include <cstdint>

// The runtime options of the automatic placement (group "placementauto" of the product's
// options file); the product's option set fills the record when it reads its file, a test
// sets it directly. Durations in milliseconds.
struct TypeOptionsPlacementAuto {
    int32_t timeout_placement = 30000;   // read by the calculation window
    int32_t timeout_resoluteur = 300000; // read by the calculation window
    int32_t premiere_passe_largeur_resoluteur = 2;
    int32_t profondeur_limite_resoluteur = 4;
    int32_t delai_max_reevaluation = 50;
};

// The program's values; user-interface thread.
extern TypeOptionsPlacementAuto OptionsPlacementAuto;
extern const TypeOptionsPlacementAuto DefautsOptionsPlacementAuto;
