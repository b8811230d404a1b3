#pragma once

#include "calc/contraintes/ContrainteCumulDemiJournee.h"
#include "school/classes/ContraintesRessources.h"

// The maximum places per morning, afternoon and day of the evaluated teacher or class (a class
// part, under a clique mode, with its class's maxima), counting the resource's own courses.
// The set holds it twice: per week, and with the two weeks of a fortnight cumulated.
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
public:
    TContrainteMaxHeureRessource(TBaseViVur &ABase, bool ACumulerCyclesJumeaux);

    // A teacher or class with one maximum at least; a class part only under a clique mode.
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    static TypeDiagnostics Diagnostics(bool ACumulerCyclesJumeaux);

private:
    // The constraint row whose maxima apply to the evaluated resource; false when none does.
    bool ContraintesApplicables(TypeContraintesRessource &AContraintes) const;
    bool ModeCliques() const;
};
