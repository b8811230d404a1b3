#pragma once

// What the tables of people (staff, inspectors) share beyond TableEcole.h.

#include "core/conteneurs/ListeCardinal.h"

#include <cstdint>

// The rows whose contact town (AVilleDe(number)) is AVille, in number order.
template <class X, class F>
TypeListeCardinal NumerosDeVille(const X &ATable, uint32_t AVille, F AVilleDe) {
    TypeListeCardinal r;
    for (const uint32_t n : ATable.TousLesNumeros())
        if (AVilleDe(n) == AVille) r.Add(n);
    return r;
}
