#include "core/services/ListeProxiesServicesInvocables.h"

#include "core/services/InfoServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

namespace {
// The call runs without an annex-data context.
constexpr uint32_t SansContexteDonneesAnnexes = 0x8000;
} // namespace

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() = default;

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

void TListeProxiesServicesInvocables::Vider() {
    // Releasing a proxy may release its service, whose code may look at this list.
    const QHash<TGUID, TPtr<IProxyServiceInvocable>> proxies = std::exchange(FProxies, {});
    FOrdre.clear();
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID &AGuidService) const {
    return FProxies.contains(AGuidService);
}

TPtr<IProxyServiceInvocable>
TListeProxiesServicesInvocables::GetProxy(const TGUID &AGuidService) const {
    const TPtr<IProxyServiceInvocable> p = FProxies.value(AGuidService);
    if (!p)
        throw EProxyNonRecense_GraveNePasIgnorer(
            Format(ChargerChaineRessourceTraduite(ProxyServiceInvocable_RS_ProxyIntrouvable_S),
                   AGuidService.VersTexte()));
    return p;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID &AGuidService,
                                               const TPtr<IProxyServiceInvocable> &AProxy) {
    if (!AProxy) {
        const TPtr<IProxyServiceInvocable> ancien = FProxies.take(AGuidService);
        FOrdre.removeOne(AGuidService);
        return;
    }
    if (!FProxies.contains(AGuidService)) FOrdre.append(AGuidService);
    const TPtr<IProxyServiceInvocable> ancien = std::exchange(FProxies[AGuidService], AProxy);
}

void TListeProxiesServicesInvocables::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy) {
    if (AProxy) SetProxy(AProxy->GetGuidService(), AProxy);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID &AGuidService,
                                                          TPtr<IInterface> &AService) const {
    AService = nullptr;
    const TPtr<IProxyServiceInvocable> p = FProxies.value(AGuidService);
    if (!p) return false;
    TPtr<IInterface> objet = p->GetService();
    if (!objet) objet = TPtr<IInterface>(p.get());
    return objet->QueryInterface(AGuidService, AService.AdresseSortie()) == S_OK;
}

TPtr<IInterface>
TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID &AGuidService) const {
    TPtr<IInterface> r;
    if (!TryGetServiceDeGuid(AGuidService, r))
        throw EProxyNonRecense_GraveNePasIgnorer(
            Format(ChargerChaineRessourceTraduite(ProxyServiceInvocable_RS_ProxyIntrouvable_S),
                   AGuidService.VersTexte()));
    return r;
}

QList<TPtr<IProxyServiceInvocable>>
TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) const {
    QList<TPtr<IProxyServiceInvocable>> r;
    for (const TGUID &guid : FOrdre) {
        const TPtr<IProxyServiceInvocable> &p = FProxies[guid];
        if (p->GetTypeDeClient() & ATypeDeClient) r.append(p);
    }
    return r;
}

QByteArray TListeProxiesServicesInvocables::InvoquerService(
    const TGUID &AGuidService, int32_t AIndiceMethode, const QByteArray &AParametres,
    const QByteArray &ADonneesAnnexes, const TPtr<IInterface> &AContexteSerialisation, uint32_t) {
    const TPtr<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    // A proxy without description has no method of its own to look up; its calls take
    // the rights-context step.
    uint32_t autorisations = 0;
    if (const TPtr<IAvecInfoServiceInvocable> avecInfo =
            Interroger<IAvecInfoServiceInvocable>(proxy))
        autorisations = uint32_t(
            MethodeServiceVerifiee(avecInfo->GetInfoServiceInvocable().get(), AIndiceMethode)
                ->AutorisationsSpeciales);
    const TPtr<IGestionDonneesAnnexes> gestion =
        (autorisations & SansContexteDonneesAnnexes) ? nullptr : FGestionDonneesAnnexes;
    if (!gestion) return proxy->Invoquer(AIndiceMethode, AContexteSerialisation, AParametres);
    const TPtr<IInterface> contexte =
        gestion->OuvrirContexteDonneesAnnexes(ADonneesAnnexes, autorisations);
    QByteArray reponse;
    try {
        reponse = proxy->Invoquer(AIndiceMethode, AContexteSerialisation, AParametres);
    } catch (...) {
        gestion->FermerContexteDonneesAnnexes(contexte, false);
        throw;
    }
    gestion->FermerContexteDonneesAnnexes(contexte, true);
    return reponse;
}
