#pragma once

#include "core/objets/Interface.h"

// The cycle-day service's making of the default days (one per working day of the cycle, with
// the country's free half-days): it knows the grid's weeks. Found in the base's extension
// dictionary; a base read without it gets no default days.
struct IInitialisationJoursDeCycle : IInterface {
    TAV_GUID("{2D7F4E91-6A3B-4C58-8F1E-B94C0D2A7E36}")
    // A refusal raises.
    virtual void InitialiserParDefaut() = 0;
};
