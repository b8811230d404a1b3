/*
 * Ties a subscriber to the users base's change signals: the constructor makes it and subscribes
 * it, the destructor withdraws it through the invoker kept meanwhile.
 */
#include "users/ouverture/GestionEvenementsBaseUtilisateurs.h"

#include "users/base/BaseXiUTI.h"

#include "core/services/GestionnaireInvocateursMultiplesCS.h"

namespace {

// Subscribing and unsubscribing both go through this one cast, so the invoker is handed the same
// interface each time.
TPtr<IInterface> CommeNotifieur(const TPtr<TAbonneTousEvenementsBaseUtilisateurs> &AAbonne) {
    return TPtr<IInterface>(static_cast<INotifieurCSModificationsBaseUTI *>(AAbonne.get()));
}

} // namespace

TGestionEvenementsBaseUtilisateurs::TGestionEvenementsBaseUtilisateurs(
    const TPtr<IGestionNetBaseUtilisateurs> &AAcces,
    const TPtr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> &AInstanciateur) {
    if (AInstanciateur) FAbonne = AInstanciateur->CreerAbonne();
    TBaseXiUTI *base = AAcces ? AAcces->GetBaseUtilisateurs() : nullptr;
    // FInvocateur stays nil here, so the destructor has nothing to withdraw.
    if (!FAbonne || !base) return;
    FInvocateur = GetInvocateur<INotifieurCSModificationsBaseUTI>(base->GestionnaireInvocateurs());
    FInvocateur->Abonner(CommeNotifieur(FAbonne));
}

TGestionEvenementsBaseUtilisateurs::~TGestionEvenementsBaseUtilisateurs() {
    if (FInvocateur) FInvocateur->Desabonner(CommeNotifieur(FAbonne));
}
