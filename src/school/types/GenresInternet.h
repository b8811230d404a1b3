#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a published event stands for; its reference follows the kind (an ordinary event
// names no row).
enum TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse, GIE_Rencontre };
TAV_INFO_TYPE_ENUMERATION(TypeGenreInternetEvenement, u"GIE_Autres", u"GIE_ConseilDeClasse",
                          u"GIE_Rencontre")

// The entities a published event may be addressed to as a whole.
enum TypeGenreInternetEntite : uint8_t {
    InternetEntite_Classe,
    InternetEntite_Groupe,
    InternetEntite_ClasseAvecElevesRattaches
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreInternetEntite, u"InternetEntite_Classe",
                          u"InternetEntite_Groupe", u"InternetEntite_ClasseAvecElevesRattaches")
