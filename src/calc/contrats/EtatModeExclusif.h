#pragma once

// Whether the base is held in exclusive mode, as the connected-user layer knows it. Found in
// the base's extension dictionary; a base without it is one only this process opened (tests,
// batch runs on a local copy), which is exclusive by nature.

#include "core/objets/Interface.h"
#include "data/base/BaseXi.h"

struct IEtatModeExclusif : IInterface {
    TAV_GUID("{3B6C2E71-58D4-4F0A-9E27-B1C84D6A05F9}")
    virtual bool EstEnModeExclusif() = 0;
};

inline bool BaseEnModeExclusif(const TBaseXi &ABase) {
    TPtr<IEtatModeExclusif> etat;
    return !ABase.TryGetExtension(etat) || !etat || etat->EstEnModeExclusif();
}
