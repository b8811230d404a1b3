#pragma once

#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Whether the gaps around the half-board count in the statistics.
#define TAV_METHODES_IServiceParametresStatistiques(METHODE)                                       \
    METHODE(void, ModifierCompterTrousAutourDPProf, (ENTREE, bool, AValeur))                       \
    METHODE(void, ModifierCompterTrousAutourDPClasse, (ENTREE, bool, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresStatistiques, IInterface,
                      "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}",
                      TAV_METHODES_IServiceParametresStatistiques)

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
