#pragma once

#include "services/contrats/ChangementDatesAnnee.h"

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

// Declared here so that the services below the parameter services (the frequency service of
// the calendar folder) reach it; the parameter service implements it.
// The school year's parameters: its dates, number of weeks and label, the grading range and
// the ends of the official marking periods (the class relations' dates follow them), and
// the week frequencies with their colours. Only ModifierPremiereEtDerniereDate and
// ModifierCouleursFrequences open a transaction of their own; the others write inside the
// caller's. The grading range stays ordered: a start after the end swaps them.
// ModifierDomainesFrequences with AvecActualisationDomainesCours makes the placed normal
// courses of that frequency follow the new weeks, unplacing the family of a course left
// with none; unplaced and history courses are never read.
// AffecterPremiereDateEtDerniere is the whole change of the year's dates (every dated row
// follows, in one transaction); AffecterPremiereDate chooses the last date first and always
// answers nil.
#define TAV_METHODES_IServiceParametresAnnee(METHODE)                                              \
    METHODE(void, ModifierPremiereEtDerniereDate, (ENTREE, double, APremiereDate),                 \
            (ENTREE, double, ADerniereDate))                                                       \
    METHODE(void, ModifierNombreSemaines, (ENTREE, uint32_t, AValeur))                             \
    METHODE(void, ModifierDomainesFrequences, (CONST, TypeDateEffet, ADateEffet),                  \
            (ENTREE, TypeFrequencePlace, AFreqPlace), (CONST, TypeDomaine, AValeur),               \
            (ENTREE, bool, AvecActualisationDomainesCours))                                        \
    METHODE(void, ModifierCouleursFrequences, (ENTREE, TypeFrequencePlace, AFreqPlace),            \
            (ENTREE, int32_t, AValeur), (ENTREE, bool, AMAJPeriodesHebdo),                         \
            (ENTREE, TypeOptionOperationTableau, AOptionMAJPeriodesHebdo))                         \
    METHODE(void, ModifierFrequencesActives, (ENTREE, bool, AValeur))                              \
    METHODE(void, ModifierDateFinPeriodeNotationOfficielle,                                        \
            (ENTREE, TypePeriodeNotationOfficielle, APeriodeNotationOfficielle),                   \
            (ENTREE, double, ADate))                                                               \
    METHODE(void, ModifierDateNotationDebut, (ENTREE, double, ADateNotationDebut))                 \
    METHODE(void, ModifierDateNotationFin, (ENTREE, double, ADateNotationFin))                     \
    METHODE(void, ModifierAnneeScolaire, (CONST, QString, AAnneeScolaire))                         \
    METHODE(void, AffecterPremiereDateEtDerniere, (CONST, TypeDateEffet, ADateEffet),              \
            (ENTREE, double, APremiereDate), (ENTREE, double, ADerniereDate),                      \
            (ENTREE, bool, AForcerAnneeScolaire), (ENTREE, bool, APourConstructionBaseExemple),    \
            (ENTREE, bool, ASupprimerCoursDeDomaineVide),                                          \
            (ENTREE, bool, ASansNotificationInformation),                                          \
            (SORTIE, TypePartiesAvecDatesDEleveDynArray, AElevesEnErreur))                         \
    METHODE(TPtr<IResultat>, AffecterPremiereDate, (CONST, TypeDateEffet, ADateEffet),             \
            (ENTREE, double, APremiereDate), (ENTREE, bool, AffecterDerniereDate),                 \
            (ENTREE, bool, AForcerAnneeScolaire), (ENTREE, bool, APourConstructionBaseExemple),    \
            (ENTREE, bool, ASupprimerCoursDeDomaineVide),                                          \
            (ENTREE, bool, ASansNotificationInformation),                                          \
            (SORTIE, TypePartiesAvecDatesDEleveDynArray, AElevesEnErreur))                         \
    METHODE(void, ReinitialiserLesDatesPublicationReleveDesRelationPeriodeNotationClasse,          \
            (ENTREE, TypePeriodeNotationOfficielle, ATypeDate), (ENTREE, double, ADate))
TAV_INTERFACE_DECRITE(IServiceParametresAnnee, IInterface, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}",
                      TAV_METHODES_IServiceParametresAnnee)
