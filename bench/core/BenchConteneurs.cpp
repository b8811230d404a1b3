// The sorted number set and the number list against the standard containers doing the
// same work: the set's bisections and merges against std::set and a sorted std::vector,
// the list's growth and sort against std::vector.
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <vector>

namespace {
// Each group of benchmarks gives the same input to the project's container and to its standard
// counterparts: filling in random and increasing order, lookup, union, intersection, then
// appending and sorting a list. Inputs come from Aleatoires with fixed seeds and are prepared
// outside the timed loops, while the containers being filled are made inside them. Counts, sizes
// or an element go to DoNotOptimize so that the work cannot be removed.
constexpr int NombreElements = 10000;

std::vector<uint32_t> Aleatoires(uint32_t AGraine, int AN = NombreElements) {
    // The standard fixes the output of mt19937, so a seed gives the same values on every run, and
    // benchmarks using the same seed work on identical data.
    std::mt19937 alea(AGraine);
    std::vector<uint32_t> v(static_cast<size_t>(AN));
    // Values fall between 0 and 4 * AN - 1, that is 0 to 39,999 for 10,000 draws. Some repeat, so
    // filling a set also exercises the rejection of duplicates.
    for (auto &x : v) x = alea() % (uint32_t(AN) * 4);
    return v;
}

std::vector<uint32_t> TrieUnique(std::vector<uint32_t> AV) {
    // std::unique removes only neighbouring duplicates, so the sort must come first: {5, 2, 5}
    // becomes {2, 5, 5}, then {2, 5}.
    std::sort(AV.begin(), AV.end());
    AV.erase(std::unique(AV.begin(), AV.end()), AV.end());
    return AV;
}

// Insertion in random order.
void BM_EnsembleCardinal_Add(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(1);
    for (auto _ : AEtat) {
        // Made inside the loop, so each round starts from an empty set and its growth and release
        // are timed too.
        TypeEnsembleCardinal e;
        for (uint32_t v : valeurs) e.Add(v);
        benchmark::DoNotOptimize(e.Count());
    }
    // Counts the values offered, duplicates included, as the two variants below do.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_EnsembleCardinal_Add);

void BM_StdSet_Insert(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(1);
    for (auto _ : AEtat) {
        std::set<uint32_t> e;
        for (uint32_t v : valeurs) e.insert(v);
        benchmark::DoNotOptimize(e.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdSet_Insert);

void BM_StdVectorTrie_Insert(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(1);
    for (auto _ : AEtat) {
        std::vector<uint32_t> e;
        for (uint32_t v : valeurs) {
            // lower_bound gives the first element not less than v, which is where v belongs. The
            // test against end must precede the dereference, and an equal element means v is
            // already there. With {2, 5}, 3 goes in before 5 and 5 is skipped.
            auto p = std::lower_bound(e.begin(), e.end(), v);
            if (p == e.end() || *p != v) e.insert(p, v);
        }
        benchmark::DoNotOptimize(e.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdVectorTrie_Insert);

// Insertion in increasing order, the usual way sets are filled.
void BM_EnsembleCardinal_AddCroissant(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        // Gives 0, 3, 6 up to 29,997: strictly increasing, so every value belongs at the end and
        // none repeats.
        for (uint32_t v = 0; v < NombreElements; ++v) e.Add(v * 3);
        benchmark::DoNotOptimize(e.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_EnsembleCardinal_AddCroissant);

void BM_StdSet_InsertCroissant(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::set<uint32_t> e;
        // The end hint is right for each of these values, which makes the insertion amortised
        // constant instead of logarithmic.
        for (uint32_t v = 0; v < NombreElements; ++v) e.insert(e.end(), v * 3);
        benchmark::DoNotOptimize(e.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdSet_InsertCroissant);

void BM_StdVector_PushBackCroissant(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::vector<uint32_t> e;
        // Comparing with the last element is enough to keep the vector sorted and unique when
        // values arrive in order; the empty test protects back() on the first one.
        for (uint32_t v = 0; v < NombreElements; ++v)
            if (e.empty() || e.back() < v * 3) e.push_back(v * 3);
        benchmark::DoNotOptimize(e.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdVector_PushBackCroissant);

void BM_EnsembleCardinal_Contains(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(1);
    // The values are passed as drawn, unsorted and with repeats, whereas the vector variant below
    // prepares its own with TrieUnique.
    const TypeEnsembleCardinal e{std::span<const uint32_t>(valeurs)};
    // A different seed over the same range, so the lookups mix values that are present with values
    // that are not.
    const auto cherches = Aleatoires(2);
    for (auto _ : AEtat) {
        int n = 0;
        for (uint32_t v : cherches) n += e.Contains(v);
        benchmark::DoNotOptimize(n);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_EnsembleCardinal_Contains);

void BM_StdSet_Contains(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(1);
    const std::set<uint32_t> e(valeurs.begin(), valeurs.end());
    const auto cherches = Aleatoires(2);
    for (auto _ : AEtat) {
        int n = 0;
        // count on a std::set gives 0 or 1, so n is the number of hits, as in the other two
        // lookups.
        for (uint32_t v : cherches) n += int(e.count(v));
        benchmark::DoNotOptimize(n);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdSet_Contains);

void BM_StdVectorTrie_Contains(benchmark::State &AEtat) {
    const auto e = TrieUnique(Aleatoires(1));
    const auto cherches = Aleatoires(2);
    for (auto _ : AEtat) {
        int n = 0;
        // binary_search requires sorted data, which TrieUnique has ensured.
        for (uint32_t v : cherches) n += std::binary_search(e.begin(), e.end(), v);
        benchmark::DoNotOptimize(n);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdVectorTrie_Contains);

void BM_EnsembleCardinal_Union(benchmark::State &AEtat) {
    const auto a = Aleatoires(1), b = Aleatoires(2);
    const TypeEnsembleCardinal ea{std::span<const uint32_t>(a)}, eb{std::span<const uint32_t>(b)};
    for (auto _ : AEtat) {
        const TypeEnsembleCardinal u = ea + eb;
        benchmark::DoNotOptimize(u.Count());
    }
    // The items are the elements of both operands once duplicates are gone, so fewer than the
    // 20,000 drawn; the standard variants count theirs the same way.
    AEtat.SetItemsProcessed(AEtat.iterations() * (ea.Count() + eb.Count()));
}
BENCHMARK(BM_EnsembleCardinal_Union);

void BM_StdVectorTrie_SetUnion(benchmark::State &AEtat) {
    // set_union needs both ranges sorted, and TrieUnique also removes the repeats that it would
    // otherwise carry into the result.
    const auto a = TrieUnique(Aleatoires(1)), b = TrieUnique(Aleatoires(2));
    for (auto _ : AEtat) {
        std::vector<uint32_t> u;
        // A union holds at most the elements of both operands, so the vector never reallocates
        // while being filled.
        u.reserve(a.size() + b.size());
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
        benchmark::DoNotOptimize(u.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(a.size() + b.size()));
}
BENCHMARK(BM_StdVectorTrie_SetUnion);

void BM_StdSet_Union(benchmark::State &AEtat) {
    const auto a = Aleatoires(1), b = Aleatoires(2);
    const std::set<uint32_t> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    for (auto _ : AEtat) {
        std::set<uint32_t> u;
        // The results come out in increasing order, so inserting at the end is the right hint each
        // time.
        std::set_union(sa.begin(), sa.end(), sb.begin(), sb.end(), std::inserter(u, u.end()));
        benchmark::DoNotOptimize(u.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(sa.size() + sb.size()));
}
BENCHMARK(BM_StdSet_Union);

void BM_EnsembleCardinal_Intersection(benchmark::State &AEtat) {
    const auto a = Aleatoires(1), b = Aleatoires(2);
    const TypeEnsembleCardinal ea{std::span<const uint32_t>(a)}, eb{std::span<const uint32_t>(b)};
    for (auto _ : AEtat) {
        const TypeEnsembleCardinal i = ea * eb;
        benchmark::DoNotOptimize(i.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * (ea.Count() + eb.Count()));
}
BENCHMARK(BM_EnsembleCardinal_Intersection);

void BM_StdVectorTrie_SetIntersection(benchmark::State &AEtat) {
    const auto a = TrieUnique(Aleatoires(1)), b = TrieUnique(Aleatoires(2));
    for (auto _ : AEtat) {
        std::vector<uint32_t> i;
        // An intersection cannot exceed the smaller operand, so the larger size is more than
        // enough to avoid reallocation.
        i.reserve(std::max(a.size(), b.size()));
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(i));
        benchmark::DoNotOptimize(i.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(a.size() + b.size()));
}
BENCHMARK(BM_StdVectorTrie_SetIntersection);

void BM_StdSet_Intersection(benchmark::State &AEtat) {
    const auto a = Aleatoires(1), b = Aleatoires(2);
    const std::set<uint32_t> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    for (auto _ : AEtat) {
        std::set<uint32_t> i;
        // As for the union, the ordered output lets each insertion use the end as its hint.
        std::set_intersection(sa.begin(), sa.end(), sb.begin(), sb.end(),
                              std::inserter(i, i.end()));
        benchmark::DoNotOptimize(i.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(sa.size() + sb.size()));
}
BENCHMARK(BM_StdSet_Intersection);

void BM_ListeCardinal_Append(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        TypeListeCardinal l;
        // The exclusive or permutes the values without repeating any: 0, 1, 2 become 85, 84, 87.
        // They are thus not in increasing order, and no capacity is reserved, so the list's growth
        // is part of the measure.
        for (uint32_t v = 0; v < NombreElements; ++v) l.Append(v ^ 0x55u);
        benchmark::DoNotOptimize(l.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_ListeCardinal_Append);

void BM_StdVector_PushBack(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::vector<uint32_t> l;
        // The same sequence as for the list, also without reserve, so that both pay for their
        // growth.
        for (uint32_t v = 0; v < NombreElements; ++v) l.push_back(v ^ 0x55u);
        benchmark::DoNotOptimize(l.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdVector_PushBack);

void BM_ListeCardinal_SortInPlace(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(3);
    // Stays unsorted for the whole benchmark: each round sorts its own copy, as sorting one list
    // repeatedly would time sorted input from the second round on.
    const TypeListeCardinal source{std::span<const uint32_t>(valeurs)};
    for (auto _ : AEtat) {
        TypeListeCardinal l = source; // the sort copies the shared storage first
        l.SortInPlace();
        benchmark::DoNotOptimize(l.GetVal(0));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_ListeCardinal_SortInPlace);

void BM_StdVector_Sort(benchmark::State &AEtat) {
    const auto valeurs = Aleatoires(3);
    for (auto _ : AEtat) {
        // The copy is made inside the timing, to match the list variant, whose sort also has to
        // copy its storage.
        std::vector<uint32_t> l = valeurs;
        std::sort(l.begin(), l.end());
        benchmark::DoNotOptimize(l.front());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreElements);
}
BENCHMARK(BM_StdVector_Sort);
} // namespace
