#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a mastery level evaluates: the service itself or a node of the competence tree.
enum TypeGenreElementEvalue : uint8_t {
    TGEEV_Service,
    TGEEV_ElementPilier,
    TGEEV_Competence,
    TGEEV_SousItem
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreElementEvalue, u"TGEEV_Service", u"TGEEV_ElementPilier",
                          u"TGEEV_Competence", u"TGEEV_SousItem")

struct TypeGenreElementEvalueEtNumero {
    TypeGenreElementEvalue Genre = TGEEV_Service;
    uint32_t Numero = 0;

    TypeGenreElementEvalueEtNumero() = default;
    TypeGenreElementEvalueEtNumero(TypeGenreElementEvalue AGenre, uint32_t ANumero)
        : Genre(AGenre), Numero(ANumero) {}
};
