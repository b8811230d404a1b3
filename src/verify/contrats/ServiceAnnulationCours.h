/*
 * Describes the contract for changing course cancellations at two levels, each given as a macro
 * that lists its operations and is handed to TAV_INTERFACE_DECRITE. The upper interface names a
 * cancellation by course, cause kind and cause number, so its callers need no row number. The
 * lower one works on the numbers of existing rows, apart from Creer, which takes the course and
 * cause and returns a number. Domains carry the extent of a cancellation in both, and the lower
 * level takes the part removed and the part added as separate arguments.
 */
#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/types/CompagnonsDomaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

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
// The list macro is expanded at this use, so it must be defined above it and every line but its
// last must end in a backslash. Each parameter is a parenthesised triple of passing mode, type and
// name, whose parentheses keep its commas from splitting the METHODE arguments.
// SupprimerPreventives has no triple, so any macro passed as METHODE must accept just a return
// type and a name. SupprimerToutesSurDomaine takes neither course nor cause: only the domain
// limits it.
TAV_INTERFACE_DECRITE(IServiceAnnulationCours, IInterface, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}",
                      TAV_METHODES_IServiceAnnulationCours)

// The cancellation rows of courses.
#define TAV_METHODES_IServiceAnnulationCoursDirect(METHODE)                                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAnnulations),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierDomaineTableau, (OUVERT, uint32_t, ATableauAnnulations),      \
            (CONST, TypeDomaine, ADomaineEnleve), (CONST, TypeDomaine, ADomaineAjoute),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, Creer, (ENTREE, uint32_t, ANumeroCours),                                     \
            (ENTREE, TypeCauseAnnulationCours, AGenreCause), (ENTREE, uint32_t, ANumeroCause),     \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, ModifierDomaine, (ENTREE, uint32_t, ANumeroAnnulation),                          \
            (CONST, TypeDomaine, ADomaineEnleve), (CONST, TypeDomaine, ADomaineAjoute))            \
    METHODE(TPtr<IResultat>, SupprimerAuteurTableau, (OUVERT, uint32_t, ATableauAnnulations),      \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAnnulationCoursDirect, IInterface,
                      "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}",
                      TAV_METHODES_IServiceAnnulationCoursDirect)
