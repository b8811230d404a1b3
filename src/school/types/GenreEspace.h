/*
 * Numbers the spaces from 0 to 15 and registers their names for the serialisation layer. The names
 * are listed in the order of the enumerators, so a new space goes at the end of both lists.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The space a user connects through; values 10 to 12 are no longer used but keep their
// ordinals, which stored rows hold.
enum TypeGenreEspace : uint8_t {
    Espace_Commun,
    Espace_Professeur,
    Espace_Parent,
    Espace_Eleve,
    Espace_Entreprise,
    Espace_Academie,
    Mobile_Eleve,
    Mobile_Parent,
    Mobile_Professeur,
    Mobile_Commun,
    // These three hold places 10 to 12; without them Espace_Etablissement would drop from 13 to 10
    // and stored rows would be misread.
    Administration_Inutilise,
    Administration_Serveur_Inutilise,
    Administration_ServeurHttp_Inutilise,
    Espace_Etablissement,
    Mobile_Etablissement,
    Espace_GestionSSO
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreEspace, u"Espace_Commun", u"Espace_Professeur", u"Espace_Parent",
                          u"Espace_Eleve", u"Espace_Entreprise", u"Espace_Academie",
                          u"Mobile_Eleve", u"Mobile_Parent", u"Mobile_Professeur", u"Mobile_Commun",
                          u"Administration_Inutilise", u"Administration_Serveur_Inutilise",
                          u"Administration_ServeurHttp_Inutilise", u"Espace_Etablissement",
                          u"Mobile_Etablissement", u"Espace_GestionSSO")
