#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where a news category comes from: the user, or one of the four categories a new base
// holds. Ordinals are the stored values.
enum TypeOrigineCreationInternetCategorie : uint8_t {
    OCIC_Utilisateur,
    OCIC_Pre_Sorties,
    OCIC_Pre_EvenementsSportifs,
    OCIC_Pre_EvenementsArtistiques,
    OCIC_Pre_Divers
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationInternetCategorie, u"OCIC_Utilisateur",
                          u"OCIC_Pre_Sorties", u"OCIC_Pre_EvenementsSportifs",
                          u"OCIC_Pre_EvenementsArtistiques", u"OCIC_Pre_Divers")
