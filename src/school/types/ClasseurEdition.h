#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of binder edited: a homework book or a progression.
enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
TAV_INFO_TYPE_ENUMERATION(TypeGenreClasseurEdition, u"GCE_CahierDeTexte", u"GCE_Progression")

// A binder being edited: NumeroClasseur lies in the table the genre association gives for
// Genre; the course and week belong to a homework book, the progression to a progression.
struct TypeClasseurEdition {
    TypeGenreClasseurEdition Genre;
    uint32_t NumeroClasseur;
    uint32_t CoursCDT;
    int32_t SemaineCDT;
    uint32_t ProgressionDOS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClasseurEdition, TAV_CHAMP(Genre), TAV_CHAMP(NumeroClasseur),
                             TAV_CHAMP(CoursCDT), TAV_CHAMP(SemaineCDT), TAV_CHAMP(ProgressionDOS))
