#pragma once

#include "core/conteneurs/EnsembleDe.h"

#include <cstdint>

// The optional sources of a teaching team's members, beside the courses.
enum TypeEquipierEquipePedagogique : uint8_t {
    eepConsidererPPx,                        // the class's principal teachers
    eepConsidererProfesseursServiceNotation, // the teachers of the resource's grading services
    eepConsidererProfesseursEnPlus,          // the teachers the class's correction adds
    eepConsidererProfesseursEnMoins,         // less those it removes
    eepConsidererPersonnelsEnPlus,           // the staff members it adds
};
using TypeEquipiersEquipePedagogique =
    TEnsembleDe<TypeEquipierEquipePedagogique, eepConsidererPPx, eepConsidererPersonnelsEnPlus>;
