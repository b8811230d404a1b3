#pragma once

// Ranges of session places on which the council itself or one of its participants cannot
// sit: every start place at which the council would meet such a range shows
// DiagConseilIndisponible. The council's own ranges always block; a participant's only
// when the participant is mandatory.

#include "calc/conseils/Evaluation.h"

#include <memory>
#include <vector>

namespace EvaluationConseils {

struct TypeIndispo {
    TypeCoordGrille CoordDebut; // first and last occupied cells, inclusive
    TypeCoordGrille CoordFin;
    TypeElementDiagnostic Diag;
};

class TContrainteIndispo : public TContrainteRessource {
public:
    using TContrainteRessource::TContrainteRessource;

    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;
    // Calls AjouterIndispo for every range of the constraint.
    virtual void ChargerIndispos() = 0;

    const std::vector<TypeIndispo> &Indispos() const { return FIndispos; }

protected:
    // Kept only when it reaches a start place.
    void AjouterIndispo(const TypeIndispo &AIndispo);

private:
    std::unique_ptr<TDomaineParSymptomeEtRessource> FDomainesParSymptome;
    std::unique_ptr<TInfosParPlace> FInfos;
    std::vector<TypeIndispo> FIndispos;
};

class TContrainteIndispoConseil : public TContrainteIndispo {
public:
    using TContrainteIndispo::TContrainteIndispo;
    void ChargerIndispos() override;
};

struct TMetaContrainteIndispoConseil {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};

} // namespace EvaluationConseils
