#pragma once

#include "core/services/InterfaceDecrite.h"

// Whether the gaps around the half-board count in the statistics. The parameter services
// implement it; the batch treatments find it in the base's extension dictionary.
#define TAV_METHODES_IServiceParametresStatistiques(METHODE)                                       \
    METHODE(void, ModifierCompterTrousAutourDPProf, (ENTREE, bool, AValeur))                       \
    METHODE(void, ModifierCompterTrousAutourDPClasse, (ENTREE, bool, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresStatistiques, IInterface,
                      "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}",
                      TAV_METHODES_IServiceParametresStatistiques)
