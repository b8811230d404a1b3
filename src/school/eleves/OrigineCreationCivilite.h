#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a civility: the user, or which predefined one. Ordinals are the stored values.
enum TypeOrigineCreationCivilite : uint8_t {
    OCC_Utilisateur,
    OCC_Pre_Monsieur,
    OCC_Pre_Mademoiselle,
    OCC_Pre_Madame,
    OCC_Pre_MonsieurMadame
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationCivilite, u"OCC_Utilisateur", u"OCC_Pre_Monsieur",
                          u"OCC_Pre_Mademoiselle", u"OCC_Pre_Madame", u"OCC_Pre_MonsieurMadame")

// The full label of an origin ("Monsieur"); empty for the user's.
QString LibelleOrigineCreationCivilite(TypeOrigineCreationCivilite AOrigine);
// The short form that names a predefined civility ("M."); empty for the user's.
QString NomOrigineCreationCivilite(TypeOrigineCreationCivilite AOrigine);
