#pragma once

#include "core/conteneurs/EnsembleDe.h"

#include <QString>
#include <cstdint>

// The marking-period systems.
enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
// One byte.
using TypeGenresNotation =
    TEnsembleDe<TypeGenreNotation, TypeGenreNotation::Aucun, TypeGenreNotation::Multiple>;

// Annuelle reads "Continue".
QString LibelleGenreNotation(TypeGenreNotation AGenre);
// The members, counted over the byte's eight bits.
int32_t NombreGenresNotation(const TypeGenresNotation &AGenres);
