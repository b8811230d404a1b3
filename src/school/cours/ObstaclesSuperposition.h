/*
 * Lists the obstacles met when laying a course and defines a set over them, so that several can be
 * reported together. The 18 values run from 0 to 17.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>

// What blocks laying a course on a place.
enum TypeObstacleSuperposition : uint8_t {
    rasGenantsVerrouillesRouges,
    rasGenantsClotures,
    rasGenantsCollectifs,
    rasGenantsSimples,
    rasGenantsFreres,
    rasGenantsSimplesDontNormaux,
    rasGenantsSimplesDontHistoriques,
    rasGenantsSimplesDontSubstituts,
    rasGenantsSimplesDontHistoriquesVerrouilles,
    rasGenantsSimplesDontHistoriquesNonVerrouilles,
    rasGenantsSimplesDontSubstitutsVerrouilles,
    rasGenantsSimplesDontSubstitutsNonVerrouilles,
    rasGenantsAvecResiduIllicite,
    rasHorsGrille,
    rasRessourceAbsente,
    rasJourFerie,
    rasDomaineCoursVide,
    // Also the upper bound of the set below; a value added after it stays outside the set until
    // that bound is moved.
    rasRessourceDejaDansCours
};
// Held in 32 bits.
using TypeObstaclesSuperposition =
    TEnsembleDe<TypeObstacleSuperposition, rasGenantsVerrouillesRouges, rasRessourceDejaDansCours>;
