#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The kinds of person a message is addressed to or is about. Ordinals are the stored values
// (as Integers in the tables shared by the product family).
enum TypeGenreIndividu : uint8_t {
    GI_Professeur,
    GI_Responsable,
    GI_Eleve,
    GI_Personnel,
    GI_MaitreDeStage,
    GI_IPR,
    GI_ResponsableEntreprise,
    GI_PersonnelEntreprise,
    GI_Academie
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreIndividu, u"GI_Professeur", u"GI_Responsable", u"GI_Eleve",
                          u"GI_Personnel", u"GI_MaitreDeStage", u"GI_IPR",
                          u"GI_ResponsableEntreprise", u"GI_PersonnelEntreprise", u"GI_Academie")

// "Professeur" or "Professeurs"; empty outside the enumeration.
QString LibelleGenreIndividu(TypeGenreIndividu AGenre, bool APluriel);
// 100 plus the ordinal.
uint32_t CodeGenreIndividu(TypeGenreIndividu AGenre);
// The genre's part of a template's file name: "RESP_"; empty outside the enumeration.
QString PrefixeGenreIndividu(TypeGenreIndividu AGenre);
