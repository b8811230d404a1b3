/*
 * Routes between in-process interlocutors and dispatches requests to the services they host. Once
 * active, an interlocutor publishes a service through which a peer can fetch its proxies;
 * ConnecterInterlocuteurs then makes two active ones exchange what they can reach, each storing
 * routes whose target is the other. Lookups by function bits walk those routes in the order they
 * were recorded. The hash of routes and the ordered list of identifiers describe the same set and
 * must change together. A separate manager, found through the extension registry, holds the
 * interlocutors that the rest of the program looks up by function.
 */
#include "core/services/Interlocuteur.h"

#include "core/crypto/FabriqueGuid.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(Interlocuteur, RS_CanalFerme, "Le canal de communication a été fermé.")
TAV_RESSOURCE(Interlocuteur, RS_CanalNonFerme,
              "Le canal de communication utilisé précédemment n'est pas encore fermé. Veuillez "
              "retenter de vous connecter ultérieurement.")
TAV_RESSOURCE(Interlocuteur, RS_InterlocuteurNonTrouve, "Interlocuteur non trouvé.")
TAV_RESSOURCE(Interlocuteur, RS_ServiceLocal,
              "Le service %s est servi ici : le proxy d'un correspondant ne peut pas le remplacer")

QString MessageCanalFerme() { return ChargerChaineRessourceTraduite(Interlocuteur_RS_CanalFerme); }

QString MessageInterlocuteurNonTrouve() {
    return ChargerChaineRessourceTraduite(Interlocuteur_RS_InterlocuteurNonTrouve);
}

// --- TInterlocuteur ---

TInterlocuteur::TInterlocuteur(uint32_t AFonctions)
    : TObjetInterfacable(true), FFonctions(AFonctions),
      FIdentifiant(TKvFactoryGUID::NouveauGUID()) {}

// Deactivating first empties the proxies while the object is still whole; it does nothing if the
// interlocutor is already inactive. Clearing the routes then drops the references to the
// correspondents, which two connected interlocutors hold on each other.
void TInterlocuteur::Destroy() {
    Activer(false);
    FRoutes.clear();
    FOrdreRoutes.clear();
    TObjetInterfacable::Destroy();
}

// Asking for the current state does nothing, so the service is not published twice. Routes are
// left untouched: deactivating does not disconnect.
void TInterlocuteur::Activer(bool AActif) {
    if (AActif == FActif) return;
    FActif = AActif;
    if (AActif) {
        Creer<TServiceGestionProxies>(&FListeProxies);
        return;
    }
    FGestionnaireInvocateurs.ViderListeProxies();
    FListeProxies.Vider();
    // Cleared along with the list, since this map also holds references to the peers' proxies.
    FProxiesCorrespondants.clear();
}

TPtr<IInvocateurMultiple<IInterface>> TInterlocuteur::Abonnes() {
    return GetInvocateur<IAbonneInterlocuteur>(FGestionnaireInvocateurs);
}

// The interlocutor has no subscriber field of its own: subscriptions go to the invoker that its
// invoker manager gives for IAbonneInterlocuteur.
void TInterlocuteur::AjouterAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) {
    Abonnes()->Abonner(TPtr<IInterface>(AAbonne.get()));
}

void TInterlocuteur::RetirerAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) {
    Abonnes()->Desabonner(TPtr<IInterface>(AAbonne.get()));
}

// Several identifiers can share one correspondent, so duplicates are dropped at first sight:
// routes X through B, Y through C and Z through B give B, C.
TypeInterlocuteurs TInterlocuteur::GetInterlocuteurs() {
    TypeInterlocuteurs r;
    for (const TGUID &id : FOrdreRoutes) {
        const TPtr<IInterlocuteur> &cible = FRoutes[id].Cible;
        if (!r.contains(cible)) r.append(cible);
    }
    return r;
}

