// The cost of a table notice: the test a table makes when nobody listens, and one notice
// to two listeners against two direct calls of the same work.
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/coeur/XiDe.h"

#include <benchmark/benchmark.h>

namespace {

struct TypeLigneNotifiee {
    uint32_t Ident;
};

struct TCompteur {
    uint64_t Total = 0;
    void Sur(const TypeOperationXi &AOperation) {
        Total += AOperation.Numeros.size() + AOperation.Operation;
    }
};

} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneNotifiee, TAV_CHAMP(Ident))

namespace {

void BM_AEcouteursPersonne(benchmark::State &AEtat) {
    const TPtr<TPublisherBaseXi> publisher = Creer<TPublisherBaseXi>();
    TXiDe<TypeLigneNotifiee> ecoutee{QStringLiteral("TXiEcoutee")};
    TXiDe<TypeLigneNotifiee> table{QStringLiteral("TXiNotifiee")};
    TCompteur compteur;
    publisher->AbonnerTable(TypeCallbackNotificationXi::De<&TCompteur::Sur>(&compteur), ecoutee);
    const INotificationXi &sink = *publisher;
    for (auto _ : AEtat) benchmark::DoNotOptimize(sink.AEcouteurs(table));
}
BENCHMARK(BM_AEcouteursPersonne);

void BM_NotificationDeuxEcouteurs(benchmark::State &AEtat) {
    const TPtr<TPublisherBaseXi> publisher = Creer<TPublisherBaseXi>();
    TXiDe<TypeLigneNotifiee> table{QStringLiteral("TXiNotifiee")};
    TCompteur a, b;
    publisher->AbonnerTable(TypeCallbackNotificationXi::De<&TCompteur::Sur>(&a), table);
    publisher->AbonnerTable(TypeCallbackNotificationXi::De<&TCompteur::Sur>(&b), table);
    const TCardinalDynArray numeros{1};
    INotificationXi &sink = *publisher;
    for (auto _ : AEtat)
        if (sink.AEcouteurs(table)) sink.Notifier(table, cNotifApresModification, numeros, nullptr);
    benchmark::DoNotOptimize(a.Total + b.Total);
}
BENCHMARK(BM_NotificationDeuxEcouteurs);

void BM_DeuxAppelsDirects(benchmark::State &AEtat) {
    TXiDe<TypeLigneNotifiee> table{QStringLiteral("TXiNotifiee")};
    TCompteur a, b;
    const TypeOperationXi notification{cNotifApresModification, TCardinalDynArray{1}, &table,
                                       nullptr};
    for (auto _ : AEtat) {
        a.Sur(notification);
        b.Sur(notification);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(a.Total + b.Total);
}
BENCHMARK(BM_DeuxAppelsDirects);

} // namespace
