#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TBaseViVur;

// The connected user's individual through IIndividuAuteurConnecte; (GIA_Utilisateur, 0)
// without one.
TypeIndividuAuteur IndividuAuteurConnecte(TBaseViVur &ABase);

// The author stamp of a row: now, and the connected user's individual.
template <class R> void EstampillerAuteur(TBaseViVur &ABase, R &ARecord);

void EstampillerAuteur(TBaseViVur &ABase, double &ADateAuteur,
                       TypeGenreIndividuAuteur &AGenreAuteur, uint32_t &ANumeroAuteur);

template <class R> void EstampillerAuteur(TBaseViVur &ABase, R &ARecord) {
    EstampillerAuteur(ABase, ARecord.DateAuteur, ARecord.GenreAuteur, ARecord.NumeroAuteur);
}
