#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The users base's groups by identifier, which the school base's copies of them name in its
// file. The users-base manager the school base holds answers it; numbers and identifiers are
// the users base's, 0 when it has no such group or no base is open.
struct IGroupesParIdentBaseUtilisateurs : IInterface {
    TAV_GUID("{3F12674E-1B9A-4381-A173-CAE24EF207DE}")
    virtual uint32_t NumeroGroupeDIdent(uint32_t AIdent) = 0;
    virtual uint32_t IdentGroupe(uint32_t ANumero) = 0;
    // False when the group is missing.
    virtual bool NomGroupe(uint32_t ANumero, QString &ANom) = 0;
};
