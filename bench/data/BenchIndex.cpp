// A sorted table index against a std::vector of the same records kept sorted on the same
// key: a walk of the whole index, a lookup of the first row of a key, and a change of a
// row's key followed by a read of its rank; over small and large tables.
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/ParcoursIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
struct TypeLigneIndex {
    uint32_t Ident;
    uint32_t Jour;
    double Date;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneIndex, TAV_CHAMP(Ident), TAV_CHAMP(Jour),
                             TAV_CHAMP_DATE(Date))

namespace {
int32_t ComparerLignes(const TypeLigneIndex &A, const TypeLigneIndex &B) {
    if (A.Jour != B.Jour) return A.Jour < B.Jour ? -1 : 1;
    return 0;
}

TypeLigneIndex Ligne(uint32_t i) { return TypeLigneIndex{i, (i * 7919u) % 1000u, 1.0 * i}; }

struct TTableIndexee {
    TXiDe<TypeLigneIndex> Table{QStringLiteral("TXiLigneIndex")};
    TIndexComparaison_ *Index;
    explicit TTableIndexee(uint32_t ANombre) {
        Index = TIndexComparaison_::Create(
            Table, TAuxDeclIndex::Unique(false), [](const void *A, const void *B, int32_t) {
                return ComparerLignes(*static_cast<const TypeLigneIndex *>(A),
                                      *static_cast<const TypeLigneIndex *>(B));
            });
        for (uint32_t i = 1; i <= ANombre; ++i) Table.Ajouter(Ligne(i));
        Index->Retrier();
    }
};

std::vector<TypeLigneIndex> VecteurTrie(uint32_t ANombre) {
    std::vector<TypeLigneIndex> v;
    for (uint32_t i = 1; i <= ANombre; ++i) v.push_back(Ligne(i));
    std::stable_sort(v.begin(), v.end(),
                     [](const auto &a, const auto &b) { return ComparerLignes(a, b) < 0; });
    return v;
}

void BM_Index_Parcours(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    const TTableIndexee t(nombre);
    uint64_t somme = 0;
    for (auto _ : AEtat) {
        TParcoursIndex p;
        p.Init(*t.Index);
        while (p.Suivant()) somme += p.Numero;
    }
    benchmark::DoNotOptimize(somme);
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_Index_Parcours)->Arg(1000)->Arg(100000);

void BM_Vecteur_Parcours(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    const auto v = VecteurTrie(nombre);
    uint64_t somme = 0;
    for (auto _ : AEtat)
        for (const auto &l : v) {
            somme += l.Ident;
            benchmark::DoNotOptimize(somme);
        }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_Vecteur_Parcours)->Arg(1000)->Arg(100000);

void BM_Index_NumeroDeCle(benchmark::State &AEtat) {
    const TTableIndexee t(uint32_t(AEtat.range(0)));
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        benchmark::DoNotOptimize(t.Index->NumeroDeCle(&cle));
    }
}
BENCHMARK(BM_Index_NumeroDeCle)->Arg(1000)->Arg(100000);

void BM_Vecteur_LowerBound(benchmark::State &AEtat) {
    const auto v = VecteurTrie(uint32_t(AEtat.range(0)));
    TypeLigneIndex cle{};
    uint32_t jour = 0;
    for (auto _ : AEtat) {
        cle.Jour = jour = (jour + 377) % 1000;
        const auto it = std::lower_bound(v.begin(), v.end(), cle, [](const auto &a, const auto &b) {
            return ComparerLignes(a, b) < 0;
        });
        benchmark::DoNotOptimize(it != v.end() && ComparerLignes(*it, cle) == 0 ? it->Ident : 0u);
    }
}
BENCHMARK(BM_Vecteur_LowerBound)->Arg(1000)->Arg(100000);

// A row moved to another key, then its rank read (the merge of the pending row included).
void BM_Index_ModifierCleEtRang(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    TTableIndexee t(nombre);
    uint32_t i = 0;
    for (auto _ : AEtat) {
        i = (i + 7919u) % nombre;
        TypeLigneIndex l = *static_cast<const TypeLigneIndex *>(t.Table.Contenu(i + 1));
        l.Jour = (l.Jour + 501u) % 1000u;
        t.Table.ModifierArticle(i + 1, &l);
        benchmark::DoNotOptimize(t.Index->RangDeNumero(i + 1));
    }
}
BENCHMARK(BM_Index_ModifierCleEtRang)->Arg(1000)->Arg(100000);

// The same on a std::vector kept sorted: erase and insert at the new place.
void BM_Vecteur_ModifierCleEtRang(benchmark::State &AEtat) {
    const auto nombre = uint32_t(AEtat.range(0));
    auto v = VecteurTrie(nombre);
    auto avant = [](const TypeLigneIndex &a, const TypeLigneIndex &b) {
        return ComparerLignes(a, b) < 0 || (ComparerLignes(a, b) == 0 && a.Ident < b.Ident);
    };
    std::sort(v.begin(), v.end(), avant);
    uint32_t i = 0;
    for (auto _ : AEtat) {
        i = (i + 7919u) % nombre;
        const auto it =
            std::find_if(v.begin(), v.end(), [i](const auto &l) { return l.Ident == i + 1; });
        TypeLigneIndex l = *it;
        v.erase(it);
        l.Jour = (l.Jour + 501u) % 1000u;
        const auto place = v.insert(std::lower_bound(v.begin(), v.end(), l, avant), l);
        benchmark::DoNotOptimize(place - v.begin());
    }
}
BENCHMARK(BM_Vecteur_ModifierCleEtRang)->Arg(1000)->Arg(100000);
} // namespace
