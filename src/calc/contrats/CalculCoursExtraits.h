#pragma once

// What the calculation in a loop asks of the automatic placement driver, which stands above
// the statistics: one placement of the extracted courses. The driver implements it and
// registers it in the base's extension dictionary.

#include "calc/contrats/InterfacesCalculateur.h"

#include "core/objets/Interface.h"
#include "school/types/DateEffet.h"

struct ICalculCoursExtraits : IInterface {
    TAV_GUID("{C3A81F52-6D0B-4B7E-9E24-1F6A08D5B9C7}")
    // Prepares the extracted courses, places them with the calculation options as they
    // stand and ends the calculation as cancelled; what it changes stays in the caller's
    // transaction, for the caller to roll back.
    virtual void CalculerCoursExtraits(const TypeDateEffet &ADateEffet,
                                       IProgressionCalculCours *AProgression) = 0;
};
