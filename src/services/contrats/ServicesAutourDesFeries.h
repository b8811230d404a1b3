#pragma once

#include "calc/contrats/DescriptionDateEffet.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/DateEffet.h"

#include "core/conteneurs/Domaine.h"
#include "core/dates/DateHeure.h"
#include "core/services/InterfaceDecrite.h"

// What the public-holiday service calls of services built later, by the operations it needs;
// each implementation takes its operations into its own interface. The holiday service looks
// each one up and does without it in a base that has none.

// The substitute service's part: the locks around a holiday change and the clearing of the
// substitutes and cancellations of the dates that become holidays.
#define TAV_METHODES_IServiceSubstitutFeries(METHODE)                                              \
    METHODE(void, VerrouillerMaintienDeCoursCoEnseignement)                                        \
    METHODE(void, DeverrouillerMaintienDeCoursCoEnseignement)                                      \
    METHODE(void, SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates,                          \
            (CONST, TDateTime, ADateDebut), (CONST, TDateTime, ADateFin),                          \
            (CONST, TypeCausesAnnulationCours, ACauses))
TAV_INTERFACE_DECRITE(IServiceSubstitutFeries, IInterface, "{5B93E0C7-1A4D-4F28-9C6E-3D7B20F8A415}",
                      TAV_METHODES_IServiceSubstitutFeries)

// The frequency service's part: the week domains follow a change of the weeks wholly off.
#define TAV_METHODES_IServiceGestionFrequencesFeries(METHODE)                                      \
    METHODE(                                                                                       \
        void, MajDomainesFrequencesApresModifCyclesFeries, (CONST, TypeDateEffet, ADateEffet),     \
        (CONST, TypeDomaine, AAnciensCyclesFeries), (CONST, TypeDomaine, ANouveauxCyclesFeries),   \
        (ENTREE, bool, ARepercuterSurAlternanceFrequences),                                        \
        (ENTREE, bool, ASupprimerCoursADomaineCoursVide), (SORTIE, bool, ADesCoursDepositionnes))
TAV_INTERFACE_DECRITE(IServiceGestionFrequencesFeries, IInterface,
                      "{E2A64C91-7F3B-48D5-A0C2-96B1D85E3F07}",
                      TAV_METHODES_IServiceGestionFrequencesFeries)

// The class councils: a council period whose dates changed.
#define TAV_METHODES_IServiceSessionConseilFeries(METHODE)                                         \
    METHODE(void, TraiterSurModificationPlageDates, (ENTREE, uint32_t, ANumeroSession),            \
            (CONST, TDateTime, ADateDebut), (CONST, TDateTime, ADateFin), (ENTREE, bool, AForcer))
TAV_INTERFACE_DECRITE(IServiceSessionConseilFeries, IInterface,
                      "{71C0D5A8-3E94-4B62-8F1D-C45A9B06E273}",
                      TAV_METHODES_IServiceSessionConseilFeries)

// The absences of pupils, their lateness and their boarding absences: their dates follow
// the working days and the holidays.
#define TAV_METHODES_IServiceAbsenceEleveFeries(METHODE)                                           \
    METHODE(void, ConvertirSuivantJoursOuvresEtFeries, (ENTREE, bool, AAvecDemiJournees))
TAV_INTERFACE_DECRITE(IServiceAbsenceEleveFeries, IInterface,
                      "{0D8E6B27-95C1-4A3F-B7E4-2F61C9A05D88}",
                      TAV_METHODES_IServiceAbsenceEleveFeries)
#define TAV_METHODES_IServiceRetardFeries(METHODE)                                                 \
    METHODE(void, ConvertirSuivantJoursOuvresEtFeries)
TAV_INTERFACE_DECRITE(IServiceRetardFeries, IInterface, "{A8F3172D-6C04-4E95-B1A7-5D9E28C6F430}",
                      TAV_METHODES_IServiceRetardFeries)
#define TAV_METHODES_IServiceAbsenceInternatFeries(METHODE)                                        \
    METHODE(void, ConvertirSuivantJoursOuvresEtFeries)
TAV_INTERFACE_DECRITE(IServiceAbsenceInternatFeries, IInterface,
                      "{4C27B9E5-D813-4A60-9E2F-B07A63D1C85E}",
                      TAV_METHODES_IServiceAbsenceInternatFeries)

// The absences of resources: the cancellations their absences call for, made again.
#define TAV_METHODES_IServiceAbsenceRessourceFeries(METHODE)                                       \
    METHODE(void, CreerLesAnnulationsCoursManquantesDues)
TAV_INTERFACE_DECRITE(IServiceAbsenceRessourceFeries, IInterface,
                      "{93E51A04-2B7F-4C8D-A6E9-1F0D74B8C2A6}",
                      TAV_METHODES_IServiceAbsenceRessourceFeries)
