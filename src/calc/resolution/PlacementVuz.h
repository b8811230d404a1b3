#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/types/GenrePeriode.h"

#include <QString>

#include <cstdint>

// A placement of the course solver: where the course goes, on which weeks, and the courses
// removed to make room (Genants), of which GenantsIndirects are not directly in the way but
// must go so that the course's constraints hold.
struct TypePlacementVuz {
    uint32_t Place = 0;
    TypeDomaine Domaine;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineQ;
    TCardinalDynArray Genants;
    TCardinalDynArray GenantsIndirects;

    friend bool operator==(const TypePlacementVuz &, const TypePlacementVuz &) = default;
    // Same place and week kind.
    bool MemePlace(const TypePlacementVuz &AAutre) const {
        return Place == AAutre.Place && Periode == AAutre.Periode;
    }
};

// "A", "B", "H" (every week) and "?".
QChar LettreSemaine(TypeGenrePeriode APeriode);
