#pragma once

#include "core/services/ProxyServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QList>

#include <cstring>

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
    // The same as QueryInterface gives it: a counted pointer of the interface AGuidService
    // into *AService, left empty on false.
    bool TryGetServiceDeGuid(const TGUID &AGuidService, void **AService) const;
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

    // Raises "Service non recensé %s" for AGuidService.
    [[noreturn]] static void LeverNonRecense(const TGUID &AGuidService);

    TPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
    void SetGestionDonneesAnnexes(const TPtr<IGestionDonneesAnnexes> &AGestion) {
        FGestionDonneesAnnexes = AGestion;
    }

private:
    // One registered proxy and what its GUID last resolved to. Look-ups are hot (every
    // service reaches the others by GUID at each call), so the interface is kept beside the
    // proxy instead of asking the proxy's object again. A proxy's service may change while
    // it is listed: the resolution stands only while the proxy still answers the service it
    // was made from, which the entry holds, so that address cannot pass to another object
    // meanwhile. A replaced or removed proxy takes its entry with it.
    struct TEntreeProxy {
        TPtr<IProxyServiceInvocable> Proxy;
        // The proxy as the common proxy class, whose service is read in place; empty for
        // another implementation, asked through the interface.
        TProxyServiceInvocable *Classe;
        mutable TPtr<IInterface> Interface; // empty until resolved
        mutable TPtr<IInterface> Service;   // the proxy's service then; empty for the proxy itself
    };

    // The key of the hot look-up: hashed in line from the GUID's two halves (its bits are
    // random already), compared as two words.
    struct TCleGuid {
        uint64_t Haut;
        uint64_t Bas;
        TCleGuid(const TGUID &AGuid) { // NOLINT(google-explicit-constructor)
            static_assert(sizeof(TGUID) == 2 * sizeof(uint64_t));
            std::memcpy(&Haut, &AGuid, sizeof Haut);
            std::memcpy(&Bas, reinterpret_cast<const char *>(&AGuid) + sizeof Haut, sizeof Bas);
        }
        friend bool operator==(const TCleGuid &A, const TCleGuid &B) {
            return A.Haut == B.Haut && A.Bas == B.Bas;
        }
        friend size_t qHash(const TCleGuid &ACle, size_t AGraine) noexcept {
            uint64_t h = ACle.Haut ^ (ACle.Bas * 0x9E3779B97F4A7C15ull) ^ AGraine;
            h ^= h >> 31;
            h *= 0xBF58476D1CE4E5B9ull;
            return size_t(h ^ (h >> 29));
        }
    };

    QHash<TCleGuid, TEntreeProxy> FProxies;
    QList<TGUID> FOrdre;
    TPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

// The out value answers I::IID, so it is an I.
template <class I> bool TListeProxiesServicesInvocables::TryGetService(TPtr<I> &AService) const {
    return TryGetServiceDeGuid(I::IID, AService.AdresseSortie());
}

template <class I> TPtr<I> TListeProxiesServicesInvocables::GetService() const {
    TPtr<I> r;
    if (!TryGetServiceDeGuid(I::IID, r.AdresseSortie())) LeverNonRecense(I::IID);
    return r;
}
