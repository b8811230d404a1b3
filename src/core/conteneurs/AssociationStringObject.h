/*
 * Maps QString keys to object pointers, with values ordered by address. The base class fixes the
 * nil default, unique keys and the way values are freed.
 */
#pragma once

#include "core/conteneurs/Association.h"

#include <QString>

using TAssociationStringObject_Generique =
    TAssociationGenerique<QString, TObjetInterfacable *, TOrdreTexteOrdinal,
                          TOrdreAdresseSignee<TObjetInterfacable *>>;
extern template class TAssociationGenerique<QString, TObjetInterfacable *, TOrdreTexteOrdinal,
                                            TOrdreAdresseSignee<TObjetInterfacable *>>;

// Strings (ordinal order) to objects; absent keys read as nil.
class TAssociationStringObject_BASE : public TAssociationStringObject_Generique {
    TAV_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable)
public:
    // Uniqueness is not a parameter: true is passed here, so classes derived from this one hold
    // one object per text.
    TAssociationStringObject_BASE(bool ALibererValeurs, bool AIndexValeurs)
        : TAssociationStringObject_Generique(nullptr, true, ALibererValeurs, AIndexValeurs) {}
    void LibererValeur(TObjetInterfacable *&AValeur) override { LibererObjetAssocie(AValeur); }
};

class TAssociationStringObject : public TAssociationStringObject_BASE {
    TAV_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
public:
    // By default the objects stay the caller's to free; pass true to hand them over.
    explicit TAssociationStringObject(bool ALibererValeurs = false, bool AIndexValeurs = false)
        : TAssociationStringObject_BASE(ALibererValeurs, AIndexValeurs) {}
};
