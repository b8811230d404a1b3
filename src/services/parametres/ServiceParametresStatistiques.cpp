/*
 * Writes the two settings that decide whether gaps around DP count in the statistics, one for
 * teachers and one for classes. The service keeps no state: each operation reaches the settings
 * block through the current base.
 */
#include "services/parametres/ServiceParametresStatistiques.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresStatistiques.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceParametresStatistiques::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresStatistiques>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
    // The block is looked up at each call, so no pointer to it has to be kept in the class.
    BaseViVur()->ParametresStatistiques->SetCompterTrousAutourDPProf(AValeur);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
    BaseViVur()->ParametresStatistiques->SetCompterTrousAutourDPClasse(AValeur);
}
