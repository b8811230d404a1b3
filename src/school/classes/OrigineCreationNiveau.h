#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/ParametresSelonPays.h"

#include <QString>

// TypeOrigineCreationNiveau is declared with the country settings, which name the levels a
// country imposes. Ordinals are the stored values.
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationNiveau, u"OCN_Utilisateur", u"OCN_Pre_6EME",
                          u"OCN_Pre_5EME", u"OCN_Pre_4EME", u"OCN_Pre_3EME", u"OCN_Pre_2ND",
                          u"OCN_Pre_1ERE", u"OCN_Pre_TERMINALE", u"OCN_Pre_ULIS", u"OCN_Pre_CAP1",
                          u"OCN_Pre_CAP2", u"OCN_Util_NonDesigne", u"OCN_Pre_CP", u"OCN_Pre_CE1",
                          u"OCN_Pre_CE2", u"OCN_Pre_CM1", u"OCN_Pre_CM2")

// The label a predefined level is created with ("6EME", "Non désigné"...); empty for a user's.
QString LibelleOrigineCreationNiveau(TypeOrigineCreationNiveau AOrigine);
