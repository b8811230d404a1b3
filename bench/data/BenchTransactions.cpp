// A thousand mixed creations, changes and deletions over two indexed tables: plain, inside
// a transaction then rolled back, and the rollback alone; over small and large tables, to
// show that a rollback costs what changed, not what the tables hold.
#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/TablesTransactions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int32_t NombrePas = 1000;

struct TBanc {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TDeuxTables> Tables = std::make_unique<TDeuxTables>();

    explicit TBanc(int64_t ALignes) {
        for (int64_t k = 0; k < ALignes; ++k) {
            Tables->Jours.AjouterIdentifie(TypeJourDeCycle{0, int32_t(1000 + k), false, 0, false,
                                                           QStringLiteral("jour %1").arg(k % 50)});
            Tables->Dates.Ajouter(TypeDateDeJourCycle{uint32_t(k), uint32_t(k % 10),
                                                      45000.0 + double(k % 100), false});
        }
        Stockage->AjouterTable(Tables->Jours);
        Stockage->AjouterTable(Tables->Dates);
    }
    ~TBanc() {
        Stockage->RetirerTable(Tables->Jours);
        Stockage->RetirerTable(Tables->Dates);
    }
};

// The tables change for good, so each round starts from fresh ones (not timed).
void BM_Transactions_PasSansTransaction(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto banc = std::make_unique<TBanc>(AEtat.range(0));
        AEtat.ResumeTiming();
        Melanger(*banc->Tables, 1, NombrePas);
        AEtat.PauseTiming();
        banc.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePas);
}
BENCHMARK(BM_Transactions_PasSansTransaction)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// The rollback gives the tables back, so the same steps run every round.
void BM_Transactions_PasPuisRollback(benchmark::State &AEtat) {
    TBanc banc(AEtat.range(0));
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = banc.Stockage->DebuterTransaction(false);
        Melanger(*banc.Tables, 1, NombrePas);
        t->Rollback();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePas);
}
BENCHMARK(BM_Transactions_PasPuisRollback)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_Transactions_RollbackSeul(benchmark::State &AEtat) {
    TBanc banc(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const TPtr<ITransactionBase> t = banc.Stockage->DebuterTransaction(false);
        Melanger(*banc.Tables, 1, NombrePas);
        AEtat.ResumeTiming();
        t->Rollback();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePas);
}
BENCHMARK(BM_Transactions_RollbackSeul)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A table without index of ALignes rows, on a store.
struct TDatesSurStockage {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TXiDateDeJourCycle Dates;

    explicit TDatesSurStockage(int64_t ALignes) {
        for (uint32_t k = 0; k < uint32_t(ALignes); ++k)
            Dates.Ajouter(TypeDateDeJourCycle{k, k % 10, 45000.0, false});
        Stockage->AjouterTable(Dates);
    }
    ~TDatesSurStockage() { Stockage->RetirerTable(Dates); }
};

// The journal alone: a table without index, a thousand changes of rows spread over it,
// then the rollback.
void BM_Transactions_RollbackSansIndex(benchmark::State &AEtat) {
    TDatesSurStockage banc(AEtat.range(0));
    const TPtr<TBaseTransMemoire> &stockage = banc.Stockage;
    TXiDateDeJourCycle &dates = banc.Dates;
    const auto lignes = uint32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        for (uint32_t k = 0; k < uint32_t(NombrePas); ++k) {
            const uint32_t n = 1 + (k * 7919u) % lignes;
            TypeDateDeJourCycle d = dates.GetExistant(n);
            d.Date += 1;
            dates.Modifier(n, d);
        }
        AEtat.ResumeTiming();
        t->Rollback();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombrePas);
}
BENCHMARK(BM_Transactions_RollbackSansIndex)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Opening and closing a level that changes nothing, nested in an open one.
void BM_Transactions_NiveauVide(benchmark::State &AEtat) {
    TBanc banc(0);
    const TPtr<ITransactionBase> externe = banc.Stockage->DebuterTransaction(false);
    for (auto _ : AEtat) externe->DebuterTransaction(false)->Rollback();
    externe->Rollback();
}
BENCHMARK(BM_Transactions_NiveauVide);

// The same after one level at that depth changed every row of a table of ARange rows and
// was rolled back: what its first-touch marks took does not stay with the depth.
void BM_Transactions_NiveauVideApresUnGrand(benchmark::State &AEtat) {
    TDatesSurStockage banc(AEtat.range(0));
    const TPtr<ITransactionBase> externe = banc.Stockage->DebuterTransaction(false);
    {
        const TPtr<ITransactionBase> grand = externe->DebuterTransaction(false);
        for (uint32_t n : banc.Dates.TousLesNumeros()) {
            TypeDateDeJourCycle d = banc.Dates.GetExistant(n);
            d.Date += 1;
            banc.Dates.Modifier(n, d);
        }
        grand->Rollback();
    }
    for (auto _ : AEtat) externe->DebuterTransaction(false)->Rollback();
    externe->Rollback();
}
BENCHMARK(BM_Transactions_NiveauVideApresUnGrand)->Arg(10000)->Arg(200000);
} // namespace
