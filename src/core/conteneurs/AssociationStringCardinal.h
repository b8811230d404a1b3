/*
 * Specialises the generic association for QString keys and unsigned 32-bit values. The base class
 * inherits the generic constructors, and the concrete class fixes unique keys.
 */
#pragma once

#include "core/conteneurs/Association.h"

#include <QString>

using TAssociationStringCardinal_Generique =
    TAssociationGenerique<QString, uint32_t, TOrdreTexteOrdinal, TOrdreParDefaut<uint32_t>>;
extern template class TAssociationGenerique<QString, uint32_t, TOrdreTexteOrdinal,
                                            TOrdreParDefaut<uint32_t>>;

// Strings (ordinal order, case-sensitive) to numbers, with a default value.
class TAssociationStringCardinal_BASE : public TAssociationStringCardinal_Generique {
    TAV_CLASSE(TAssociationStringCardinal_BASE, TObjetInterfacable)
public:
    using TAssociationStringCardinal_Generique::TAssociationStringCardinal_Generique;
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
    TAV_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
public:
    // An absent key reads as ADefaut, so choose a default that no real key stores when the two
    // cases must be told apart.
    explicit TAssociationStringCardinal(uint32_t ADefaut = 0, bool AIndexValeurs = false)
        : TAssociationStringCardinal_BASE(ADefaut, true, false, AIndexValeurs) {}
};
