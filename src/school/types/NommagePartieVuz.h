/*
 * Two independent enumerations, for parts and for partitions, each registered with its names;
 * their ordinals do not correspond, as partieFille is 0 but partitionGarconsFilles is 2.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The predefined names of class parts and of partitions. Ordinals are the stored values.
enum TypeNomPartiePredefini : uint8_t { partieFille, partieGarcon, partie1Tiers, partie2Tiers };
// Names go in ordinal order, so a new value belongs at the end of both lists.
TAV_INFO_TYPE_ENUMERATION(TypeNomPartiePredefini, u"partieFille", u"partieGarcon", u"partie1Tiers",
                          u"partie2Tiers")
enum TypeNomPartitionPredefini : uint8_t {
    partitionDedoublement,
    partitionUnTiersDeuxTiers,
    partitionGarconsFilles,
    partitionArbitraire
};
TAV_INFO_TYPE_ENUMERATION(TypeNomPartitionPredefini, u"partitionDedoublement",
                          u"partitionUnTiersDeuxTiers", u"partitionGarconsFilles",
                          u"partitionArbitraire")