TypeInfoInterlocuteursConnectes
TInterlocuteur::GetInfosInterlocuteursConnectes(const TPtr<IInterlocuteur> &AVia) {
    // The interlocutor itself comes first, with a null isolation identifier, so even without
    // routes it has one entry to announce.
    TypeInfoInterlocuteursConnectes r{{FIdentifiant, TPtr<IInterlocuteur>(Soi()), TGUID()}};
    for (const TGUID &id : FOrdreRoutes) {
        const TypeInfoInterlocuteurConnecte &route = FRoutes[id];
        // A correspondent is not told of destinations reached through itself, which would send it
        // back to its own routes.
        if (!AVia || !(route.Cible == AVia)) r.append(route);
    }
    return r;
}

void TInterlocuteur::AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                                    const TPtr<IInterlocuteur> &AVia,
                                                    bool AVerifierCanal) {
    for (const TypeInfoInterlocuteurConnecte &info : AInfos) {
        // A peer may list this interlocutor among its destinations; a route to oneself is never
        // recorded.
        if (info.Identifiant == FIdentifiant) continue;
        const auto route = FRoutes.constFind(info.Identifiant);
        if (route != FRoutes.cend()) {
            if (AVerifierCanal && !(route->Cible == AVia))
                throw EErreurRoutage(
                    ChargerChaineRessourceTraduite(Interlocuteur_RS_CanalNonFerme));
            // The first route recorded for an identifier wins; a later offer neither replaces it
            // nor adds a second entry to the order list.
            continue;
        }
        FRoutes.insert(info.Identifiant, {info.Identifiant, AVia, info.IdIsolation});
        FOrdreRoutes.append(info.Identifiant);
    }
}

void TInterlocuteur::SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                                      const TPtr<IInterlocuteur> &AVia) {
    for (const TypeInfoInterlocuteurConnecte &info : AInfos) {
        const auto route = FRoutes.find(info.Identifiant);
        // An identifier routed through another correspondent keeps its route, even if AVia lists
        // it too.
        if (route == FRoutes.end() || !(route->Cible == AVia)) continue;
        FRoutes.erase(route);
        FOrdreRoutes.removeOne(info.Identifiant);
    }
}

void TInterlocuteur::AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy) {
    if (!AProxy) return;
    const TGUID guid = AProxy->GetGuidService();
    // Tells a local proxy from a peer's. For a GUID no peer has sent, value() gives an empty
    // pointer, which differs from the listed proxy, so the call is refused. If the peer sent the
    // listed one, both are equal and replacement goes on. The test comes before any change, so a
    // refusal leaves the list, the map and the invokers as they were.
    if (FListeProxies.ProxyRecense(guid) &&
        !(FListeProxies.GetProxy(guid) == FProxiesCorrespondants.value(guid)))
        throw Exception(Format(ChargerChaineRessourceTraduite(Interlocuteur_RS_ServiceLocal),
                               guid.VersTexte()));
    FListeProxies.AjouterProxy(AProxy);
    FProxiesCorrespondants.insert(guid, AProxy);
    FGestionnaireInvocateurs.AjouterProxy(AProxy, 0);
}

QByteArray TInterlocuteur::InvoquerService(const TGUID &AGuidService, int32_t AIndiceMethode,
                                           const QByteArray &AParametres,
                                           const QByteArray &ADonneesAnnexes,
                                           const TPtr<IInterface> &AContexteSerialisation,
                                           uint32_t AAutorisations) {
    return FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes,
                                         AContexteSerialisation, AAutorisations);
}

// --- TServiceGestionProxies ---

QList<TPtr<IProxyServiceInvocable>>
TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient) {
    return ListeProxies()->TableauProxies(ATypeDeClient);
}

void TServiceGestionProxies::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceGestionProxies>();
    // Set on the method's description before the proxy is created from that same description.
    info->GetMethodeDeNom(QStringLiteral("RecupererProxies"))->AutorisationsSpeciales =
        AutorisationsRecupererProxies;
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(info, TypeClientEchangeProxies, false));
}

// --- Routines ---

