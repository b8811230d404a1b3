/*
 * Declares the service behind the two statistics settings. Its interface comes from the calc
 * contracts, and it inherits its parent's constructors because it has no fields of its own to
 * initialise.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceParametresStatistiques.h"

#include <cstdint>

class TServiceParametresStatistiques : public TServiceDizudo,
                                       public IServiceParametresStatistiques {
    TAV_INTERFACES(TServiceParametresStatistiques, TServiceDizudo, IServiceParametresStatistiques)
    TAV_CLASSE(TServiceParametresStatistiques, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierCompterTrousAutourDPProf(bool AValeur) override;
    void ModifierCompterTrousAutourDPClasse(bool AValeur) override;

protected:
    void DefinirProxies() override;
};
