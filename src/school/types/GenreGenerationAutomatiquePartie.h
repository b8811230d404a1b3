/*
 * Numbers the ways a partition or class part can be generated, from 0 to 11, and registers their
 * names in the same order. As the ordinals are stored, a new way can only be added after GAPEleve,
 * in both lists.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// How a partition or a class part was generated. Ordinals are the stored values.
enum TypeGenreGenerationAutomatiquePartie : uint8_t {
    GAPAucun,
    GAPMatiere,
    GAPDedoublement,
    GAPUnTiersDeuxTiers,
    GAPFillesGarcons,
    GAPAutre,
    GAPDorvaneNonGAEV,
    GADorvaneGAEV,
    GAPSconet,
    GAPDedoublementManuel,
    GAPPermanence,
    GAPEleve
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreGenerationAutomatiquePartie, u"GAPAucun", u"GAPMatiere",
                          u"GAPDedoublement", u"GAPUnTiersDeuxTiers", u"GAPFillesGarcons",
                          u"GAPAutre", u"GAPDorvaneNonGAEV", u"GADorvaneGAEV", u"GAPSconet",
                          u"GAPDedoublementManuel", u"GAPPermanence", u"GAPEleve")
