#include "core/services/ServiceInvocable.h"

#include "core/services/ListeProxiesServicesInvocables.h"

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables *AListeProxies)
    : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

void TServiceInvocable::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    DefinirProxies();
}

void TServiceInvocable::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy) {
    AProxy->SetService(TPtr<IInterface>(CommeInterface()));
    FListeProxies->AjouterProxy(AProxy);
}
