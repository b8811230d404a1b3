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

    // The indirect courses in the way follow from the rest: they take no part in equality.
    friend bool operator==(const TypePlacementVuz &A, const TypePlacementVuz &B) {
        return A.MemePlace(B) && A.Genants == B.Genants;
    }
    // Same place, weeks and week kind.
    bool MemePlace(const TypePlacementVuz &AAutre) const {
        return Place == AAutre.Place && Domaine == AAutre.Domaine && Periode == AAutre.Periode;
    }
};

// "A", "B", "H" (every week) and "?".
QChar LettreSemaine(TypeGenrePeriode APeriode);
