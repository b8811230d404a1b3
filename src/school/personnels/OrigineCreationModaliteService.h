#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher's service modality row: the user, or which predefined one. Ordinals are the
// stored values.
enum TypeOrigineCreationModaliteService : uint8_t {
    OCMS_Utilisateur,
    OCMS_Pre_TempsPlein,
    OCMS_Pre_TempsPartage,
    OCMS_Pre_MiTemps
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModaliteService, u"OCMS_Utilisateur",
                          u"OCMS_Pre_TempsPlein", u"OCMS_Pre_TempsPartage", u"OCMS_Pre_MiTemps")

// The label a predefined row is created with; empty for the user's and past the last.
QString LibelleOrigineCreationModaliteService(TypeOrigineCreationModaliteService AOrigine);
