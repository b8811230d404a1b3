// The rows of a 100,000-row table as a lazy sequence against the table's own walk, in
// table order and through a sorted index.
#include "data/tables/index/IterXi.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {
// Compares range-for loops over TIterXi with explicit TParcoursIndex loops, first over the whole
// table and then over the rows of one key. Every benchmark builds its own TTableIter before timing
// starts, so only the walks are measured. Within each pair both loops add up the same field, which
// keeps the row reads or row numbers in use.
struct TypeLigneIter {
    uint32_t Ident;
    uint32_t Jour;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneIter, TAV_CHAMP(Ident), TAV_CHAMP(Jour))

namespace {

constexpr uint32_t Nombre = 100000;

struct TTableIter {
    TXiDe<TypeLigneIter> Table{QStringLiteral("TXiLigneIter")};
    TIndexComparaison<TypeLigneIter> *Index;
    TTableIter() {
        Index = TIndexComparaison<TypeLigneIter>::CreerDepuisChamps(Table, false,
                                                                    {QStringLiteral("Jour")});
        // 7919 ends in 9, so Jour runs through 9, 8, 7 and so on to 0, and each of the ten values
        // gets 10,000 rows. Jour 3 falls on the rows whose i ends in 7.
        for (uint32_t i = 1; i <= Nombre; ++i) Table.Ajouter(TypeLigneIter{i, (i * 7919u) % 10u});
        // Sorts once after all the inserts, during the untimed setup.
        Index->Retrier();
    }
};

void BM_IterXi_Tous(benchmark::State &AEtat) {
    const TTableIter t;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        for (const TArticleIter<TypeLigneIter> &a : TIterXi<TypeLigneIter>::Tous(t.Table))
            somme += a.Article->Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}
BENCHMARK(BM_IterXi_Tous);

void BM_ParcoursTable_Tous(benchmark::State &AEtat) {
    const TTableIter t;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        TParcoursIndex p;
        p.Init(TIndexCreation(t.Table));
        while (p.Suivant()) somme += t.Table.Get(p.Numero)->Jour;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre);
}
BENCHMARK(BM_ParcoursTable_Tous);

// One key of the index: a tenth of the rows.
void BM_IterXi_Cle(benchmark::State &AEtat) {
    const TTableIter t;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        // Only Jour counts in this key, as the index is sorted on that field alone; the Ident of 0
        // is a filler.
        for (const TArticleIter<TypeLigneIter> &a :
             TIterXi<TypeLigneIter>::Get(*t.Index, TypeLigneIter{0, 3}, 1))
            somme += a.Numero;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre / 10);
}
BENCHMARK(BM_IterXi_Cle);

void BM_ParcoursTable_Cle(benchmark::State &AEtat) {
    const TTableIter t;
    uint64_t somme = 0;
    const TypeLigneIter cle{0, 3};
    for (auto _ : AEtat) {
        TParcoursIndex p;
        p.InitSurCle(*t.Index, &cle, 1);
        while (p.Suivant() && t.Table.Get(p.Numero)->Jour == 3) somme += p.Numero;
        benchmark::DoNotOptimize(somme);
    }
    // Multiplies before dividing, giving 10,000 items per iteration.
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * Nombre / 10);
}
BENCHMARK(BM_ParcoursTable_Cle);

} // namespace
