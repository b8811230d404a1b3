#pragma once

// In a school over several sites, a participant needs time to go from an occupation on one
// site to the council on another: the council keeps away from the start places that leave
// less than the travel time before or after each of the participant's other occupations.
// Made only with the site features on and a council that has a site.

#include "calc/conseils/Evaluation.h"

#include "core/conteneurs/CardinalDomaine.h"

namespace EvaluationConseils {

class TContrainteSiteTrajetConseil : public TContrainteCousins {
public:
    TContrainteSiteTrajetConseil(TContexteEval &AContexte, TRessourceEvaluee *ARessource,
                                 const TypeCardinalDomaineDynArray &ASitesConseil)
        : TContrainteCousins(AContexte, ARessource, true), SitesConseil(ASitesConseil) {}

    void CalculerValeur(const TypeCoordGrille &, TValeurPlace &) override {}
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
    bool AccepterCousinage(const TCousinage &ACousinage, TypeDependanceCousinage AGenre) override;
    void ContribuerCousinageFixe(const TCousinage &ACousinage) override;

    TypeCardinalDomaineDynArray SitesConseil;
    // The sites of the occupation AccepterCousinage last accepted.
    TypeCardinalDomaineDynArray SitesCousin;

private:
    // In session slots: 0 without a journey or with a duration that is not positive.
    int32_t DureeTrajet(uint32_t ASiteA, uint32_t ASiteB) const;
};

struct TMetaContrainteSiteTrajetConseil {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};

} // namespace EvaluationConseils
