#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// The connected user as a base file's reading is told it: whether there is one and its
// number. The users layer answers it in the process registry; without it, no user.
struct IUtilisateurConnecteBase : IInterface {
    TAV_GUID("{2D6E8B13-94A7-4C5F-B0E2-7A31C9F58D64}")
    virtual bool AvecUtilisateurConnecte() = 0;
    virtual uint32_t NumeroUtilisateurConnecte() = 0;
};
