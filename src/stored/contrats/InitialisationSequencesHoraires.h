#pragma once

#include "core/objets/Interface.h"

// The time-sequence service's filling of the day's default sequences (one per slot, as the
// grid has them). Found in the base's extension dictionary; the services layer's time-sequence
// service implements it beside its own interface.
struct IInitialisationSequencesHoraires : IInterface {
    TAV_GUID("{91D21810-B41E-4E3D-BEAB-867C3097BADC}")
    // A refusal raises.
    virtual void RemplirSequencesParDefaut() = 0;
};
