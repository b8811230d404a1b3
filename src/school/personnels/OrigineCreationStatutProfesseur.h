#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a teacher's status row: the user, or which predefined one. Ordinals are the stored
// values.
enum TypeOrigineCreationStatutProfesseur : uint8_t {
    OCST_Utilisateur,
    OCST_Pre_Provisoire,
    OCST_Pre_Definitif
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationStatutProfesseur, u"OCST_Utilisateur",
                          u"OCST_Pre_Provisoire", u"OCST_Pre_Definitif")

// The label a predefined row is created with; empty for the user's and past the last.
QString LibelleOrigineCreationStatutProfesseur(TypeOrigineCreationStatutProfesseur AOrigine);
