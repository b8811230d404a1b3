/*
 * Stores the settings of the national-management exchanges in the base's ParametresGEP block. Each
 * setter hands its value on unchanged and opens no transaction of its own, so a caller that needs
 * several of them to succeed together has to group them itself.
 */
#include "services/parametres/ServiceParametresGEP.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresGEP.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceParametresGEP::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresGEP>(), TypesClientsServicesMetier, false));
}

void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AValeur) {
    BaseViVur()->ParametresGEP->SetConformiteMEFSDepuisGEP(AValeur);
}

void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) {
    BaseViVur()->ParametresGEP->SetNumeroServiceGEPAGenerer(AValeur);
}

void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool AValeur) {
    BaseViVur()->ParametresGEP->SetBaseCreeeAPartirDePROECO(AValeur);
}
