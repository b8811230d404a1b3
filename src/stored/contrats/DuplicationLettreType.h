#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// The letter-template service's duplication (the template and its document, under a name of
// the service's choosing): the default templates' manager keeps a user's template so before it
// turns into a default one. Found in the base's extension dictionary; the services layer
// implements it. A refusal raises.
struct IDuplicationLettreType : IInterface {
    TAV_GUID("{CF2A972A-22BA-439B-9C3F-C6BA9A210A62}")
    // The copy's number.
    virtual uint32_t Dupliquer(uint32_t ANumeroLettreType) = 0;

protected:
    ~IDuplicationLettreType() = default;
};
