#pragma once

// Which other occupations of a council's resource the council would overlap at each start
// place, and what follows: the symptoms of the place, the courses and councils counted in
// its value, and the items directly in the way (both sides mandatory) that the solver and
// the services move.

#include "calc/conseils/Evaluation.h"

#include <vector>

namespace EvaluationConseils {

class TContrainteSuperposition : public TContrainteCousins {
public:
    using TContrainteCousins::TContrainteCousins;

    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override { return {cFixe}; }
    bool SansSoustractionGenantsDirects() const override { return true; }
    void ContribuerCousinageFixe(const TCousinage &ACousinage) override;

    virtual bool EstGenantDirect(const TCousinage &) const { return true; }
    virtual TypeSymptomes SymptomesCousinage(const TCousinage &ACousinage) const = 0;

private:
    // Computed once per cousinage when it is referenced, in increasing value; a reference's
    // number is the rank of its cousinage's list here, so a place's diagnostic only reads.
    struct TSymptomesCousinage {
        uint8_t Nombre = 0;
        TypeSymptome Valeurs[4]; // a council gives four at most, a course two
    };
    std::vector<TSymptomesCousinage> FSymptomes;
};

class TContrainteSuperpositionConseil : public TContrainteSuperposition {
public:
    TContrainteSuperpositionConseil(TContexteEval &AContexte, TRessourceEvaluee *ARessource)
        : TContrainteSuperposition(AContexte, ARessource, true) {}

    void CalculerValeur(const TypeCoordGrille &ACoord, TValeurPlace &AValeur) override;
    bool EstGenantDirect(const TCousinage &ACousinage) const override;
    TypeSymptomes SymptomesCousinage(const TCousinage &ACousinage) const override;
};

struct TMetaContrainteSuperpositionConseil {
    static void GenererContraintes(TListeContraintes &AContraintes, TContexteEval &AContexte);
};

} // namespace EvaluationConseils
