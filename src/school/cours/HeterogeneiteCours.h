/*
 * Declares one enumeration together with the names its type description gives the values.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// How the resources of a course disagree. Ordinals are the stored values.
enum TypeHeterogeneiteCours : uint8_t {
    cHomogene,
    cHeterogeneOccup,
    cHeterogenePartition,
    cHeterogeneLiens,
    cHeterogeneMatiere,
    cHeterogeneSite,
    cHeterogeneMalPrecise,
    cHeterogeneDomaine
};
// The names follow the order of the enumerators, so a value added or moved above needs the same
// change here.
TAV_INFO_TYPE_ENUMERATION(TypeHeterogeneiteCours, u"cHomogene", u"cHeterogeneOccup",
                          u"cHeterogenePartition", u"cHeterogeneLiens", u"cHeterogeneMatiere",
                          u"cHeterogeneSite", u"cHeterogeneMalPrecise", u"cHeterogeneDomaine")
