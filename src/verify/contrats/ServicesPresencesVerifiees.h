#pragma once

#include "school/types/GenreIndividuAuteur.h"

#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the presence checks ask of the pupils' presence services above: the deletion of a
// presence, its rebuild from its course on a date, and its creation from a copy; the deletion
// of a meal presence. Each raises when refused. The services layer's presence service keeps
// its wider interface of the plain name and implements this one beside it.
#define TAV_METHODES_IServicePresenceEleveVerifiee(METHODE)                                        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPresenceEleve))                             \
    METHODE(void, CreerDepuisUnCours, (ENTREE, uint32_t, ANumeroEleve),                            \
            (ENTREE, TypeGenreIndividuAuteur, AGenreIndividu),                                     \
            (ENTREE, uint32_t, ANumeroIndividu), (ENTREE, uint32_t, ANumeroCours),                 \
            (ENTREE, TDateTime, ADate), (SORTIE, uint32_t, ANumeroCree))                           \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleve), (ENTREE, int32_t, APlaceDebut),         \
            (ENTREE, int32_t, APlaceFin), (ENTREE, TypeGenreIndividuAuteur, AGenreIndividu),       \
            (ENTREE, uint32_t, ANumeroIndividu), (ENTREE, uint32_t, ANumeroSalle),                 \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, uint32_t, ANumeroCours),                  \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServicePresenceEleveVerifiee, IInterface,
                      "{BC871C1D-1D24-42A4-B5AB-2DF48686E802}",
                      TAV_METHODES_IServicePresenceEleveVerifiee)

#define TAV_METHODES_IServicePresenceEleveRepas(METHODE)                                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPresenceEleveRepas))
TAV_INTERFACE_DECRITE(IServicePresenceEleveRepas, IInterface,
                      "{A58218FF-38E3-4085-9EA2-87A1349AA82B}",
                      TAV_METHODES_IServicePresenceEleveRepas)
