#pragma once

#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>

// What a room is among the room groups; used as a set, one bit each.
enum TypeGenreSalle : uint8_t {
    GS_SalleSimple,             // at most one occurrence
    GS_Groupe,                  // several occurrences: a group
    GS_EstDansUnGroupe,         // member of a group
    GS_EstDansUnGroupeDeGroupe, // member of a group that is itself a member of a group
};
using TypeGenresSalle = TEnsembleDe<TypeGenreSalle, GS_SalleSimple, GS_EstDansUnGroupeDeGroupe>;
