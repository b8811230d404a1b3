/*
 * Delivers a table's change notices to that table's callbacks, then to the subscribers of every
 * event, and carries the base's own events on a separate list. FTables maps a table's address to
 * its invoker, and FMasqueTables condenses those keys into 64 bits, so dropping a key calls for a
 * rebuild of the mask. A key is a bare address: a table must be forgotten through OublierTable
 * before it goes, or a later one at the same address would inherit its listeners.
 */
#include "data/publication/PublisherBaseXi.h"

#include "data/tables/coeur/CustomXi.h"

// Articles must hold packed records in the order of Numeros: with Numeros {4, 9} and a Taille of
// 48, number 9 is at offset 48. A number listed twice gives its first record.
const void *TypeOperationXi::ArticleDe(uint32_t ANumero) const {
    if (!Articles || !Table) return nullptr;
    const qsizetype i = Numeros.indexOf(ANumero);
    if (i < 0) return nullptr;
    return static_cast<const char *>(Articles) + i * qsizetype(Table->Description()->Taille);
}

TPublisherBaseXi::TPublisherBaseXi()
    : FEvenementsBase(
          Creer<TObjInvocateurMultiplePtrMethode<TypeEvenementBase>>(false, nullptr, false)) {}

void TPublisherBaseXi::Destroy() {
    FTables.clear();
    FMasqueTables = 0;
    FEvenementsBase = nullptr;
    TPublisherParametresBase::Destroy();
}

bool TPublisherBaseXi::AbonnerTable(const TypeCallbackNotificationXi &ACallback,
                                    const TCustomXi &ATable) {
    if (!ACallback) return false;
    TInvocateurXi &invocateur = FTables[&ATable];
    // The insertion above leaves a null entry for a new table, which the next test fills.
    FMasqueTables |= BitTable(&ATable);
    if (!invocateur)
        invocateur =
            Creer<TObjInvocateurMultiplePtrMethode<TypeNotificationXi>>(false, nullptr, false);
    return invocateur->Abonner(ACallback);
}

bool TPublisherBaseXi::DesabonnerTable(const TypeCallbackNotificationXi &ACallback,
                                       const TCustomXi &ATable) {
    const auto it = FTables.find(&ATable);
    if (it == FTables.end()) return false;
    const bool retire = it.value()->Desabonner(ACallback);
    if (it.value()->NombreAbonnes() == 0) {
        FTables.erase(it);
        RecalculerMasqueTables();
    }
    return retire;
}

void TPublisherBaseXi::OublierTable(const TCustomXi &ATable) {
    if (FTables.remove(&ATable)) RecalculerMasqueTables();
}

// Tables can share a bit, so a departing table's bit cannot simply be cleared.
void TPublisherBaseXi::RecalculerMasqueTables() {
    FMasqueTables = 0;
    for (auto it = FTables.cbegin(); it != FTables.cend(); ++it)
        FMasqueTables |= BitTable(it.key());
}

int32_t TPublisherBaseXi::NombreAbonnesTable(const TCustomXi &ATable) const {
    const TInvocateurXi invocateur = FTables.value(&ATable);
    return invocateur ? invocateur->NombreAbonnes() : 0;
}

bool TPublisherBaseXi::AEcouteurs(const TCustomXi &ATable) const {
    return FSuspension == 0 &&
           (((FMasqueTables & BitTable(&ATable)) != 0 && FTables.contains(&ATable)) ||
            AAbonnesATout());
}

void TPublisherBaseXi::Notifier(TCustomXi &ATable, TypeOperation AOperation,
                                const TCardinalDynArray &ANumeros, const void *ARecords) {
    if (FSuspension > 0) return;
    // Keeps the publisher alive if a listener releases the last other reference during delivery.
    const TPtr<IInterface> garde(CommeInterface());
    const TypeOperationXi notification{AOperation, ANumeros, &ATable, ARecords};
    // Held by value: a listener may unsubscribe and drop the list.
    if (const TInvocateurXi invocateur = FTables.value(&ATable))
        invocateur->Invocateur()(notification);
    if (AAbonnesATout()) {
        // The argument points to a local, so subscribers may use it only during the call.
        DiffuserATout(CheminApi(ATable.NomClasse(), AOperation), &notification);
    }
}

bool TPublisherBaseXi::AbonnerEvenementsBase(const TypeCallbackEvenementBase &AHandler) {
    return AHandler && FEvenementsBase && FEvenementsBase->Abonner(AHandler);
}

bool TPublisherBaseXi::DesabonnerEvenementsBase(const TypeCallbackEvenementBase &AHandler) {
    return FEvenementsBase && FEvenementsBase->Desabonner(AHandler);
}

void TPublisherBaseXi::NotifierEvenementBase(TypeEvenementNetBase AEvenement) {
    const TPtr<IInterface> garde(CommeInterface());
    // The local copy keeps the list alive should a handler trigger Destroy.
    if (const auto invocateur = FEvenementsBase) invocateur->Invocateur()(AEvenement);
}
