#pragma once

#include "core/services/ProxyServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QList>

// A service that is not registered at an endpoint: only a programming fault or a
// mismatched peer leads here.
TAV_EXCEPTION_GRAVE(EProxyNonRecense_GraveNePasIgnorer, Exception)
// Its message; %s is the braced GUID.
TAV_RESSOURCE(ProxyServiceInvocable, RS_ProxyIntrouvable_S, "Service non recensé %s")

// The proxies of one endpoint by service GUID, and the dispatch of the requests that
// arrive there. A plain object: the list holds the proxies, which hold their services.
class TListeProxiesServicesInvocables {
public:
    TListeProxiesServicesInvocables();
    TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables &) = delete;
    TListeProxiesServicesInvocables &operator=(const TListeProxiesServicesInvocables &) = delete;
    ~TListeProxiesServicesInvocables();

    void Vider();
    bool ProxyRecense(const TGUID &AGuidService) const;
    // Raises "Service non recensé %s" (the braced GUID) when there is none.
    TPtr<IProxyServiceInvocable> GetProxy(const TGUID &AGuidService) const;
    // Replaces a proxy registered under the GUID; an empty proxy removes the entry.
    void SetProxy(const TGUID &AGuidService, const TPtr<IProxyServiceInvocable> &AProxy);
    // Under the proxy's own GUID.
    void AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy);

    // The interface AGuidService of the proxy's service, or of the proxy itself when it
    // has none; false without a proxy or when that object does not answer it.
    bool TryGetServiceDeGuid(const TGUID &AGuidService, TPtr<IInterface> &AService) const;
    TPtr<IInterface> GetServiceDeGuid(const TGUID &AGuidService) const;
    template <class I> bool TryGetService(TPtr<I> &AService) const;
    template <class I> TPtr<I> GetService() const;

    // Every proxy sharing a client-type bit with ATypeDeClient, in registration order.
    QList<TPtr<IProxyServiceInvocable>> TableauProxies(uint32_t ATypeDeClient) const;

    // Runs one request that arrived from a peer: the proxy of the GUID ("Service non
    // recensé" otherwise), the method position checked against its description, then,
    // unless the method's own AutorisationsSpeciales carry 0x8000, the call runs inside a
    // context of the annex-data manager, told whether it succeeded. The authorisations
    // come from this side's description of the method, never from the sender:
    // AAutorisations is not trusted.
    QByteArray InvoquerService(const TGUID &AGuidService, int32_t AIndiceMethode,
                               const QByteArray &AParametres, const QByteArray &ADonneesAnnexes,
                               const TPtr<IInterface> &AContexteSerialisation,
                               uint32_t AAutorisations);

    TPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
    void SetGestionDonneesAnnexes(const TPtr<IGestionDonneesAnnexes> &AGestion) {
        FGestionDonneesAnnexes = AGestion;
    }

private:
    QHash<TGUID, TPtr<IProxyServiceInvocable>> FProxies;
    QList<TGUID> FOrdre;
    TPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

template <class I> bool TListeProxiesServicesInvocables::TryGetService(TPtr<I> &AService) const {
    TPtr<IInterface> i;
    if (!TryGetServiceDeGuid(I::IID, i)) {
        AService = nullptr;
        return false;
    }
    // The reference answers I::IID, so it is one.
    AService = TPtr<I>(static_cast<I *>(i.get()));
    return true;
}

template <class I> TPtr<I> TListeProxiesServicesInvocables::GetService() const {
    const TPtr<IInterface> i = GetServiceDeGuid(I::IID);
    return TPtr<I>(static_cast<I *>(i.get()));
}
