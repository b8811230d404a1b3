#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// What a staff function is, for the lists and the rights. Ordinals are the stored values.
enum TypeGenreFonctionPersonnel : uint8_t {
    FP_Aucune,
    FP_Direction,
    FP_DirIzirorar,
    FP_Administratif,
    FP_Encadrement,
    FP_Medical,
    FP_Autre
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreFonctionPersonnel, u"FP_Aucune", u"FP_Direction",
                          u"FP_DirIzirorar", u"FP_Administratif", u"FP_Encadrement", u"FP_Medical",
                          u"FP_Autre")

// "Cadre de Direction"...; empty past the last.
QString LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);
