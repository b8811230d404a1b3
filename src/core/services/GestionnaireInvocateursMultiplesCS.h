#pragma once

#include "core/services/InvocateurMultiple.h"
#include "core/services/ListeProxiesServicesInvocables.h"

// The invoker manager of a communication endpoint, with the endpoint's proxies: a proxy
// is linked to the invoker of its interface (the one every publisher that asks this
// manager for that GUID gets).
// - association 0: the proxy's service becomes the invoker's interface, so that a request
//   the proxy executes is published to the local subscribers;
// - association 1: the proxy subscribes to the invoker, so that each local publication
//   is also sent to the other side;
// - any other value: no link.
class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
    TGestionnaireInvocateursMultiplesCS();
    // Unlinks the proxies first.
    ~TGestionnaireInvocateursMultiplesCS() override;

    TListeProxiesServicesInvocables &ListeProxies() { return FListeProxies; }

    // Registers the proxy, then links it. A proxy without description is refused.
    void AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy, uint8_t AAssoc);
    QList<TPtr<IProxyServiceInvocable>> TableauProxies(uint32_t ATypeDeClient) const;
    QByteArray InvoquerService(const TGUID &AGuidService, int32_t AIndiceMethode,
                               const QByteArray &AParametres, const QByteArray &ADonneesAnnexes,
                               const TPtr<IInterface> &AContexteSerialisation,
                               uint32_t AAutorisations);
    // Unlinks every registered proxy, then empties the list.
    void ViderListeProxies();
    // Links (unlinks) every proxy registered in the other manager to (from) this manager's
    // invokers; the proxies are not registered here.
    void AbonnerProxies(TGestionnaireInvocateursMultiplesCS &AGestInvocateursCS, uint8_t AAssoc);
    void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS &AGestInvocateursCS);

private:
    TPtr<IInvocateurMultiple<IInterface>> InvocateurDe(const TPtr<IProxyServiceInvocable> &AProxy);
    void Lier(const TPtr<IProxyServiceInvocable> &AProxy, uint8_t AAssoc);
    // A service is cleared (undoing association 0); otherwise the proxy leaves its invoker.
    void Delier(const TPtr<IProxyServiceInvocable> &AProxy);

    TListeProxiesServicesInvocables FListeProxies;
};
