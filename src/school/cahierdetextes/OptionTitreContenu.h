#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// How the title of a content taken from a progression is made: the title alone, the
// sub-folder then the title, or the folder, the sub-folder then the title. No table stores it.
enum TypeOptionTitreContenu : uint8_t {
    tOTC_Titre,
    tOTC_SousDossierTitre,
    tOTC_DossierSousDossierTitre
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionTitreContenu, u"tOTC_Titre", u"tOTC_SousDossierTitre",
                          u"tOTC_DossierSousDossierTitre")
