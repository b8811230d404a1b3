/*
 * Specialises the generic association for unsigned 32-bit keys and values. The base class only
 * inherits the generic constructors; the two concrete classes fix the key-uniqueness flag and
 * leave callers the default value and the optional value index.
 */
#pragma once

#include "core/conteneurs/Association.h"

using TAssociationCardinalCardinal_Generique =
    TAssociationGenerique<uint32_t, uint32_t, TOrdreParDefaut<uint32_t>, TOrdreParDefaut<uint32_t>>;
// Keeps including files from instantiating the template themselves; its arguments must match the
// explicit instantiation in the .cpp, or linking fails.
extern template class TAssociationGenerique<uint32_t, uint32_t, TOrdreParDefaut<uint32_t>,
                                            TOrdreParDefaut<uint32_t>>;

// Numbers to numbers, in unsigned order, with a default value.
class TAssociationCardinalCardinal_BASE : public TAssociationCardinalCardinal_Generique {
    TAV_CLASSE(TAssociationCardinalCardinal_BASE, TObjetInterfacable)
public:
    using TAssociationCardinalCardinal_Generique::TAssociationCardinalCardinal_Generique;
};

// One value per key.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
    TAV_CLASSE(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
public:
    // The flags passed on are unique keys (true) and value freeing (false), since plain numbers
    // own nothing.
    explicit TAssociationCardinalCardinal(uint32_t ADefaut = 0, bool AIndexValeurs = false)
        : TAssociationCardinalCardinal_BASE(ADefaut, true, false, AIndexValeurs) {}
};

// Several values per key, one association per pair.
class TMultiAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
    TAV_CLASSE(TMultiAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)
public:
    // Differs from the single-value class only by passing false for unique keys.
    explicit TMultiAssociationCardinalCardinal(uint32_t ADefaut = 0, bool AIndexValeurs = false)
        : TAssociationCardinalCardinal_BASE(ADefaut, false, false, AIndexValeurs) {}
};
