/*
 * Stores the base's identifier and its declaration dates through an interface pointer obtained at
 * construction. Each operation is one setter call, with the value passed on unchanged.
 */
#include "services/parametres/ServiceParametresPropriete.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresPropriete.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// FParametres can call BaseViVur() in its initialiser because TServiceDizudo is constructed first.
TServiceParametresPropriete::TServiceParametresPropriete(
    TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresProprietesRW>(BaseViVur()->ParametresPropriete)) {}

void TServiceParametresPropriete::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresPropriete>(), TypesClientsServicesMetier,
        false));
}

void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(double ADate) {
    FParametres->SetDateDerniereMAJSMS(ADate);
}

void TServiceParametresPropriete::ModifierDateCNIL(double ADate) {
    FParametres->SetDateCNIL(ADate);
}

void TServiceParametresPropriete::ModifierDateReceptCNIL(double ADate) {
    FParametres->SetDateReceptCNIL(ADate);
}

// Replaces the identifier with the value given; nothing is generated or compared with the previous
// one here.
void TServiceParametresPropriete::ModifierIdentificateurBase(uint32_t AIdentificateur) {
    FParametres->SetIdentificateurBase(AIdentificateur);
}
