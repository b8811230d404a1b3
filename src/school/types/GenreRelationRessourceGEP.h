#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a national group-division link joins: a class part to its division, or a component
// group to its division.
enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRelationRessourceGEP, u"tgr_ClassePartie",
                          u"tgr_GroupeComposante")
