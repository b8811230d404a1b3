#pragma once

#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The follow-ups of absences and lateness, as the converter of older bases and the absence
// checks create them; the services layer's follow-up service implements it. A refusal raises.
#define TAV_METHODES_IServiceSuiviAbsenceRetard(METHODE)                                           \
    METHODE(void, Creer, (CONST, TypeSuiviAbsenceRetard, ASuivi), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceSuiviAbsenceRetard, IInterface,
                      "{B79FD220-781D-4593-8A9B-DBB43D734C43}",
                      TAV_METHODES_IServiceSuiviAbsenceRetard)
