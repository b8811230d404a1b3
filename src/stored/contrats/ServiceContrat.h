#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The contract service's creation: the contract manager makes the empty-code contract a group
// takes by default through it. Found in the base's extension dictionary; a base read without
// it gets no empty-code contract, and the manager says so.
struct IServiceContrat : IInterface {
    TAV_GUID("{8C4E1A37-5B2D-4F96-A0E3-71D9B6C2F458}")
    // The new contract's number; a refusal raises.
    virtual uint32_t Creer(const QString &ACode) = 0;

protected:
    ~IServiceContrat() = default;
};
