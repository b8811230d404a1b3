/*
 * Builds a byte set from integers, keeping their low eight bits.
 */
#pragma once

#include "core/texte/EncodageSetOf.h"

#include <initializer_list>

inline TEnsembleOctets Ensemble(std::initializer_list<int> AMembres) {
    TEnsembleOctets e;
    for (const int m : AMembres) e.Inclure(uint8_t(m));
    return e;
}
