#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The contract service's creation: the contract manager makes the empty-code contract a group
// takes by default through it. Found in the base's extension dictionary; a base read without
// it gets no empty-code contract, and the manager says so.
struct IServiceContrat : IInterface {
    TAV_GUID("{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}")
    // The new contract's number; a refusal raises.
    virtual uint32_t Creer(const QString &ACode) = 0;

protected:
    ~IServiceContrat() = default;
};
