#pragma once

#include "core/serialisation/InfoType.h"
#include <QString>
#include <cstdint>

// The kinds of rows of the parent-teacher meeting displays.
enum TypeGenreRencontre : uint8_t {
    GR_Aucun,
    GR_Session,
    GR_Professeur,
    GR_Responsable,
    GR_Rencontre
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreRencontre, u"GR_Aucun", u"GR_Session", u"GR_Professeur",
                          u"GR_Responsable", u"GR_Rencontre")

// Empty for GR_Aucun.
QString LibelleGenreRencontre(TypeGenreRencontre AGenre);
