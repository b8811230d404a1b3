#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TBaseViVur;

// The teacher or staff member behind the connected user, found through the connected-user
// manager of the extension registry.
class TUtilitaireVuzIndividuAuteurConnecte {
public:
    // False with (GIA_Utilisateur, 0) on a secondary base or without a manager; otherwise
    // whether the individual names a live row (always true for GIA_Administratif, which
    // AUtilEstAdmin gives an administrative user who is no staff member).
    static bool GetGenreEtNumero(TBaseViVur *ABase, TypeGenreIndividuAuteur &AGenreIndividu,
                                 uint32_t &ANumeroIndividu, bool AUtilEstPerso, bool AUtilEstAdmin);
    // Whatever GetGenreEtNumero answers.
    static TypeIndividuAuteur GetIndividuAuteur(TBaseViVur *ABase, bool AUtilEstPerso,
                                                bool AUtilEstAdmin);
};
