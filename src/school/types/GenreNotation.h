#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The marking-period systems.
enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
TAV_INFO_TYPE_ENUMERATION(TypeGenreNotation, u"Aucun", u"Trimestrielle", u"Semestrielle",
                          u"Annuelle", u"Multiple")
// One byte.
using TypeGenresNotation =
    TEnsembleDe<TypeGenreNotation, TypeGenreNotation::Aucun, TypeGenreNotation::Multiple>;

// Annuelle reads "Continue".
QString LibelleGenreNotation(TypeGenreNotation AGenre);
// The members, counted over the byte's eight bits.
int32_t NombreGenresNotation(const TypeGenresNotation &AGenres);
