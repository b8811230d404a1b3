#pragma once

// The classes of the coefficient simulations.

#include "services/contrats/ServicesCoefficients.h"
#include "services/socle/ServiceDizudo.h"

class TServiceRelationClasseSimulation : public TServiceDizudo,
                                         public IServiceRelationClasseSimulation {
    TAV_INTERFACES(TServiceRelationClasseSimulation, TServiceDizudo,
                   IServiceRelationClasseSimulation)
    TAV_CLASSE(TServiceRelationClasseSimulation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A class already linked is the table's unique-key refusal; all or nothing.
    void Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation, uint32_t &ANumeroCree) override;
    // Unlinks, then links the classes not linked yet; all or nothing.
    void Modifier(uint32_t ANumeroSimulation, std::span<const uint32_t> ATableauClasseMoins,
                  std::span<const uint32_t> ATableauClassePlus) override;
    // Under OOT_AnnulerSiErreur one transaction around the whole array; no result is
    // answered.
    void ModifierTableau(std::span<const uint32_t> ATableauSimulation,
                         std::span<const uint32_t> ATableauClasseMoins,
                         std::span<const uint32_t> ATableauClassePlus,
                         TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationClasseSimulation) override;

protected:
    void DefinirProxies() override;
};
