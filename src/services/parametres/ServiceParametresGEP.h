/*
 * Describes the service as a METHODE list, which TAV_INTERFACE_DECRITE receives along with the
 * interface's identifier, and declares the class that implements it. The list and the overrides go
 * together: a method added to one needs its counterpart in the other, with the same parameters in
 * the same order. ENTREE marks the parameters that the class takes by value.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The settings of the national-management exchanges.
#define TAV_METHODES_IServiceParametresGEP(METHODE)                                                \
    METHODE(void, ModifierConformiteMEFSDepuisGEP, (ENTREE, bool, AValeur))                        \
    METHODE(void, ModifierNumeroServiceGEPAGenerer, (ENTREE, uint32_t, AValeur))                   \
    METHODE(void, ModifierBaseCreeeAPartirDePROECO, (ENTREE, bool, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresGEP, IInterface, "{38D736AF-920F-481D-974F-31558AC36F75}",
                      TAV_METHODES_IServiceParametresGEP)

class TServiceParametresGEP : public TServiceDizudo, public IServiceParametresGEP {
    TAV_INTERFACES(TServiceParametresGEP, TServiceDizudo, IServiceParametresGEP)
    TAV_CLASSE(TServiceParametresGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierConformiteMEFSDepuisGEP(bool AValeur) override;
    void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override;
    void ModifierBaseCreeeAPartirDePROECO(bool AValeur) override;

protected:
    void DefinirProxies() override;
};
