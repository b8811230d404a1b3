#pragma once

#include "calc/analyse/DiagnosticPlace.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <limits>

// A placement of the council solver: where the council starts and the councils it takes off
// the grid.
struct TypePlacementConseil {
    TypeCoordGrille Coord;
    TCardinalDynArray Genants;

    // Day first, then time, then the councils in the way in their order.
    friend bool operator==(const TypePlacementConseil &, const TypePlacementConseil &) = default;

    // Off the grid, nothing in the way.
    static TypePlacementConseil Depose() { return {TypeCoordGrille{-1, -1}, {}}; }
    // The failed placement: day and time both at the lowest integer.
    static TypePlacementConseil EnEchec() {
        constexpr int32_t m = std::numeric_limits<int32_t>::min();
        return {TypeCoordGrille{m, m}, {}};
    }
    bool EstEnEchec() const {
        constexpr int32_t m = std::numeric_limits<int32_t>::min();
        return Coord.Jour == m && Coord.Horaire == m;
    }
};
