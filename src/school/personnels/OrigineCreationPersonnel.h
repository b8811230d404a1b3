#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Who made a staff row: the user, or one of the example rows. Ordinals are the stored
// values.
enum TypeOrigineCreationPersonnel : uint8_t {
    OCPe_Utilisateur,
    OCPe_Expl_ChefDEtab,
    OCPe_Expl_CPE,
    OCPe_Expl_AssSociale,
    OCPe_Expl_Surveillant,
    OCPe_Expl_ConseilDiscipline
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPersonnel, u"OCPe_Utilisateur", u"OCPe_Expl_ChefDEtab",
                          u"OCPe_Expl_CPE", u"OCPe_Expl_AssSociale", u"OCPe_Expl_Surveillant",
                          u"OCPe_Expl_ConseilDiscipline")
