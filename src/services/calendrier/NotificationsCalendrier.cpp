/*
 * Reaches the listeners of a base through the invokers of its store and passes them period and
 * calendar changes. Each notifying function looks the invoker up again at the moment of the call,
 * while the hold class looks both up once and keeps them for its whole life. A base without a
 * store, or a store without an invoker manager, gives empty pointers, and the calls are then
 * skipped.
 */
#include "services/calendrier/NotificationsCalendrier.h"

#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

#include "core/services/InvocateurMultiple.h"

namespace {

template <class I> TPtr<IInvocateurMultiple<IInterface>> Invocateur(TBaseXi &ABase) {
    IBaseTrans *stockage = ABase.Stockage();
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return {};
    return GetInvocateur<I>(*stockage->GetGestionnaireInvocateurs());
}

template <class I> TPtr<I> Diffuseur(TBaseXi &ABase) {
    const auto invocateur = Invocateur<I>(ABase);
    return InterfaceInvocateur<I>(invocateur.get());
}

} // namespace

void NotifierApresModificationPeriodes(TBaseXi &ABase) {
    if (const auto n = Diffuseur<INotifieurCSCache>(ABase)) n->ApresModificationPeriodes();
}

void NotifierApresChamboulementBase(TBaseXi &ABase) {
    if (const auto n = Diffuseur<INotifieurCSCache>(ABase)) n->ApresChamboulementBase();
}

void NotifierModificationCalendrier(TBaseXi &ABase, uint32_t ACalendrier,
                                    TypeNotifieurDiffusionModificationCalendrier AOperation) {
    if (const auto n = Diffuseur<INotificationCSModificationCalendrier>(ABase))
        n->ModificationCalendrier(ACalendrier, AOperation);
}

void NotifierModificationCalendriers(TBaseXi &ABase, std::span<const uint32_t> ACalendriers,
                                     TypeNotifieurDiffusionModificationCalendrier AOperation) {
    if (ACalendriers.empty()) return;
    if (const auto n = Diffuseur<INotificationCSModificationCalendrier>(ABase))
        n->ModificationCalendriers(ACalendriers, AOperation);
}

TInhibitionNotificationsCalendrier::TInhibitionNotificationsCalendrier(TBaseXi &ABase)
    : FCache(Invocateur<INotifieurCSCache>(ABase)),
      FCalendrier(Invocateur<INotificationCSModificationCalendrier>(ABase)) {
    if (FCache) FCache->Suspendre();
    if (FCalendrier) FCalendrier->Suspendre();
}

// Resumes exactly the invokers that the constructor suspended, since it uses the kept pointers and
// not a new lookup. The two counters therefore stay balanced even if the store's manager changes
// in between.
TInhibitionNotificationsCalendrier::~TInhibitionNotificationsCalendrier() {
    if (FCache) FCache->Reprendre();
    if (FCalendrier) FCalendrier->Reprendre();
}
