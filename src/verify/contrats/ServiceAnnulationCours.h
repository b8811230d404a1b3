#pragma once

#include "school/cours/CauseAnnulationCours.h"
#include "school/types/CompagnonsDomaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The cancellations of courses, with the rules of their causes: one row per (course, cause,
// causing row), grown or shrunk through IServiceAnnulationCoursDirect.
#define TAV_METHODES_IServiceAnnulationCours(METHODE)                                              \
    METHODE(uint32_t, AjouterPourLeCours, (ENTREE, uint32_t, ANumeroCours),                        \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (CONST, TypeDomaine, ADomaineAnnulation))  \
    METHODE(void, EnleverPourLeCours, (ENTREE, uint32_t, ANumeroCours),                            \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (CONST, TypeDomaine, ADomaineAnnulation))  \
    METHODE(void, SupprimerToutesSurDomaine, (CONST, TypeDomaine, ADomaine))                       \
    METHODE(void, DeclarerPreventive, (ENTREE, uint32_t, ANumeroCours),                            \
            (CONST, TypeDomaine, ADomaineAnnulation))                                              \
    METHODE(void, SupprimerPreventives)
TAV_INTERFACE_DECRITE(IServiceAnnulationCours, IInterface, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}",
                      TAV_METHODES_IServiceAnnulationCours)
