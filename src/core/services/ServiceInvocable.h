#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/ProxyServiceInvocable.h"

class TListeProxiesServicesInvocables;

// The base of every business service. After construction it publishes its proxies
// (DefinirProxies): one per interface it serves, usually
//   const auto info = InfoServiceInvocableAuto<IServiceExemple>();
//   info->GetMethodeDeNom(u"Renommer"_s)->AffecterSerialisateurParametre(...);
//   AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
// The proxies hold the service and the base's list holds the proxies, so a service lives
// as long as its proxies stay in the list.
class TServiceInvocable : public TObjetInterfacable {
    TAV_CLASSE(TServiceInvocable, TObjetInterfacable)
public:
    // The list is the base's; it is not owned.
    explicit TServiceInvocable(TListeProxiesServicesInvocables *AListeProxies);

    // The inherited step, then DefinirProxies.
    void AfterConstruction() override;
    TListeProxiesServicesInvocables *ListeProxies() const { return FListeProxies; }

protected:
    virtual void DefinirProxies() = 0;
    // Gives the proxy this service (SetService) and registers it in the list under its
    // GUID.
    void AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy);

private:
    TListeProxiesServicesInvocables *FListeProxies;
};
