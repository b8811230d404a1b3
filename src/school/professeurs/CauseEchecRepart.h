/*
 * Defines the stored failure causes of the distribution and registers their names for
 * serialisation.
 */
#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Why the distribution found no teacher for a forecast teacher service. Ordinals are the
// stored values.
enum TypeCauseEchecRepart : uint8_t {
    // Values are implicit and start at 0, so ceProfsIncompatibles is 5. Inserting or moving a
    // cause would change the meaning of values already stored.
    ceInconnu,
    cePasDeProfPourMatiere,
    cePasDeProfPourNiveau,
    cePasDeProfPourDiscipline,
    ceProfAutoIncompatible,
    ceProfsIncompatibles,
    ceMemeProfPourCoursComplexe,
    ceIncompatibiliteIndispProfs,
    ceHSMaxProfAtteint,
    ceMaxClasseAtteintPourNiveau
};
// The names must stay in the order of the enumeration, one for each value.
TAV_INFO_TYPE_ENUMERATION(TypeCauseEchecRepart, u"ceInconnu", u"cePasDeProfPourMatiere",
                          u"cePasDeProfPourNiveau", u"cePasDeProfPourDiscipline",
                          u"ceProfAutoIncompatible", u"ceProfsIncompatibles",
                          u"ceMemeProfPourCoursComplexe", u"ceIncompatibiliteIndispProfs",
                          u"ceHSMaxProfAtteint", u"ceMaxClasseAtteintPourNiveau")
