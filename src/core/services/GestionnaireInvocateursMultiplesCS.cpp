/*
 * Links communication proxies to the local invokers of their interfaces, in either direction. Lier
 * finds the invoker from the proxy's description, then either makes it the proxy's service or
 * subscribes the proxy to it; Delier works out from the proxy's state which of the two to undo.
 * The manager's own proxies go through AjouterProxy and ViderListeProxies, while AbonnerProxies
 * and DesabonnerProxies apply the same links to the proxies of another manager.
 */
#include "core/services/GestionnaireInvocateursMultiplesCS.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(GestionnaireInvocateursMultiplesCS, RS_ProxySansDescription,
              "Le proxy du service %s n'a pas de description")

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS() = default;

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
    try {
        ViderListeProxies();
    } catch (...) {
        // A destructor cannot report; the list empties itself.
    }
}

// A proxy that does not expose a description and one that exposes an empty description end in the
// same exception, which names the service by its GUID since no other name is at hand.
TPtr<IInvocateurMultiple<IInterface>>
TGestionnaireInvocateursMultiplesCS::InvocateurDe(const TPtr<IProxyServiceInvocable> &AProxy) {
    const TPtr<IAvecInfoServiceInvocable> avecInfo = Interroger<IAvecInfoServiceInvocable>(AProxy);
    const TPtr<IInfoServiceInvocable> description =
        avecInfo ? avecInfo->GetInfoServiceInvocable() : TPtr<IInfoServiceInvocable>();
    if (!description)
        throw Exception(Format(ChargerChaineRessourceTraduite(
                                   GestionnaireInvocateursMultiplesCS_RS_ProxySansDescription),
                               AProxy->GetGuidService().VersTexte()));
    return InvocateurMultipleDe<IInterface>(GetInvocateurDeInfo(description));
}

void TGestionnaireInvocateursMultiplesCS::Lier(const TPtr<IProxyServiceInvocable> &AProxy,
                                               uint8_t AAssoc) {
    // Leaves before the invoker is looked up, so a proxy added without a link needs no
    // description.
    if (AAssoc > 1) return;
    const TPtr<IInvocateurMultiple<IInterface>> invocateur = InvocateurDe(AProxy);
    if (AAssoc == 0) {
        AProxy->SetService(invocateur->Invocateur());
        return;
    }
    TPtr<IInterface> interface;
    // The subscriber is the proxy seen through the service's own interface; a proxy that does not
    // answer that GUID is not subscribed.
    if (AProxy->QueryInterface(AProxy->GetGuidService(), interface.AdresseSortie()) == S_OK)
        invocateur->Abonner(interface);
}

// The association is not stored: a service that is set is taken as association 0 and cleared, and
// without one the proxy is unsubscribed.
void TGestionnaireInvocateursMultiplesCS::Delier(const TPtr<IProxyServiceInvocable> &AProxy) {
    if (AProxy->GetService()) {
        AProxy->SetService(nullptr);
        return;
    }
    TPtr<IInterface> interface;
    // Asks for the same interface as Lier did, so that the invoker is given the reference it
    // subscribed.
    if (AProxy->QueryInterface(AProxy->GetGuidService(), interface.AdresseSortie()) == S_OK)
        InvocateurDe(AProxy)->Desabonner(interface);
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy,
                                                       uint8_t AAssoc) {
    FListeProxies.AjouterProxy(AProxy);
    Lier(AProxy, AAssoc);
}

QList<TPtr<IProxyServiceInvocable>>
TGestionnaireInvocateursMultiplesCS::TableauProxies(uint32_t ATypeDeClient) const {
    return FListeProxies.TableauProxies(ATypeDeClient);
}

QByteArray TGestionnaireInvocateursMultiplesCS::InvoquerService(
    const TGUID &AGuidService, int32_t AIndiceMethode, const QByteArray &AParametres,
    const QByteArray &ADonneesAnnexes, const TPtr<IInterface> &AContexteSerialisation,
    uint32_t AAutorisations) {
    return FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes,
                                         AContexteSerialisation, AAutorisations);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
    // Unlinking needs the registered proxies, so it comes before the list is emptied.
    for (const TPtr<IProxyServiceInvocable> &p : FListeProxies.TableauProxies(TousTypesClients))
        Delier(p);
    FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(
    TGestionnaireInvocateursMultiplesCS &AGestInvocateursCS, uint8_t AAssoc) {
    // The proxies come from the other manager, but Lier uses the invokers of this one.
    for (const TPtr<IProxyServiceInvocable> &p :
         AGestInvocateursCS.TableauProxies(TousTypesClients))
        Lier(p, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(
    TGestionnaireInvocateursMultiplesCS &AGestInvocateursCS) {
    for (const TPtr<IProxyServiceInvocable> &p :
         AGestInvocateursCS.TableauProxies(TousTypesClients))
        Delier(p);
}
