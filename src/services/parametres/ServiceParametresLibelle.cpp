/*
 * Stores the two week labels through an interface pointer kept from construction, each setter
 * handing its text on unchanged.
 */
#include "services/parametres/ServiceParametresLibelle.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresLibelle.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// The base class is initialised before the field, so BaseViVur() can already be used to find the
// settings block and ask it for its writable interface.
TServiceParametresLibelle::TServiceParametresLibelle(TListeProxiesServicesInvocables *AListeProxies,
                                                     TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresLibelleRW>(BaseViVur()->ParametresLibelle)) {}

// The proxy is built from the interface description, so no operation is listed here.
void TServiceParametresLibelle::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresLibelle>(), TypesClientsServicesMetier, false));
}

void TServiceParametresLibelle::ModifierLibelleSemaineA(const QString &AValeur) {
    FParametres->SetLibelleSemaineA(AValeur);
}

void TServiceParametresLibelle::ModifierLibelleSemaineB(const QString &AValeur) {
    FParametres->SetLibelleSemaineB(AValeur);
}
