#pragma once

#include "school/types/DateEffet.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/VacancesScolaires.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/objets/Interface.h"

#include <span>

// What the holidays' week-adjustment check asks of the substitute service above: the
// substitute courses and cancellations given (each with its weeks) deleted, the substitute
// courses given made exceptional. Each makes its change or raises. Local calls: the services
// layer's substitute service implements it beside its own interface.
struct IServiceSubstitutVerifie : IInterface {
    TAV_GUID("{FB3CBECD-E7C4-429C-BE0B-227C47B8C797}")
    virtual void
    SupprimerCoursDeSubstitutionEtAnnulations(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              const TypeCardinalDomaineDynArray &AAnnulations) = 0;
    virtual void
    TransformerCoursDeSubstitutionEnExceptionnels(const TypeCardinalDomaineDynArray &ACours) = 0;
};

// And of the holiday service: the public holidays' change (intervals taken out, intervals
// added, with its four switches and the labels); true when courses were unplaced.
struct IServiceJourFerieVerifie : IInterface {
    TAV_GUID("{8D701579-2198-4643-8E02-D91B8C94E2BB}")
    virtual bool ModifierLesDatesFeriees(const TypeDateEffet &ADateEffet,
                                         std::span<const TypeIntervalDateTime> ASupprimer,
                                         std::span<const TypeIntervalDateTime> AAjouter,
                                         bool AAccepterModifPartiellesPourCyclesVerrouilles,
                                         bool ARepercuterSurAlternanceFrequences,
                                         bool ASupprimerCoursADomaineCoursVide,
                                         bool AConserverSubstitutCommeExceptionnel,
                                         std::span<const TypeVacanceScolaire> ALibelles) = 0;
};
