#pragma once

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the pupil-membership checks ask of the services above, besides the memberships' own
// service: each operation makes its change or raises.

// The pupils' changes of class parts. The services layer's membership-change service
// implements it beside its own wider interface, whose option set lives above this layer.
#define TAV_METHODES_IServiceGestionRessourcesDeleveVerifiee(METHODE)                              \
    /* The pupil leaves the part from ADebut to AFin; AAPartirDerniereNote: from the day after     \
       his last mark in it; AForcerModificationGAPEleve: a per-pupil part may change too. */       \
    METHODE(void, EnleverLEleveDeLaPartieEntreLesDates, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroPartie), (CONST, TDateTime, ADebut),                         \
            (CONST, TDateTime, AFin), (ENTREE, bool, AAPartirDerniereNote),                        \
            (ENTREE, bool, AForcerModificationGAPEleve))
TAV_INTERFACE_DECRITE(IServiceGestionRessourcesDeleveVerifiee, IInterface,
                      "{DF815823-5253-44EC-A939-08D2AF24E2BF}",
                      TAV_METHODES_IServiceGestionRessourcesDeleveVerifiee)

// A pupil's own part of a class (a part of the class's pupil partition) brought in step with
// his memberships of the class: deleted without one, else made when missing and given one
// membership per class membership, of the same dates. Raises when the class has no pupil
// partition. The import of another base implements it.
#define TAV_METHODES_IServiceSynchronisationPartieGAPEleve(METHODE)                                \
    METHODE(void, SynchroniserPartieGAPEleve, (ENTREE, uint32_t, ANumeroClasse),                   \
            (ENTREE, uint32_t, ANumeroEleve))
TAV_INTERFACE_DECRITE(IServiceSynchronisationPartieGAPEleve, IInterface,
                      "{BF748878-0207-42F1-9823-6FC589377FA4}",
                      TAV_METHODES_IServiceSynchronisationPartieGAPEleve)
