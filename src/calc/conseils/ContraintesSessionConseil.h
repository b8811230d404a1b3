#pragma once

// The limits of a council session as a whole: no council on a public holiday, no more
// than the session's number of councils at once, no teacher with councils on more days
// than the session allows. Each is made only when its limit can matter.

#include "calc/conseils/Evaluation.h"

#include <memory>
#include <vector>

namespace EvaluationConseils {

class TContrainteJourFerieConseil : public TContrainte {
public:
    using TContrainte::TContrainte;
    // Kept only when a day of the session is a holiday.
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;

    std::vector<bool> JoursFeries;
};

class TContrainteNbConseilsSimultanes : public TContrainte {
public:
    TContrainteNbConseilsSimultanes(TContexteEval &AContexte, uint32_t ANbMax)
        : TContrainte(AContexte), NbMax(ANbMax) {}
    // Kept only when another council of the session is placed (Pose; an imposed one is
    // not counted).
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;

    TypeTrucParPlace<int32_t> Occupation;
    uint32_t NbMax;

private:
    std::unique_ptr<TInfosParPlace> FInfos;
};

class TContrainteNbJoursConseils : public TContrainteCousins {
public:
    TContrainteNbJoursConseils(TContexteEval &AContexte, TRessourceEvaluee *ARessource,
                               uint32_t ANbJoursMax);
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
    void ContribuerCousinageFixe(const TCousinage &ACousinage) override;

    // Over every day of the session, not only those of the evaluation grid.
    std::vector<bool> JoursOccupes;
    uint32_t NbJoursMax;
};

struct TMetaContrainteJourFerieConseil {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};
struct TMetaContrainteNbConseilsSimultanes {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};
struct TMetaContrainteNbJoursConseils {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};

} // namespace EvaluationConseils
