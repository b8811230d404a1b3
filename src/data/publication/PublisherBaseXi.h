#pragma once

#include "data/publication/EvenementBase.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherParametresBase.h"
#include "data/tables/coeur/NotificationXi.h"

#include <QHash>

#include <cstdint>

// The publisher of a base: its tables' notices, its own events, and what its parents
// publish (paths, API, display, parameter blocks).
//
// A table notice goes to that table's listeners in subscription order, then to the
// every-event subscribers (path EvenementApi(table's class name, kind), argument the
// TypeOperationXi). Nothing of it is delivered while the base's notifications are
// suspended (a file being loaded); the API block and the display counter never hold
// table notices back.
class TPublisherBaseXi : public TPublisherParametresBase, public INotificationXi {
    TAV_CLASSE(TPublisherBaseXi, TPublisherParametresBase)
public:
    TPublisherBaseXi();
    void Destroy() override;

    // --- table listeners ---
    // Once per callback and table: true when newly added.
    bool AbonnerTable(const TypeCallbackNotificationXi &ACallback, const TCustomXi &ATable);
    // True when it was there; a table left without listeners drops its list.
    bool DesabonnerTable(const TypeCallbackNotificationXi &ACallback, const TCustomXi &ATable);
    int32_t NombreAbonnesTable(const TCustomXi &ATable) const;
    bool TableAbonnee(const TCustomXi &ATable) const { return FTables.contains(&ATable); }
    int32_t NombreTablesAbonnees() const { return int32_t(FTables.size()); }
    void OublierTable(const TCustomXi &ATable) override;

    // INotificationXi: false while suspended or when nobody would receive the notice.
    bool AEcouteurs(const TCustomXi &ATable) const override;
    void Notifier(TCustomXi &ATable, TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                  const void *ARecords) override;
    using TPublisher::Notifier;

    // --- suspension of the table notices (nested) ---
    void SuspendreNotifications() { ++FSuspension; }
    void ReprendreNotifications() {
        if (FSuspension > 0) --FSuspension;
    }
    bool NotificationsSuspendues() const { return FSuspension > 0; }

    // --- the base's events ---
    bool AbonnerEvenementsBase(const TypeCallbackEvenementBase &AHandler);
    bool DesabonnerEvenementsBase(const TypeCallbackEvenementBase &AHandler);
    void NotifierEvenementBase(TypeEvenementNetBase AEvenement);

private:
    using TInvocateurXi = TPtr<IInvocateurMultiple<TypeCallbackNotificationXi>>;
    // One bit per table address class, set for every table that has a list: a clear bit
    // answers "nobody listens" without the hash lookup. It may hold bits of tables that
    // left (a lookup then decides); it is rebuilt when a list is dropped.
    static uint64_t BitTable(const TCustomXi *ATable) {
        const auto a = reinterpret_cast<uintptr_t>(ATable);
        return uint64_t(1) << ((a >> 4 ^ a >> 10) & 63);
    }
    void RecalculerMasqueTables();
    QHash<const TCustomXi *, TInvocateurXi> FTables;
    uint64_t FMasqueTables = 0;
    TPtr<IInvocateurMultiple<TypeCallbackEvenementBase>> FEvenementsBase;
    int32_t FSuspension = 0;
};
