#pragma once

#include "school/stages/HorairesStages.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the internship checks ask of the internship services above: each operation makes its
// change or raises.

#define TAV_METHODES_IServiceStage(METHODE)                                                        \
    /* The internship's date ranges become ADates; AReference dates the change. */                 \
    METHODE(void, ModifierDates, (ENTREE, uint32_t, ANumeroStage),                                 \
            (CONST, TIntervalDatetimeDynArray, ADates), (ENTREE, TDateTime, AReference))           \
    METHODE(void, ModifierHorairesHebdomadaires, (ENTREE, uint32_t, ANumeroStage),                 \
            (CONST, TypeHoraireHebdomadaireStage, AHoraires))                                      \
    /* The internship with what hangs on it. */                                                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroStage))
TAV_INTERFACE_DECRITE(IServiceStage, IInterface, "{4BC54337-7396-4C0E-A214-8122248214E7}",
                      TAV_METHODES_IServiceStage)

#define TAV_METHODES_IServiceRelationSessionDeStageRessource(METHODE)                              \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSession), (ENTREE, TypeGenreRessource, AGenre), \
            (ENTREE, uint32_t, ANumeroRessource), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationSessionDeStageRessource, IInterface,
                      "{B39B54F8-9420-4375-98F2-F6719B12E2B6}",
                      TAV_METHODES_IServiceRelationSessionDeStageRessource)
