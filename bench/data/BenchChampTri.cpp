// Sort fields and number sorting against the same work on a std::vector of the records: a
// sort field asked to re-sort rows already in order, a full re-sort that rewrites every
// position, and sorting a list of row numbers into an index's order.
#include "data/tables/index/Xi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr uint32_t NombreLignesTri = 10000;

struct TypeLigneTri {
    int32_t FValeurTri;
    uint32_t Cle;
    uint32_t Pere;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneTri, TAV_CHAMP(FValeurTri), TAV_CHAMP(Cle), TAV_CHAMP(Pere))

namespace {
int32_t ComparerCles(const TypeLigneTri &A, const TypeLigneTri &B) {
    return A.Cle < B.Cle ? -1 : A.Cle > B.Cle ? 1 : 0;
}

uint32_t Cle(uint32_t i) { return (i * 7919u) % 1000u; }

// Rows under 100 parents when AAvecParente; sorted once.
struct TTableTriee {
    TXi<TypeLigneTri> Table{QStringLiteral("TXiLigneTri")};
    TIndexComparaison<TypeLigneTri> *Index;
    TPtr<IChampTri> Tri;
    bool Inverse = false;
    explicit TTableTriee(bool AAvecParente) {
        Index = Table.CreerIndex(false, {QStringLiteral("Cle")});
        const auto comparer = [this](const TypeLigneTri &A, const TypeLigneTri &B) {
            return Inverse ? ComparerCles(B, A) : ComparerCles(A, B);
        };
        Tri = AAvecParente ? Table.CreerChampTriAvecParente(QStringLiteral("FValeurTri"),
                                                            QStringLiteral("Pere"), comparer)
                           : Table.CreerChampTri(QStringLiteral("FValeurTri"), comparer);
        for (uint32_t i = 1; i <= NombreLignesTri; ++i)
            Table.Creer(TypeLigneTri{0, Cle(i), AAvecParente && i > 100 ? 1 + i % 100 : 0});
        Tri->Calculer();
    }
};

std::vector<TypeLigneTri> Vecteur() {
    std::vector<TypeLigneTri> v;
    for (uint32_t i = 1; i <= NombreLignesTri; ++i)
        v.push_back(TypeLigneTri{int32_t(i), Cle(i), 0});
    return v;
}

void BM_ChampTri_DejaEnOrdre(benchmark::State &AEtat) {
    TTableTriee t(AEtat.range(0) != 0);
    for (auto _ : AEtat) t.Tri->Calculer();
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_ChampTri_DejaEnOrdre)->Arg(0)->Arg(1);

void BM_Vecteur_EstTrie(benchmark::State &AEtat) {
    auto v = Vecteur();
    std::stable_sort(v.begin(), v.end(),
                     [](const auto &a, const auto &b) { return ComparerCles(a, b) < 0; });
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            std::is_sorted(v.begin(), v.end(),
                           [](const auto &a, const auto &b) { return ComparerCles(a, b) < 0; }));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_Vecteur_EstTrie);

// The order flips at each step: every position is rewritten through the table's modify
// operation and the index on the key follows.
void BM_ChampTri_Retri(benchmark::State &AEtat) {
    TTableTriee t(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        t.Inverse = !t.Inverse;
        t.Tri->Calculer();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_ChampTri_Retri)->Arg(0)->Arg(1);

void BM_Vecteur_Retri(benchmark::State &AEtat) {
    auto v = Vecteur();
    bool inverse = false;
    for (auto _ : AEtat) {
        inverse = !inverse;
        std::stable_sort(v.begin(), v.end(), [inverse](const auto &a, const auto &b) {
            return (inverse ? ComparerCles(b, a) : ComparerCles(a, b)) < 0;
        });
        for (size_t i = 0; i < v.size(); ++i) v[i].FValeurTri = int32_t(i + 1);
        benchmark::DoNotOptimize(v.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_Vecteur_Retri);

TCardinalDynArray NumerosMelanges() {
    TCardinalDynArray r;
    for (uint32_t i = 0; i < NombreLignesTri; ++i) r.append(1 + (i * 3877u) % NombreLignesTri);
    return r;
}

void BM_Index_TrierNumeros(benchmark::State &AEtat) {
    TTableTriee t(false);
    const TCardinalDynArray source = NumerosMelanges();
    TCardinalDynArray tries;
    for (auto _ : AEtat) {
        t.Index->TrierNumeros(tries, source, false);
        benchmark::DoNotOptimize(tries.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_Index_TrierNumeros);

void BM_Vecteur_TrierNumeros(benchmark::State &AEtat) {
    const auto v = Vecteur();
    const TCardinalDynArray source = NumerosMelanges();
    std::vector<uint32_t> tries;
    for (auto _ : AEtat) {
        tries.assign(source.begin(), source.end());
        std::stable_sort(tries.begin(), tries.end(), [&v](uint32_t a, uint32_t b) {
            const int32_t c = ComparerCles(v[a - 1], v[b - 1]);
            return c < 0 || (c == 0 && a < b);
        });
        benchmark::DoNotOptimize(tries.data());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesTri);
}
BENCHMARK(BM_Vecteur_TrierNumeros);
} // namespace
