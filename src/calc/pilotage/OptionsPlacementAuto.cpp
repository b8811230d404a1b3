/*
 * Defines the modifiable placement options and a constant copy holding the defaults.
 */
#include "calc/pilotage/OptionsPlacementAuto.h"

const TypeOptionsPlacementAuto DefautsOptionsPlacementAuto{};
TypeOptionsPlacementAuto OptionsPlacementAuto{};
