#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the council-unavailability checks ask of the unavailability services above: each
// operation makes its change or raises.

#define TAV_METHODES_IServiceIndisponibiliteConseil(METHODE)                                       \
    METHODE(void, ModifierPlaces, (ENTREE, uint32_t, ANumero), (ENTREE, uint32_t, APlaceDebut),    \
            (ENTREE, uint32_t, APlaceFin))                                                         \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceIndisponibiliteConseil, IInterface,
                      "{6F1C2B83-0D47-4E9A-B5E3-78A2C91D4F06}",
                      TAV_METHODES_IServiceIndisponibiliteConseil)

// The same operations on the participants' unavailabilities.
#define TAV_METHODES_IServiceIndisponibiliteParticipantConseil                                     \
    TAV_METHODES_IServiceIndisponibiliteConseil
TAV_INTERFACE_DECRITE(IServiceIndisponibiliteParticipantConseil, IInterface,
                      "{D93A5E70-4B1F-4C68-9A2D-E05B7C13F8A4}",
                      TAV_METHODES_IServiceIndisponibiliteParticipantConseil)
