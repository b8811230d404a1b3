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
TAV_INTERFACE_DECRITE(IServiceStage, IInterface, "{84D04000-F0FA-4ADB-9B0D-3205A3DF7062}",
                      TAV_METHODES_IServiceStage)

#define TAV_METHODES_IServiceRelationSessionDeStageRessource(METHODE)                              \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSession), (ENTREE, TypeGenreRessource, AGenre), \
            (ENTREE, uint32_t, ANumeroRessource), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceRelationSessionDeStageRessource, IInterface,
                      "{A60BB8E9-FAA4-4DFB-A153-52CF7EA306D9}",
                      TAV_METHODES_IServiceRelationSessionDeStageRessource)
