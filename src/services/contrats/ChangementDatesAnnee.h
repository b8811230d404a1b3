#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/SessionConseil.h"
#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/ListeIntervalDateTime.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/ObservationIndividuEleve.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "core/services/InterfaceDecrite.h"

#include <QList>

#include <cstdint>

// A class part a pupil's memberships could not follow to the new dates, with its interval.
struct TypePartieAvecDates {
    uint32_t NumeroPartie = 0;
    TypeIntervalDateTime Interval;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePartieAvecDates, TAV_CHAMP(NumeroPartie), TAV_CHAMP(Interval))
using TypePartieAvecDatesDynArray = QList<TypePartieAvecDates>;
struct TypePartiesAvecDatesDEleve {
    uint32_t NumeroEleve = 0;
    TypePartieAvecDatesDynArray ListeParties;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePartiesAvecDatesDEleve, TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(ListeParties))
using TypePartiesAvecDatesDEleveDynArray = QList<TypePartiesAvecDatesDEleve>;

// The change of the year's first and last dates with everything dated that follows it. The
// year-parameters service hands its operation to it; it lives above the services whose rows
// it re-dates. Refusals raise EOperationNonApplicable; any exception leaves the base as it
// was and one failed entry in the information journal.
#define TAV_METHODES_IServiceChangementDatesAnnee(METHODE)                                         \
    METHODE(void, AffecterPremiereDateEtDerniere, (CONST, TypeDateEffet, ADateEffet),              \
            (ENTREE, TDateTime, APremiereDate), (ENTREE, TDateTime, ADerniereDate),                \
            (ENTREE, bool, AForcerAnneeScolaire), (ENTREE, bool, APourConstructionBaseExemple),    \
            (ENTREE, bool, ASupprimerCoursDeDomaineVide),                                          \
            (ENTREE, bool, ASansNotificationInformation),                                          \
            (SORTIE, TypePartiesAvecDatesDEleveDynArray, AElevesEnErreur))
TAV_INTERFACE_DECRITE(IServiceChangementDatesAnnee, IInterface,
                      "{9C1E7A42-5B3D-4F86-A2E0-71D84B6C3F95}",
                      TAV_METHODES_IServiceChangementDatesAnnee)

// What the change of dates calls of the services of dated rows built later, by the
// operations it needs; each implementation takes its operations into its own interface. The
// change of dates looks each one up and leaves the rows of a service the base lacks as they
// are.

// The pupils' absences: the whole row rewritten with its new places, or deleted.
#define TAV_METHODES_IServiceAbsenceEleveDatesAnnee(METHODE)                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroAbsence),                                    \
            (CONST, TypeAbsenceEleve, AAbsence))                                                   \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros))                                 \
    METHODE(void, RecalculerDJBulletinDesAbsences, (ENTREE, bool, ADJBruteSelect),                 \
            (ENTREE, bool, AAvecAbsPersonnalise), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAbsenceEleveDatesAnnee, IInterface,
                      "{3F8A21C6-D947-4B05-8E13-A6C25F90D7B4}",
                      TAV_METHODES_IServiceAbsenceEleveDatesAnnee)

// The pupils' latenesses: moved to another year place, or deleted.
#define TAV_METHODES_IServiceRetardDatesAnnee(METHODE)                                             \
    METHODE(void, ModifierPlace, (ENTREE, uint32_t, ANumeroRetard), (ENTREE, uint32_t, APlace))    \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros))
TAV_INTERFACE_DECRITE(IServiceRetardDatesAnnee, IInterface,
                      "{B62D9E04-7C15-4A38-91F7-0E4C8B3A5D26}",
                      TAV_METHODES_IServiceRetardDatesAnnee)

// The pupils' exemptions: the whole row rewritten with its new places, or deleted.
#define TAV_METHODES_IServiceDispenseDatesAnnee(METHODE)                                           \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroDispense), (CONST, TypeDispense, ADispense)) \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumeros))
TAV_INTERFACE_DECRITE(IServiceDispenseDatesAnnee, IInterface,
                      "{E05C4B97-2A61-4D83-B3F8-94D1A7E62C10}",
                      TAV_METHODES_IServiceDispenseDatesAnnee)

