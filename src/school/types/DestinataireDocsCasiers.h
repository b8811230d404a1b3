#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kind of recipient a document of the lockers is delivered to.
enum TypeDestinataireDocsCasiers : uint8_t {
    DDC_Classe,
    DDC_Groupe,
    DDC_MaitreDeStage,
    DDC_Niveau,
    DDC_Personnel,
    DDC_Professeur
};
TAV_INFO_TYPE_ENUMERATION(TypeDestinataireDocsCasiers, u"DDC_Classe", u"DDC_Groupe",
                          u"DDC_MaitreDeStage", u"DDC_Niveau", u"DDC_Personnel", u"DDC_Professeur")
