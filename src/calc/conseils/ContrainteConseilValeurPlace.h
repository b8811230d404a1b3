#pragma once

// The gap term of a council place: among possible places, those that leave teachers and
// staff less idle time around their other occupations of the day rank first. It never
// refuses a place.

#include "calc/conseils/Evaluation.h"

#include <vector>

namespace EvaluationConseils {

class TContrainteConseilValeurPlace : public TContrainteCousins {
public:
    TContrainteConseilValeurPlace(TContexteEval &AContexte, TRessourceEvaluee *ARessource);

    void CalculerValeur(const TypeCoordGrille &ACoord, TValeurPlace &AValeur) override;
    void CalculerDiagnostic(const TypeCoordGrille &, TDiagnosticPlace &) override {}
    TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
    void ContribuerCousinageFixe(const TCousinage &ACousinage) override;

    // By rank in the evaluation grid: the council starting there would overlap an
    // occupation of the resource.
    std::vector<bool> PlacesOccupees;

private:
    bool Libre(const TypeCoordGrille &ACoord) const;
};

struct TMetaContrainteConseilValeurPlace {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};

} // namespace EvaluationConseils
