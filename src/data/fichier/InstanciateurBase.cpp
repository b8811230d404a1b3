/*
 * Keeps at most one base current and connects the proxy lists of bases to the application's
 * manager of invokers. SetBaseCourante registers a base's own list, while PublierProxies
 * subscribes those proxies to the list the manager keeps for the base's services. RetirerBase
 * undoes both, relying on the published list that PublierProxies stored in the base. The manager
 * may be null, and the steps that need it are then skipped.
 */
#include "data/fichier/InstanciateurBase.h"

#include "data/fichier/ContexteSerialisation.h"

#include "data/net/NetBase.h"
#include "data/net/SessionDeTravail.h"

#include "core/services/Interlocuteur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(InstanciateurBase, RS_DejaUneBasePubliee, "Impossible de publier deux bases")

TCustomInstanciateurBase::TCustomInstanciateurBase(const TPtr<IInterface> &AMemoJetonLogin,
                                                   const TPtr<IInterface> &AInterface1,
                                                   const TPtr<IInterface> &AInterface2)
    : TObjetInterfacable(true), FMemoJetonLogin(AMemoJetonLogin), FInterface1(AInterface1),
      FInterface2(AInterface2) {}

void TCustomInstanciateurBase::Destroy() {
    FBaseCourante = nullptr;
    FMemoJetonLogin = TPtr<IInterface>();
    FInterface1 = TPtr<IInterface>();
    FInterface2 = TPtr<IInterface>();
    TObjetInterfacable::Destroy();
}

void TCustomInstanciateurBase::SetBaseCourante(TNetBase *ABase, bool APublier) {
    if (ABase == FBaseCourante) return;
    // A direct change from one base to another is refused, so past this point a call either
    // publishes a base or withdraws one. To go from A to B, pass nullptr first, then B.
    if (ABase && FBaseCourante)
        throw Exception(ChargerChaineRessourceTraduite(InstanciateurBase_RS_DejaUneBasePubliee));
    if (APublier) {
        IGestionnaireInvocateursBases *gestionnaire = GetGestionnaireInvocateurs();
        if (gestionnaire && FBaseCourante && FBaseCourante->ListeProxies()) {
            FBaseCourante->ActiverProxies(false);
            gestionnaire->RetirerListeProxies(FBaseCourante->ListeProxies());
        }
        if (gestionnaire && ABase && ABase->ListeProxies()) {
            ABase->ActiverProxies(true, ABase->ContexteSerialisation());
            gestionnaire->EnregistrerListeProxies(ABase->ListeProxies());
        }
    }
    // The published marks follow the current base even when APublier is false; only the work on
    // the proxy lists depends on it.
    if (FBaseCourante) FBaseCourante->SetPubliee(false);
    if (ABase) ABase->SetPubliee(true);
    FBaseCourante = ABase;
}

TPtr<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(TNetBase *ABase) {
    return TPtr<IContexteSerialisation>(
        Creer<TContexteSerialisationNetBase>(FMemoJetonLogin, ABase).get());
}

TPtr<ISessionDeTravail> TCustomInstanciateurBase::CreerSessionDeTravail(TNetBase *ABase) {
    return TPtr<ISessionDeTravail>(Creer<TNetSessionDeTravail>(ABase).get());
}

void TCustomInstanciateurBase::ActiverBase(TNetBase *ABase) {
    // Uses the base's ContexteProxies, where publication uses its ContexteSerialisation.
    if (ABase && ABase->ListeProxies()) ABase->ActiverProxies(true, ABase->ContexteProxies());
}

void TCustomInstanciateurBase::PublierProxies(TNetBase *ABase) {
    if (!ABase || ABase->ModePublication() != 0) return;
    IGestionnaireInvocateursBases *gestionnaire = GetGestionnaireInvocateurs();
    if (!gestionnaire) return;
    TListeProxiesServicesInvocables *liste = gestionnaire->ListeProxiesServices(ABase);
    if (!liste || liste == ABase->ListeProxies()) return;
    // A base read again has new services: its earlier subscription goes first, so that no
    // proxy is subscribed twice and none of a freed service stays.
    if (TListeProxiesServicesInvocables *ancienne = ABase->ListeProxiesPubliee()) {
        if (ABase->ListeProxies()) gestionnaire->DesabonnerProxies(ancienne, ABase->ListeProxies());
        // When the manager gives the same list again it is not switched off, since it is switched
        // on with the current context just below.
        if (ancienne != liste) gestionnaire->ActiverListeProxies(ancienne, false, {});
    }
    gestionnaire->ActiverListeProxies(liste, true, ABase->ContexteSerialisation());
    if (ABase->ListeProxies()) gestionnaire->AbonnerProxies(liste, ABase->ListeProxies());
    // Remembered in the base so that the next publication or RetirerBase can undo this one.
    ABase->SetListeProxiesPubliee(liste);
}

void TCustomInstanciateurBase::RetirerBase(TNetBase *ABase) {
    if (!ABase) return;
    // Withdrawn with APublier true, so that the base's list also leaves the manager.
    if (ABase == FBaseCourante) SetBaseCourante(nullptr, true);
    if (TListeProxiesServicesInvocables *publiee = ABase->ListeProxiesPubliee()) {
        if (IGestionnaireInvocateursBases *gestionnaire = GetGestionnaireInvocateurs()) {
            if (ABase->ListeProxies())
                gestionnaire->DesabonnerProxies(publiee, ABase->ListeProxies());
            gestionnaire->ActiverListeProxies(publiee, false, {});
        }
        // Cleared even without a manager, so the base keeps no pointer to a list it has left.
        ABase->SetListeProxiesPubliee(nullptr);
    }
    // Comes last because the steps above still use the base's own proxy list.
    ABase->SetProprietaireProxies(nullptr);
}

void TCustomInstanciateurBase::LibererServices(TNetBase *ABase) {
    if (ABase && ABase->Interlocuteur()) ABase->Interlocuteur()->Activer(false);
}

void TCustomInstanciateurBase::CreerServices(TNetBase *ABase) {
    if (ABase && ABase->Interlocuteur()) ABase->Interlocuteur()->Activer(true);
}
