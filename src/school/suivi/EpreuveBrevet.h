#pragma once

#include "core/serialisation/InfoType.h"
#include "school/types/Note.h"

#include <array>
#include <cstdint>

// The final tests of the national diploma.
enum TypeEpreuveBrevet : uint8_t {
    tebMathSciencesTechno,
    tebFrancaisHistGeoMoralCivique,
    tebExpOraleMaitriseLangue
};
TAV_INFO_TYPE_ENUMERATION(TypeEpreuveBrevet, u"tebMathSciencesTechno",
                          u"tebFrancaisHistGeoMoralCivique", u"tebExpOraleMaitriseLangue")

inline constexpr int NombreEpreuvesBrevet = 3;

// A mark per final test, indexed by TypeEpreuveBrevet.
using TypeNotesEpreuveBrevet = std::array<TypeNote, NombreEpreuvesBrevet>;

// The scale of a test: 100 for the two written tests, 50 for the oral one.
double BaremeEpreuveBrevet(TypeEpreuveBrevet AEpreuve);
