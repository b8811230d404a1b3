/*
 * Brackets a long treatment with start and end broadcasts to the base's listeners.
 */
#include "calc/contrats/NotifieurTraitementLong.h"

#include "core/services/InvocateurMultiple.h"
#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

namespace {

TPtr<INotifieurCSTraitementLong> Diffuseur(TBaseXi &ABase) {
    IBaseTrans *stockage = ABase.Stockage();
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return {};
    const auto invocateur =
        GetInvocateur<INotifieurCSTraitementLong>(*stockage->GetGestionnaireInvocateurs());
    return InterfaceInvocateur<INotifieurCSTraitementLong>(invocateur.get());
}

} // namespace

TTraitementLong::TTraitementLong(TBaseXi &ABase, const QString &ATitre) : FBase(ABase) {
    if (const auto n = Diffuseur(FBase)) n->DebutTraitementLong(ATitre);
}

TTraitementLong::~TTraitementLong() {
    // The broadcaster is looked up again rather than kept from the start, so FBase must outlive
    // this object; a base without a store is passed over silently.
    if (const auto n = Diffuseur(FBase)) n->FinTraitementLong();
}
