// A sorted table index against a std::vector of the same records kept sorted on the same
// key: a walk of the whole index and a lookup of the first row of a key.
#include "data/tables/IndexComparaison.h"
#include "data/tables/ParcoursIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr uint32_t NombreLignesIndex = 10000;

struct TypeLigneIndex {
    uint32_t Ident;
    uint32_t Jour;
    double Date;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneIndex, TAV_CHAMP(Ident), TAV_CHAMP(Jour), TAV_CHAMP_DATE(Date))

namespace {
int32_t ComparerLignes(const TypeLigneIndex &A, const TypeLigneIndex &B) {
    if (A.Jour != B.Jour) return A.Jour < B.Jour ? -1 : 1;
    return 0;
}

TypeLigneIndex Ligne(uint32_t i) {
    return TypeLigneIndex{i, (i * 7919u) % 1000u, 1.0 * i};
}

struct TTableIndexee {
    TXiDe<TypeLigneIndex> Table{QStringLiteral("TXiLigneIndex")};
    TIndexComparaison_ *Index;
    TTableIndexee() {
        Index = TIndexComparaison_::Create(Table, TAuxDeclIndex::Unique(false), [](const void *A, const void *B, int32_t) {
            return ComparerLignes(*static_cast<const TypeLigneIndex *>(A), *static_cast<const TypeLigneIndex *>(B));
        });
        for (uint32_t i = 1; i <= NombreLignesIndex; ++i) Table.Ajouter(Ligne(i));
        Index->Retrier();
    }
};

std::vector<TypeLigneIndex> VecteurTrie() {
    std::vector<TypeLigneIndex> v;
    for (uint32_t i = 1; i <= NombreLignesIndex; ++i) v.push_back(Ligne(i));
    std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return ComparerLignes(a, b) < 0; });
    return v;
}

void BM_Index_Parcours(benchmark::State &AEtat) {
    const TTableIndexee t;
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        TParcoursIndex p;
        p.Init(*t.Index);
        while (p.Suivant()) somme += p.Numero;
    }
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesIndex);
}
BENCHMARK(BM_Index_Parcours);

void BM_Vecteur_Parcours(benchmark::State &AEtat) {
    const auto v = VecteurTrie();
    uint64_t somme = 0;
    for (auto _ : AEtat)
        for (const auto &l : v) {
            somme += l.Ident;
            benchmark::DoNotOptimize(somme);
        }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreLignesIndex);
}
BENCHMARK(BM_Vecteur_Parcours);

void BM_Index_NumeroDeCle(benchmark::State &AEtat) {
    const TTableIndexee t;
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        benchmark::DoNotOptimize(t.Index->NumeroDeCle(&cle));
    }
}
BENCHMARK(BM_Index_NumeroDeCle);

void BM_Vecteur_LowerBound(benchmark::State &AEtat) {
    const auto v = VecteurTrie();
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        const auto it = std::lower_bound(v.begin(), v.end(), cle,
                                         [](const auto &a, const auto &b) { return ComparerLignes(a, b) < 0; });
        benchmark::DoNotOptimize(it != v.end() && ComparerLignes(*it, cle) == 0 ? it->Ident : 0u);
    }
}
BENCHMARK(BM_Vecteur_LowerBound);
} // namespace
