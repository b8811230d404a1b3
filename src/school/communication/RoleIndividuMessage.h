#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The part a person takes in a message. Ordinals are the stored values.
enum TypeRoleIndividuMessage : uint8_t {
    RIM_Emetteur,
    RIM_Destinataire,
    RIM_DestinataireCopie,
    RIM_DestinataireCache
};
TAV_INFO_TYPE_ENUMERATION(TypeRoleIndividuMessage, u"RIM_Emetteur", u"RIM_Destinataire",
                          u"RIM_DestinataireCopie", u"RIM_DestinataireCache")
