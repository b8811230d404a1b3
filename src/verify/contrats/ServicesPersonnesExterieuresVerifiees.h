#pragma once

#include "school/eleves/GenreAuthentifiant.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the login correctors of internship masters and pedagogical inspectors ask of their
// services above: a new initial login of the kind for the person, or a raise. Each service
// implements its narrow interface beside its own.
#define TAV_METHODES_IServiceMaitreDeStageVerifie(METHODE)                                         \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroMaitreDeStage),   \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))
TAV_INTERFACE_DECRITE(IServiceMaitreDeStageVerifie, IInterface,
                      "{03C3B256-61B5-431C-8C0E-EB27C827BCA9}",
                      TAV_METHODES_IServiceMaitreDeStageVerifie)

#define TAV_METHODES_IServiceInspecteurPedagogiqueVerifie(METHODE)                                 \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroInspecteur),      \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))
TAV_INTERFACE_DECRITE(IServiceInspecteurPedagogiqueVerifie, IInterface,
                      "{4B6388F6-DF94-4EDA-AF67-1454221B7C50}",
                      TAV_METHODES_IServiceInspecteurPedagogiqueVerifie)
