/*
 * Finds the base's multi-cast invoker for cache notifications, so publishers and subscribers meet
 * on the same object.
 */
#include "calc/contrats/NotifieurCSCache.h"

#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

TPtr<IInvocateurMultiple<IInterface>> GetInvocateurNotifieurCSCache(TBaseXi &ABase) {
    IBaseTrans *stockage = ABase.Stockage();
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return {};
    return GetInvocateur<INotifieurCSCache>(*stockage->GetGestionnaireInvocateurs());
}

TPtr<INotifieurCSCache> DiffuseurNotifieurCSCache(TBaseXi &ABase) {
    // Null for a base without a store; InterfaceInvocateur then gives the nil answer.
    const TPtr<IInvocateurMultiple<IInterface>> invocateur = GetInvocateurNotifieurCSCache(ABase);
    return InterfaceInvocateur<INotifieurCSCache>(invocateur.get());
}
