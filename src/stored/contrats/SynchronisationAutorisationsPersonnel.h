#pragma once

#include "school/personnels/AutorisationPersonnel.h"

#include "core/objets/Interface.h"

#include <cstdint>

// The step the stored forms of older staff-profile layouts run on each row once converted:
// both connection modes are made to grant what either grants, and the row is stored so.
// Found in the base's extension dictionary; the rights layer installs it.
struct ISynchronisationAutorisationsPersonnel : IInterface {
    TAV_GUID("{7D3A1C94-2B6E-4F85-9C07-E4B18F5A6D32}")
    virtual void SynchroniserLigneConvertie(uint32_t ANumero,
                                            TypeAutorisationPersonnel &AProfil) = 0;
};
