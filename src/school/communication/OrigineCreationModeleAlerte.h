#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made an alert model: a user, or one of the five models of a new base (each at most
// once). Ordinals are the stored values. Scoped: OCMA_Utilisateur is also the assignment
// modalities' origin.
enum class TypeOrigineCreationModeleAlerte : uint8_t {
    OCMA_Utilisateur,
    OCMA_Pre_Incendie,
    OCMA_Pre_Confinement,
    OCMA_Pre_Inondation,
    OCMA_Pre_Nucleaire,
    OCMA_Pre_Defaut
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModeleAlerte, u"OCMA_Utilisateur",
                          u"OCMA_Pre_Incendie", u"OCMA_Pre_Confinement", u"OCMA_Pre_Inondation",
                          u"OCMA_Pre_Nucleaire", u"OCMA_Pre_Defaut")