// The council sessions: the dates brought into the year (locks not checked), or deleted.
#define TAV_METHODES_IServiceSessionConseilDatesAnnee(METHODE)                                     \
    METHODE(void, TraiterSurModificationPlageDates, (ENTREE, uint32_t, ANumeroSession),            \
            (CONST, TDateTime, ADateDebut), (CONST, TDateTime, ADateFin),                          \
            (ENTREE, bool, ASansVerificationVerrouillage))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSession))
TAV_INTERFACE_DECRITE(IServiceSessionConseilDatesAnnee, IInterface,
                      "{7A4F0C83-E6D2-45B1-9C07-2B8E51F3A96D}",
                      TAV_METHODES_IServiceSessionConseilDatesAnnee)

// The internship sessions: their date intervals replaced.
#define TAV_METHODES_IServiceSessionDeStageDatesAnnee(METHODE)                                     \
    METHODE(void, ModifierDates, (ENTREE, uint32_t, ANumeroSession),                               \
            (CONST, TIntervalDatetimeDynArray, ADates))
TAV_INTERFACE_DECRITE(IServiceSessionDeStageDatesAnnee, IInterface,
                      "{C1D83E5A-4F72-4B9E-A60D-3E97F2B184C7}",
                      TAV_METHODES_IServiceSessionDeStageDatesAnnee)

// The work to do: its date moved.
#define TAV_METHODES_IServiceTravailAFaireDatesAnnee(METHODE)                                      \
    METHODE(void, ModifierDate, (ENTREE, uint32_t, ANumeroTravail), (CONST, TDateTime, ADate))
TAV_INTERFACE_DECRITE(IServiceTravailAFaireDatesAnnee, IInterface,
                      "{58B2E7D1-0C94-4F3A-B816-D4A39E5C07F2}",
                      TAV_METHODES_IServiceTravailAFaireDatesAnnee)

// The absences of resources: an absence left with no place in the new year is dealt with as
// its deletion (its substitutes and the companions' absences as the arguments say).
#define TAV_METHODES_IServiceAbsenceRessourceDatesAnnee(METHODE)                                   \
    METHODE(void, TraiterSuppression, (ENTREE, uint32_t, ANumeroAbsence),                          \
            (ENTREE, bool, ASupprimerSubstitutsStandard), (ENTREE, bool, AGererSubstitutsLies),    \
            (ENTREE, bool, AConserverAbsencesAccompagnateursLiees))
TAV_INTERFACE_DECRITE(IServiceAbsenceRessourceDatesAnnee, IInterface,
                      "{A4C09F35-61E8-4B27-9D5C-E2873B1F06AD}",
                      TAV_METHODES_IServiceAbsenceRessourceDatesAnnee)

// The punishments: the lesson place and the day they were asked on, or their deletion.
#define TAV_METHODES_IServicePunitionDatesAnnee(METHODE)                                           \
    METHODE(void, ModifierPlaceDemandee, (ENTREE, uint32_t, ANumeroPunition),                      \
            (ENTREE, uint32_t, APlace))                                                            \
    METHODE(void, ModifierDateDemande, (ENTREE, uint32_t, ANumeroPunition),                        \
            (CONST, TDateTime, ADate))                                                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPunition))
TAV_INTERFACE_DECRITE(IServicePunitionDatesAnnee, IInterface,
                      "{2E7B5D60-94A1-4C3F-8B2E-C61F07D9A358}",
                      TAV_METHODES_IServicePunitionDatesAnnee)

// The observations of pupils: the whole row rewritten with its new place, or deleted.
#define TAV_METHODES_IServiceObservationIndividuEleveDatesAnnee(METHODE)                           \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroObservation),                       \
            (CONST, TypeObservationIndividuEleve, AObservation))                                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroObservation))
TAV_INTERFACE_DECRITE(IServiceObservationIndividuEleveDatesAnnee, IInterface,
                      "{D93A46E2-1B08-4F7C-A5D9-7E20C4B83F61}",
                      TAV_METHODES_IServiceObservationIndividuEleveDatesAnnee)
