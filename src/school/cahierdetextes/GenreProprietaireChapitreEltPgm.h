#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who owns a programme chapter or element. Stored values. The base ties the teacher and the
// staff kinds to their tables; the other kinds name no row, so any owner number goes.
enum TypeGenreProprietaireChapitreEltPgm : uint8_t {
    GPC_Professeur,
    GPC_Personnel,
    GPC_Ministere,
    GPC_SuggestionsLSUNov2016, // the national school report's suggestions of November 2016
    GPC_CompetenceImporteeDeGrilles
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreProprietaireChapitreEltPgm, u"GPC_Professeur", u"GPC_Personnel",
                          u"GPC_Ministere", u"GPC_SuggestionsLSUNov2016",
                          u"GPC_CompetenceImporteeDeGrilles")
