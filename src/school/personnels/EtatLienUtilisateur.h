#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The state of the link between a staff row and its user of the users base. Ordinals are
// the stored values.
enum TypeEtatLienUtilisateur : uint8_t {
    ELU_NonDetermine,
    ELU_Etabli,
    ELU_Aucun,
    ELU_Desynchronise
};
TAV_INFO_TYPE_ENUMERATION(TypeEtatLienUtilisateur, u"ELU_NonDetermine", u"ELU_Etabli", u"ELU_Aucun",
                          u"ELU_Desynchronise")
