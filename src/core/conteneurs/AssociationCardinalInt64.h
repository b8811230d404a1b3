/*
 * Specialises the generic association for unsigned 32-bit keys and signed 64-bit values, so
 * negative values sort before positive ones. The concrete class fixes unique keys on top of the
 * inherited constructors.
 */
#pragma once

#include "core/conteneurs/Association.h"

#include <cstdint>

using TAssociationCardinalInt64_Generique =
    TAssociationGenerique<uint32_t, int64_t, TOrdreParDefaut<uint32_t>, TOrdreParDefaut<int64_t>>;
// The matching instantiation is in the .cpp; change both together.
extern template class TAssociationGenerique<uint32_t, int64_t, TOrdreParDefaut<uint32_t>,
                                            TOrdreParDefaut<int64_t>>;

// Numbers to 64-bit integers, with a default value.
class TAssociationCardinalInt64_BASE : public TAssociationCardinalInt64_Generique {
    TAV_CLASSE(TAssociationCardinalInt64_BASE, TObjetInterfacable)
public:
    using TAssociationCardinalInt64_Generique::TAssociationCardinalInt64_Generique;
};

class TAssociationCardinalInt64 : public TAssociationCardinalInt64_BASE {
    TAV_CLASSE(TAssociationCardinalInt64, TAssociationCardinalInt64_BASE)
public:
    // Value freeing is passed as false because integers hold no resource.
    explicit TAssociationCardinalInt64(int64_t ADefaut = 0, bool AIndexValeurs = false)
        : TAssociationCardinalInt64_BASE(ADefaut, true, false, AIndexValeurs) {}
};