void ConnecterInterlocuteurs(const TPtr<IInterlocuteur> &A, const TPtr<IInterlocuteur> &B) {
    if (!A || !B || !A->EstActif() || !B->EstActif()) return;
    // Suppose B already routes to C: A records B and C, both through B. The second call then
    // leaves these out, as they go through B, and B records only A. The exchange is a snapshot:
    // only A and B are updated, so interlocutors already connected to either learn nothing, and
    // routes gained later are not passed on.
    A->AjouterInterlocuteursConnectes(B->GetInfosInterlocuteursConnectes(A), B, false);
    B->AjouterInterlocuteursConnectes(A->GetInfosInterlocuteursConnectes(B), A, false);
}

void DeconnecterInterlocuteurs(const TPtr<IInterlocuteur> &A, const TPtr<IInterlocuteur> &B) {
    if (!A || !B) return;
    // No AVia filter is needed, because removal only touches routes whose target is the other
    // side. Activity is not tested, so interlocutors already deactivated can still be
    // disconnected.
    A->SupprimerInterlocuteursConnectes(B->GetInfosInterlocuteursConnectes(nullptr), B);
    B->SupprimerInterlocuteursConnectes(A->GetInfosInterlocuteursConnectes(nullptr), A);
}

// One common bit is enough: the mask FonctionsHotePosteUnique (2 + 8 + 32 = 42) accepts a
// correspondent that offers only 8. Only correspondents are examined, not AInterlocuteur itself.
TPtr<IInterlocuteur> ChercherInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur,
                                           uint32_t AMasque) {
    if (!AInterlocuteur) return {};
    for (const TPtr<IInterlocuteur> &i : AInterlocuteur->GetInterlocuteurs())
        if (i->GetFonctions() & AMasque) return i;
    return {};
}

TPtr<IInterlocuteur> TrouverInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur,
                                          uint32_t AMasque) {
    TPtr<IInterlocuteur> r = ChercherInterlocuteur(AInterlocuteur, AMasque);
    if (!r) throw Exception(MessageInterlocuteurNonTrouve());
    return r;
}

// --- TGestionnaireInterlocuteurs ---

TGestionnaireInterlocuteurs::TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}

void TGestionnaireInterlocuteurs::Destroy() {
    FInterlocuteurs.clear();
    TObjetInterfacable::Destroy();
}

// A null or already registered interlocutor is ignored; registration order decides which one a
// lookup returns.
void TGestionnaireInterlocuteurs::AjouterInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur) {
    if (AInterlocuteur && !FInterlocuteurs.contains(AInterlocuteur))
        FInterlocuteurs.append(AInterlocuteur);
}

TPtr<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(uint32_t AGenre) {
    for (const TPtr<IInterlocuteur> &i : FInterlocuteurs)
        if (i->GetFonctions() & AGenre) return i;
    // With only a data server registered (functions 1), asking for 2 finds nothing, then searches
    // again for 1 and returns it. The second search cannot fall back again, since 1 is not
    // FonctionHoteServices. The test is an equality, so a mask combining 2 with other bits gets no
    // fallback.
    return AGenre == FonctionHoteServices ? GetInterlocuteur(FonctionServeurDonnees)
                                          : TPtr<IInterlocuteur>();
}

void TGestionnaireInterlocuteurs::TerminerInterlocuteurs() {
    // The list is emptied before anything is deactivated: a lookup made meanwhile finds no
    // interlocutor, and changes to the field cannot disturb the loop. The local copy keeps them
    // all referenced until the loop ends.
    const TypeInterlocuteurs interlocuteurs = std::exchange(FInterlocuteurs, {});
    for (const TPtr<IInterlocuteur> &i : interlocuteurs) i->Activer(false);
}

TPtr<IInterlocuteur> ObtenirInterlocuteur(uint32_t AGenre) {
    TPtr<IGestionnaireInterlocuteurs> gestionnaire;
    if (!TryGetExtension(gestionnaire)) return {};
    return gestionnaire->GetInterlocuteur(AGenre);
}

void DeclarerInterlocuteurs() {
    EInterruptionAttenteReponse::DeclarerMetaInfoClasse();
    EErreurRoutage::DeclarerMetaInfoClasse();
    DeclarerInterfaceDecrite<IAbonneInterlocuteur>();
    DeclarerInterfaceDecrite<IServiceGestionProxies>();
}
