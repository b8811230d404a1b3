#pragma once

// The general coefficients of subjects: per class, grading period and, optionally, coefficient
// set or simulation.

#include "services/contrats/ServicesCoefficients.h"
#include "services/socle/ServiceDizudo.h"

class TServiceCoefficientGeneral : public TServiceDizudo, public IServiceCoefficientGeneral {
    TAV_INTERFACES(TServiceCoefficientGeneral, TServiceDizudo, IServiceCoefficientGeneral)
    TAV_CLASSE(TServiceCoefficientGeneral, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
               uint32_t ANumeroClasse, TypeCoefficient ACoefficient,
               uint32_t ANumeroPeriodeNotation, uint32_t &ANumeroCree) override;
    // The row keeps its identifier and its period.
    void Modifier(uint32_t ANumeroCoefficientGeneral,
                  TypeCoefficientGeneral &ACoefficientGeneral) override;
    void ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral,
                                   TypeCoefficient ACoefficient) override;
    void Supprimer(uint32_t ANumeroCoefficientGeneral) override;
    // Under OOT_AnnulerSiErreur one transaction around the whole array.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoefficientGeneral,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
