#pragma once

#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <array>

// The three frequency domains, by TypeFrequencePlace: every week, weeks A, weeks B.
using TypeDomainesFrequences = std::array<TypeDomaine, 3>;

// The frequency domains ADomaines become when the weeks wholly off change from AAnciensFeries
// to ANouveauxFeries: new holidays leave all three; each reopened week takes the opposite of
// the school week before it (A when none), then the A/B sequence is redone from each changed
// week to the end of the year (ARepercuter) or only over the reopened stretch. Only school
// weeks are realternated: a week outside the year stays outside.
TypeDomainesFrequences DomainesFrequencesApresModifCyclesFeries(TypeDomainesFrequences ADomaines,
                                                                TypeDomaine AAnciensFeries,
                                                                TypeDomaine ANouveauxFeries,
                                                                bool ARepercuter);

// Which weeks are A and B, carried over to the year parameters, the unavailabilities, the
// weekly calendar, the placed courses concerned, the absences and the substitutes, all in
// one transaction. A week given both A and B is refused before any change.
class TServiceGestionFrequences : public TServiceDizudo,
                                  public IServiceGestionFrequences,
                                  public IServiceGestionFrequencesFeries {
    TAV_INTERFACES(TServiceGestionFrequences, TServiceDizudo, IServiceGestionFrequences,
                   IServiceGestionFrequencesFeries)
    TAV_CLASSE(TServiceGestionFrequences, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ACoursDepositionnes receives the courses that left their place (or were deleted).
    void AffecterDomainesFrequences(const TypeDateEffet &ADateEffet,
                                    const TypeDomainesFrequences &ADomaineFrequences,
                                    bool ASupprimerCoursADomaineCoursVide,
                                    TCardinalDynArray &ACoursDepositionnes);
    // The every-week domain stays as stored.
    void AffecterDomainesFrequences(const TypeDateEffet &ADateEffet, const TypeDomaine &ADomaineQz1,
                                    const TypeDomaine &ADomaineQz2, bool ASupprimerCoursVides,
                                    TCardinalDynArray &ACoursDepositionnes) override;
    void AffecterDomainesFrequencesEtHebdomadaire(const TypeDateEffet &ADateEffet,
                                                  const TypeDomaine &ADomaineHebdomadaire,
                                                  const TypeDomaine &ADomaineQz1,
                                                  const TypeDomaine &ADomaineQz2,
                                                  bool ASupprimerCoursVides,
                                                  TCardinalDynArray &ACoursDepositionnes) override;
    void MajDomainesFrequencesApresModifCyclesFeries(const TypeDateEffet &ADateEffet,
                                                     const TypeDomaine &AAnciensCyclesFeries,
                                                     const TypeDomaine &ANouveauxCyclesFeries,
                                                     bool ARepercuterSurAlternanceFrequences,
                                                     bool ASupprimerCoursADomaineCoursVide,
                                                     bool &ADesCoursDepositionnes) override;

protected:
    void DefinirProxies() override;

private:
    TypeDomainesFrequences DomainesStockes() const;
    // The placed normal courses on both weeks, not children, whose calendar has a period
    // meeting ANouvellesSemaines and that can no longer stand at their place without a
    // course in the way: unplaced, or deleted with ASupprimer.
    TCardinalDynArray MajCoursSurChangementDomainesFrequences(const TypeDateEffet &ADateEffet,
                                                              TypeDomaine ANouvellesSemaines,
                                                              bool ASupprimer);
};
