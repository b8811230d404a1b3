#pragma once

#include "core/conteneurs/MethodesBitSet.h"

#include <array>
#include <cstdint>
#include <vector>

// The unavailable slots of one element of a meeting session: slot n (from 0) is bit n mod 32
// of word n div 32.
constexpr uint32_t NombreMotsIndispoRencontre = 45;
constexpr uint32_t NombrePlacesIndispoRencontre = NombreMotsIndispoRencontre * 32;
using TypeIndisponibiliteRencontre = std::array<BitSet, NombreMotsIndispoRencontre>;
using TypeDynArrayIndisponibiliteRencontre = std::vector<TypeIndisponibiliteRencontre>;

// A slot past the array is never unavailable.
bool EstPlaceIndisponible(const TypeIndisponibiliteRencontre &AIndisponibilites, uint32_t APlace);
// Raises ERangeError for a slot past the array, before anything changes: a session longer
// than the array must not write into its neighbours.
void FixerPlaceIndisponible(bool AIndisponible, TypeIndisponibiliteRencontre &AIndisponibilites,
                            uint32_t APlace);
bool EstSansIndisponibilite(const TypeIndisponibiliteRencontre &AIndisponibilites);
