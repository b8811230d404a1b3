#pragma once

// What the end of an automatic placement asks of the services above the calculation: the
// course cancellations that absences made due, and the base's journal entry of the run. Found
// in the base's extension dictionary; a base without it (tests, batch runs on a copy) skips
// both.

#include "core/objets/Interface.h"

struct ISuiviCalculCours : IInterface {
    TAV_GUID("{6D1F0B52-94A7-4E3C-B8D1-2C7A5E90F413}")
    virtual void CreerAnnulationsDues() = 0;
    // The journal entry of a placement run; a refusal is the caller's to ignore.
    virtual void CreerInformationCalculCours() = 0;
};
