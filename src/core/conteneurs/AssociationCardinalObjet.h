/*
 * Maps unsigned 32-bit keys to object pointers, ordering values by address rather than content.
 * The base class fixes the nil default and supplies the freeing of values; the concrete classes
 * choose between one object per key and several.
 */
#pragma once

#include "core/conteneurs/Association.h"

using TAssociationCardinalObjet_Generique =
    TAssociationGenerique<uint32_t, TObjetInterfacable *, TOrdreParDefaut<uint32_t>,
                          TOrdreAdresseSignee<TObjetInterfacable *>>;
extern template class TAssociationGenerique<uint32_t, TObjetInterfacable *,
                                            TOrdreParDefaut<uint32_t>,
                                            TOrdreAdresseSignee<TObjetInterfacable *>>;

// Numbers to objects; absent keys read as nil. Owned objects are freed (Free) when their
// last key goes and by Vider.
class TAssociationCardinalObjet_BASE : public TAssociationCardinalObjet_Generique {
    TAV_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable)
public:
    // The default is fixed to nullptr, so a lookup that returns nil cannot tell an absent key from
    // a key stored with nil.
    TAssociationCardinalObjet_BASE(bool ACleUnique, bool ALibererValeurs, bool AIndexValeurs)
        : TAssociationCardinalObjet_Generique(nullptr, ACleUnique, ALibererValeurs, AIndexValeurs) {
    }
    // The template handles values of many types, so the object-specific release is supplied here.
    void LibererValeur(TObjetInterfacable *&AValeur) override { LibererObjetAssocie(AValeur); }
};

class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
    TAV_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
public:
    // Ownership is off by default: the caller keeps the objects alive and frees them unless it
    // passes true.
    explicit TAssociationCardinalObjet(bool ALibererValeurs = false, bool AIndexValeurs = false)
        : TAssociationCardinalObjet_BASE(true, ALibererValeurs, AIndexValeurs) {}
};

class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
    TAV_CLASSE(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
public:
    // Passing false for unique keys lets one number lead to several objects.
    explicit TMultiAssociationCardinalObjet(bool ALibererValeurs = false,
                                            bool AIndexValeurs = false)
        : TAssociationCardinalObjet_BASE(false, ALibererValeurs, AIndexValeurs) {}
};
