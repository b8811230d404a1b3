/*
 * Maps signed 64-bit keys to object pointers, with values ordered by address. The base class fixes
 * the nil default and the way values are freed, while the concrete class fixes unique keys.
 */
#pragma once

#include "core/conteneurs/Association.h"

#include <cstdint>

using TAssociationInt64Objet_Generique =
    TAssociationGenerique<int64_t, TObjetInterfacable *, TOrdreParDefaut<int64_t>,
                          TOrdreAdresseSignee<TObjetInterfacable *>>;
extern template class TAssociationGenerique<int64_t, TObjetInterfacable *, TOrdreParDefaut<int64_t>,
                                            TOrdreAdresseSignee<TObjetInterfacable *>>;

// Signed 64-bit numbers to objects; absent keys read as nil. Owned objects are freed (Free)
// when their last key goes and by Vider.
class TAssociationInt64Objet_BASE : public TAssociationInt64Objet_Generique {
    TAV_CLASSE(TAssociationInt64Objet_BASE, TObjetInterfacable)
public:
    TAssociationInt64Objet_BASE(bool ACleUnique, bool ALibererValeurs, bool AIndexValeurs)
        : TAssociationInt64Objet_Generique(nullptr, ACleUnique, ALibererValeurs, AIndexValeurs) {}
    // Gives the template the release step for object pointers, which applies to owned values.
    void LibererValeur(TObjetInterfacable *&AValeur) override { LibererObjetAssocie(AValeur); }
};

class TAssociationInt64Objet : public TAssociationInt64Objet_BASE {
    TAV_CLASSE(TAssociationInt64Objet, TAssociationInt64Objet_BASE)
public:
    // Ownership is on by default here, unlike in the association keyed by 32-bit numbers: pass
    // false when the objects belong to someone else, or they would be freed twice.
    explicit TAssociationInt64Objet(bool ALibererValeurs = true, bool AIndexValeurs = false)
        : TAssociationInt64Objet_BASE(true, ALibererValeurs, AIndexValeurs) {}
};
