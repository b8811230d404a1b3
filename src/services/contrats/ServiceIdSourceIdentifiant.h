#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// The service of the identifiers that outside sources give to resources, by the operation the
// partition service calls of it.
struct IServiceIdSourceIdentifiant : IInterface {
    TAV_GUID("{6F0A3C81-D24B-4E97-A5B6-98E1C7F2A064}")
    virtual void Supprimer(uint32_t ANumeroIdSourceIdentifiant) = 0;

protected:
    ~IServiceIdSourceIdentifiant() = default;
};
