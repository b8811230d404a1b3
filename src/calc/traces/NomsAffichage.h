#pragma once

#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>

class TBaseViVur;

// The display names the traces and texts of the calculation ask for. Until the display
// queries that compute them are built, each is the label field of the resource's own table;
// those queries will then answer here.

// Empty for an absent resource or a genre without a name field.
QString StrNomRessource(const TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero);
// The genre's identifier ("Professeur", "Classe"...).
QString StrNomGenreRessource(TypeGenreRessource AGenre);
