#pragma once

#include "data/fichier/InstanciateurBaseDizudo.h"

// The school base's instantiator with its services: the program's instantiators derive
// from it and add their own services after these.
class TCustomInstanciateurBaseVuz : public TCustomInstanciateurBaseDizudo {
    TAV_CLASSE(TCustomInstanciateurBaseVuz, TCustomInstanciateurBaseDizudo)
public:
    using TCustomInstanciateurBaseDizudo::TCustomInstanciateurBaseDizudo;

    // The extension entries withdrawn, then the common step frees the services.
    void LibererServices(TNetBase *ABase) override;
    // The common step, then every service of the school base (InstancierServicesVuz).
    void CreerServices(TNetBase *ABase) override;
};
