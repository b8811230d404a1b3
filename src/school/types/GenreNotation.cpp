/*
 * Gives the display text of a marking-period system and counts the systems held in a set. The
 * count reads the set's single byte directly, which the size check below makes valid.
 */
#include "school/types/GenreNotation.h"

#include "core/socle/ChaineRessource.h"

#include <bit>

// Aucun has a text of its own, so an empty label can only come from a value outside the
// enumeration.
TAV_RESSOURCE(Type_GenreNotation, RS_Aucun, "Indéterminée")
TAV_RESSOURCE(Type_GenreNotation, RS_Trimestrielle, "Trimestrielle")
TAV_RESSOURCE(Type_GenreNotation, RS_Semestrielle, "Semestrielle")
TAV_RESSOURCE(Type_GenreNotation, RS_Annuelle, "Continue")
TAV_RESSOURCE(Type_GenreNotation, RS_Multiple, "Multiple")

static_assert(sizeof(TypeGenresNotation) == 1);

QString LibelleGenreNotation(TypeGenreNotation AGenre) {
    switch (AGenre) {
    case TypeGenreNotation::Aucun:
        return ChargerChaineRessourceTraduite(Type_GenreNotation_RS_Aucun);
    case TypeGenreNotation::Trimestrielle:
        return ChargerChaineRessourceTraduite(Type_GenreNotation_RS_Trimestrielle);
    case TypeGenreNotation::Semestrielle:
        return ChargerChaineRessourceTraduite(Type_GenreNotation_RS_Semestrielle);
    case TypeGenreNotation::Annuelle:
        return ChargerChaineRessourceTraduite(Type_GenreNotation_RS_Annuelle);
    case TypeGenreNotation::Multiple:
        return ChargerChaineRessourceTraduite(Type_GenreNotation_RS_Multiple);
    }
    // Reached only by a cast value that matches no enumerator.
    return QString();
}

int32_t NombreGenresNotation(const TypeGenresNotation &AGenres) {
    return std::popcount(*AGenres.Octets());
}
