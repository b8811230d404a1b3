#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher's assignment modality row: the user, or which predefined one. Ordinals are the
// stored values.
enum TypeOrigineCreationModaliteAffectation : uint8_t {
    OCMA_Utilisateur,
    OCMA_Pre_PosteDefinitif,
    OCMA_Pre_Remplacement
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModaliteAffectation, u"OCMA_Utilisateur",
                          u"OCMA_Pre_PosteDefinitif", u"OCMA_Pre_Remplacement")

// The label a predefined row is created with; empty for the user's and past the last.
QString LibelleOrigineCreationModaliteAffectation(TypeOrigineCreationModaliteAffectation AOrigine);
