#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The kinds of login a person of the base holds. Ordinals are the stored values.
enum TypeGenreAuthentifiant : uint8_t {
    GAut_Dizudo, // managed by the school products
    GAut_ENT,    // education portal
    GAut_CAS,
    GAut_Velmar,   // sibling teacher product
    GAut_IManuel,  // entered by hand
    GAut_ImportENT // imported from the portal
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreAuthentifiant, u"GAut_Dizudo", u"GAut_ENT", u"GAut_CAS",
                          u"GAut_Velmar", u"GAut_IManuel", u"GAut_ImportENT")
