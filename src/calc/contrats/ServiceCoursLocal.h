#pragma once

#include "school/cours/Cours.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The temporary courses the calculation makes while it studies a placement: written
// straight into the course table, beside its client-server path. The course services
// implement it; the calculation finds it in the base's extension dictionary.
#define TAV_METHODES_IServiceCoursLocal(METHODE)                                                   \
    METHODE(uint32_t, DoCreerCoursLocal, (VAR, TypeCours, AContenuCours))                          \
    METHODE(void, DoModifierCoursLocal, (ENTREE, uint32_t, ANumeroCours),                          \
            (VAR, TypeCours, AContenuCours))                                                       \
    METHODE(void, DoSupprimerCoursLocal, (ENTREE, uint32_t, ANumeroCours))
TAV_INTERFACE_DECRITE(IServiceCoursLocal, IInterface, "{4E1B7C93-2D58-4A6F-9B30-C8E25A7D61F4}",
                      TAV_METHODES_IServiceCoursLocal)
