/*
 * Keeps the proxies of invocable services by service GUID, resolves a GUID to the service's
 * interface and relays serialised calls to the proxy. FProxies holds the entries and FOrdre their
 * order of registration; both must contain the same GUIDs. Each entry also remembers its last
 * resolution, which even const lookups refresh when the service in place has changed. A relayed
 * call can be wrapped in an annex-data context, opened before it and closed after it.
 */
#include "core/services/ListeProxiesServicesInvocables.h"

#include "core/services/InfoServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

namespace {
// The call runs without an annex-data context.
constexpr uint32_t SansContexteDonneesAnnexes = 0x8000;
} // namespace

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() = default;

// Goes through Vider so that code run by the releases finds an empty list whose members still
// exist.
TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

void TListeProxiesServicesInvocables::Vider() {
    // Releasing a proxy may release its service, whose code may look at this list.
    const QHash<TCleGuid, TEntreeProxy> proxies = std::exchange(FProxies, {});
    // Done before the entries held by the local are destroyed on return, so code run by their
    // release sees both containers empty.
    FOrdre.clear();
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID &AGuidService) const {
    return FProxies.contains(AGuidService);
}

// Does not return: GetProxy dereferences its iterator right after the test that calls this.
void TListeProxiesServicesInvocables::LeverNonRecense(const TGUID &AGuidService) {
    throw EProxyNonRecense_GraveNePasIgnorer(
        Format(ChargerChaineRessourceTraduite(ProxyServiceInvocable_RS_ProxyIntrouvable_S),
               AGuidService.VersTexte()));
}

TPtr<IProxyServiceInvocable>
TListeProxiesServicesInvocables::GetProxy(const TGUID &AGuidService) const {
    const auto it = FProxies.constFind(AGuidService);
    if (it == FProxies.cend()) LeverNonRecense(AGuidService);
    return it->Proxy;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID &AGuidService,
                                               const TPtr<IProxyServiceInvocable> &AProxy) {
    // The old entry, with what it resolved to, goes last: its release may run code that
    // looks at this list.
    if (!AProxy) {
        // For an unknown GUID this gives an empty entry, and the removal has no effect.
        const TEntreeProxy ancienne = FProxies.take(AGuidService);
        FOrdre.removeOne(AGuidService);
        return;
    }
    // Tested before operator[] below creates the key. A replaced proxy keeps its place: with A, B,
    // C registered, setting A again leaves it first, while removing and adding it puts it last.
    if (!FProxies.contains(AGuidService)) FOrdre.append(AGuidService);
    // The new entry starts with no resolution, so the next lookup queries the new proxy. Classe is
    // null for a proxy of another class, whose service is then asked for through GetService.
    const TEntreeProxy ancienne = std::exchange(
        FProxies[AGuidService],
        TEntreeProxy{AProxy, dynamic_cast<TProxyServiceInvocable *>(AProxy.get()), {}, {}});
}

// A proxy already registered for the same service GUID is replaced; an empty one is ignored.
void TListeProxiesServicesInvocables::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy) {
    if (AProxy) SetProxy(AProxy->GetGuidService(), AProxy);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID &AGuidService,
                                                          void **AService) const {
    *AService = nullptr;
    const auto it = FProxies.constFind(AGuidService);
    if (it == FProxies.cend()) return false;
    const TEntreeProxy &e = *it;
    // Holds what GetService returned, so that courant stays valid to the end of the function.
    TPtr<IInterface> tenu;
    IInterface *const courant =
        e.Classe ? e.Classe->ServiceEnPlace() : (tenu = e.Proxy->GetService()).get();
    // Resolves again on the first lookup, after a failed one, or when the service in place has
    // changed. With no service in place, the proxy itself is queried and Service stays empty;
    // later lookups reuse that interface until a service appears.
    if (!e.Interface || e.Service.get() != courant) {
        TPtr<IInterface> service(courant);
        IInterface *objet = courant ? courant : e.Proxy.get();
        TPtr<IInterface> interface;
        const bool trouve = objet->QueryInterface(AGuidService, interface.AdresseSortie()) == S_OK;
        // A failure stores no service, so the entry keeps nothing alive for it.
        if (!trouve) service = nullptr;
        // The earlier resolution goes with the locals, once the entry is no longer used:
        // its release may run code that looks at this list.
        std::swap(e.Interface, interface);
        std::swap(e.Service, service);
        if (!trouve) return false;
    }
    // The caller receives a count of its own, apart from the one the entry keeps.
    e.Interface->_AddRef();
    *AService = e.Interface.get();
    return true;
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID &AGuidService,
                                                          TPtr<IInterface> &AService) const {
    return TryGetServiceDeGuid(AGuidService, AService.AdresseSortie());
}

TPtr<IInterface>
TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID &AGuidService) const {
    TPtr<IInterface> r;
    // The same exception covers an unregistered GUID and a service that lacks the interface.
    if (!TryGetServiceDeGuid(AGuidService, r)) LeverNonRecense(AGuidService);
    return r;
}

QList<TPtr<IProxyServiceInvocable>>
TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) const {
    QList<TPtr<IProxyServiceInvocable>> r;
    for (const TGUID &guid : FOrdre) {
        const TPtr<IProxyServiceInvocable> &p = FProxies[guid].Proxy;
        // One common bit is enough: a mask of 6 keeps a proxy of type 2 but not one of type 1, and
        // a mask of 0 keeps none.
        if (p->GetTypeDeClient() & ATypeDeClient) r.append(p);
    }
    return r;
}

QByteArray TListeProxiesServicesInvocables::InvoquerService(
    const TGUID &AGuidService, int32_t AIndiceMethode, const QByteArray &AParametres,
    const QByteArray &ADonneesAnnexes, const TPtr<IInterface> &AContexteSerialisation, uint32_t) {
    // A counted copy, so the proxy outlives the call even if the call removes it from the list.
    const TPtr<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    // A proxy without description has no method of its own to look up; its calls take
    // the rights-context step.
    uint32_t autorisations = 0;
    if (const TPtr<IAvecInfoServiceInvocable> avecInfo =
            Interroger<IAvecInfoServiceInvocable>(proxy))
        autorisations = uint32_t(
            MethodeServiceVerifiee(avecInfo->GetInfoServiceInvocable().get(), AIndiceMethode)
                ->AutorisationsSpeciales);
    // Also a counted copy: the object that opens the context is the one that closes it, even if
    // the field changes during the call. Autorisations of 0x8001 contain the 0x8000 bit and give
    // no context.
    const TPtr<IGestionDonneesAnnexes> gestion =
        (autorisations & SansContexteDonneesAnnexes) ? nullptr : FGestionDonneesAnnexes;
    if (!gestion) return proxy->Invoquer(AIndiceMethode, AContexteSerialisation, AParametres);
    // Opened outside the try: if opening raises, there is no context to close.
    const TPtr<IInterface> contexte =
        gestion->OuvrirContexteDonneesAnnexes(ADonneesAnnexes, autorisations);
    QByteArray reponse;
    try {
        reponse = proxy->Invoquer(AIndiceMethode, AContexteSerialisation, AParametres);
    } catch (...) {
        gestion->FermerContexteDonneesAnnexes(contexte, false);
        throw;
    }
    // Outside the try as well, so an exception raised by this closing does not lead to a second
    // one with false.
    gestion->FermerContexteDonneesAnnexes(contexte, true);
    return reponse;
}
