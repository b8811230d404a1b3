/*
 * Specialises the generic association for unsigned 32-bit keys and QString values. The base class
 * inherits the generic constructors, and the concrete class fixes unique keys and turns value
 * freeing off.
 */
#pragma once

#include "core/conteneurs/Association.h"

#include <QString>

#include <cstdint>

using TAssociationCardinalString_Generique =
    TAssociationGenerique<uint32_t, QString, TOrdreParDefaut<uint32_t>, TOrdreTexteOrdinal>;
// The comparator types are part of the instantiated type, so they must be the same here and in the
// .cpp.
extern template class TAssociationGenerique<uint32_t, QString, TOrdreParDefaut<uint32_t>,
                                            TOrdreTexteOrdinal>;

// Numbers to texts (ordinal order, case-sensitive), with a default text.
class TAssociationCardinalString_BASE : public TAssociationCardinalString_Generique {
    TAV_CLASSE(TAssociationCardinalString_BASE, TObjetInterfacable)
public:
    using TAssociationCardinalString_Generique::TAssociationCardinalString_Generique;
};

class TAssociationCardinalString : public TAssociationCardinalString_BASE {
    TAV_CLASSE(TAssociationCardinalString, TAssociationCardinalString_BASE)
public:
    // QString manages its own storage, so no value needs freeing by the container.
    explicit TAssociationCardinalString(const QString &ADefaut = QString(),
                                        bool AIndexValeurs = false)
        : TAssociationCardinalString_BASE(ADefaut, true, false, AIndexValeurs) {}
};
