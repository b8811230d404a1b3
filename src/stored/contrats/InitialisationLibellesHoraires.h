#pragma once

#include "core/dates/Times.h"
#include "core/objets/Interface.h"

// The time-label service's filling of the day's default time labels from a start time: it
// knows the grid's slots and the meal limits that follow from them. Found in the base's
// extension dictionary; a base read without it gets no default time labels.
struct IInitialisationLibellesHoraires : IInterface {
    TAV_GUID("{8C1E5A27-4B9D-4F03-9E62-D7A1B3C5E084}")
    // AHoraire: the first slot's start, a fraction of a day. A refusal raises.
    virtual void InitialiserParDefaut(TDateTime AHoraire) = 0;
};
