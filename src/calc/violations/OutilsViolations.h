#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/cours/Cours.h"

#include <cstdint>

namespace OutilsViolations {

inline bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Weeks 1 to 62 of the domain, in ascending order.
template <class F> void PourChaqueSemaine(TypeDomaine ADomaine, F &&AAction) {
    for (uint32_t w = 1; w <= 62; ++w)
        if (ADomaine.Contient(w)) AAction(int32_t(w));
}

// The previous place the course service gives for "none".
inline constexpr uint32_t PlaceAucunePrecedente = 4294967295u;

} // namespace OutilsViolations
