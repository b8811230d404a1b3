/*
 * Lists the origins of a communication medium and registers their names for serialisation.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a communication medium. Ordinals are the stored values.
enum TypeOrigineCreationMedia : uint8_t {
    OCM_Utilisateur,
    OCM_Pre_Telephone,
    OCM_Pre_Lettre,
    OCM_Pre_Fax,
    OCM_Pre_Mail,
    OCM_Pre_Entretien,
    OCM_Pre_SMS,
    OCM_Pre_LettreManuscrite
};
// The names stand in the order of the enumerators: OCM_Pre_SMS is 6 in both lists.
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMedia, u"OCM_Utilisateur", u"OCM_Pre_Telephone",
                          u"OCM_Pre_Lettre", u"OCM_Pre_Fax", u"OCM_Pre_Mail", u"OCM_Pre_Entretien",
                          u"OCM_Pre_SMS", u"OCM_Pre_LettreManuscrite")
