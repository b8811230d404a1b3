#pragma once

#include "school/types/PositionPlage.h"

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What a timetable grid's time axis writes back when the user edits its labels: the clock
// time of one edge of a place of the day, and the code a sequence is shown under. The
// services layer's time-label and sequence services do the writes; the grid models find
// this interface in the base's extension dictionary. Each operation refuses what its service
// refuses (an edge or a sequence without a row).
#define TAV_METHODES_IServiceLibellesHorairesGrille(METHODE)                                       \
    METHODE(void, ModifierHoraire, (ENTREE, TypePositionPlage, APosition),                         \
            (ENTREE, uint32_t, APlaceDansJour), (CONST, TDateTime, AHoraire))                      \
    METHODE(void, ModifierCodeSequence, (ENTREE, uint32_t, ASequence), (CONST, QString, ACode))
TAV_INTERFACE_DECRITE(IServiceLibellesHorairesGrille, IInterface,
                      "{F1FDC7C0-50A6-4109-861F-C03642DB367A}",
                      TAV_METHODES_IServiceLibellesHorairesGrille)
