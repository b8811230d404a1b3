#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a school exam: the user, or which series of the lower-secondary national
// diploma. Ordinals are the stored values.
enum TypeOrigineCreationExamenScolaire : uint8_t {
    OCES_Utilisateur,
    OCES_Pre_SerieGenerale,
    OCES_Pre_SerieGeneraleOptionFacultative,
    OCES_Pre_SerieProfessionnelle,
    OCES_Pre_SerieProfessionnelleOptionAgricole
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationExamenScolaire, u"OCES_Utilisateur",
                          u"OCES_Pre_SerieGenerale", u"OCES_Pre_SerieGeneraleOptionFacultative",
                          u"OCES_Pre_SerieProfessionnelle",
                          u"OCES_Pre_SerieProfessionnelleOptionAgricole")

// The texts a predefined exam is created with; empty for the user's and past the last. Its
// short and long labels are the same text.
QString AbreviationExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine);
QString LibelleExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine);
// Empty for a series without option.
QString LibelleOptionExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine);
