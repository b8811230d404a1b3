/*
 * Numbers the five paths from 0 to 4, with a set type over them and the registration of both.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The five educational paths a pupil follows. Ordinals are the stored values.
enum TypeGenreParcoursEducatif : uint8_t {
    GPE_ParcoursAvenir,
    GPE_ParcoursCitoyen,
    GPE_ParcoursArtistique,
    GPE_ParcoursSante,
    // As the last value it closes the set type; a path added after it must also move that bound,
    // the name list and the final 4 below.
    GPE_ParcoursExcellence
};
using TypeGenresParcoursEducatif =
    TEnsembleDe<TypeGenreParcoursEducatif, GPE_ParcoursAvenir, GPE_ParcoursExcellence>;
TAV_INFO_TYPE_ENUMERATION(TypeGenreParcoursEducatif, u"GPE_ParcoursAvenir", u"GPE_ParcoursCitoyen",
                          u"GPE_ParcoursArtistique", u"GPE_ParcoursSante",
                          u"GPE_ParcoursExcellence")
TAV_INFO_TYPE_ENSEMBLE(TypeGenresParcoursEducatif, TypeGenreParcoursEducatif, 0, 4)
