/*
 * Checks a set of unique 32-bit numbers kept in ascending order in a reference-counted dynamic
 * array. The helper Elements walks a set with a range-for and copies it to a vector, so most
 * content checks exercise the iterator too. Copies share one array until either is written, and an
 * iterator keeps the array it started on. Several tests change one set step by step, so each
 * expectation depends on the calls before it and the steps cannot be reordered.
 */
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<uint32_t> Elements(const TypeEnsembleCardinal &AEns) {
    std::vector<uint32_t> r;
    for (uint32_t v : AEns) r.push_back(v);
    return r;
}
using V = std::vector<uint32_t>;
} // namespace

TEST(EnsembleCardinal, CreationTrieeSansDoublonsEtIsEqual) {
    const TypeEnsembleCardinal e{5, 1, 5, 3};
    EXPECT_EQ(Elements(e), (V{1, 3, 5}));
    EXPECT_EQ(e.Capacite(), 4); // the array's length
    EXPECT_TRUE(e.IsEqual({1, 3, 5}));
    // IsEqual compares position by position, so the same values in another order do not match.
    EXPECT_FALSE(e.IsEqual({5, 3, 1}));
    EXPECT_FALSE(e.IsEqual({1, 3}));

    // From 16 elements on the array is sorted rather than inserted: same set.
    std::vector<uint32_t> grand;
    // Since 7 and 20 share no factor, the 40 steps produce each value from 0 to 19 exactly twice,
    // out of order: 0, 7, 14, 1 and so on.
    for (uint32_t i = 0; i < 40; ++i) grand.push_back((i * 7) % 20);
    const TypeEnsembleCardinal g{std::span<const uint32_t>(grand)};
    ASSERT_EQ(g.Count(), 20);
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(g[i], uint32_t(i));
}

TEST(EnsembleCardinal, AjoutEtRetrait) {
    TypeEnsembleCardinal e{1, 3, 5};
    EXPECT_TRUE(e.Add(7)); // above the last: appended
    EXPECT_FALSE(e.Add(3));
    EXPECT_TRUE(e.Add(0));
    EXPECT_TRUE(e.Add(4));
    EXPECT_EQ(Elements(e), (V{0, 1, 3, 4, 5, 7}));
    EXPECT_TRUE(e.Remove(4));
    EXPECT_FALSE(e.Remove(4));
    // Index -1 means the last element, and Delete returns the value it removed.
    EXPECT_EQ(e.Delete(-1), 7u);
    EXPECT_EQ(e.Delete(0), 0u);
    EXPECT_EQ(Elements(e), (V{1, 3, 5}));
    // The set overloads return how many elements really changed: 3 is already present, so only 2
    // and 9 count. In the removal that follows, 10 is absent, so only 1 and 9 count.
    EXPECT_EQ(e.Add(TypeEnsembleCardinal{2, 3, 9}), 2);
    EXPECT_EQ(e.Remove(TypeEnsembleCardinal{1, 9, 10}), 2);
    EXPECT_EQ(Elements(e), (V{2, 3, 5}));
    // The input may be unordered and hold duplicates; the set still ends up sorted with a single
    // 8.
    e.AddNotSorted({8, 0, 8});
    EXPECT_EQ(Elements(e), (V{0, 2, 3, 5, 8}));
    e.Intersect({3, 8, 11});
    EXPECT_EQ(Elements(e), (V{3, 8}));
    EXPECT_TRUE(e.Intersects({1, 8}));
    EXPECT_FALSE(e.Intersects(TypeEnsembleCardinal{1, 2, 4}));
    e.Clear();
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_FALSE(e.Contains(3));
}

TEST(EnsembleCardinal, CapaciteCroissante) {
    TypeEnsembleCardinal e;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 19; ++i) {
        e.Add(i);
        if (capacites.empty() || capacites.back() != e.Capacite())
            capacites.push_back(e.Capacite());
    }
    // The first addition reserves 8 places, then a full array grows by half: 8 + 4 = 12, 12 + 6 =
    // 18, 18 + 9 = 27. The loop runs 19 times because the 19th element is the first that 18 places
    // cannot hold.
    EXPECT_EQ(capacites, (std::vector<int32_t>{8, 12, 18, 27}));
}

TEST(EnsembleCardinal, DichotomieEtPositions) {
    TypeEnsembleCardinal e{10, 20, 30};
    int32_t pos;
    EXPECT_TRUE(e.Dichotomy(20, pos, 0));
    EXPECT_EQ(pos, 1);
    // On a miss, pos is where the value would have to be inserted: 25 belongs between 20 and 30,
    // at index 2.
    EXPECT_FALSE(e.Dichotomy(25, pos, 0));
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(e.Dichotomy(5, pos, 3)); // empty range: the lower bound
    EXPECT_EQ(pos, 3);
    EXPECT_FALSE(e.Dichotomy(10, pos, 1)); // below the range
    EXPECT_EQ(pos, 1);

    EXPECT_EQ(e[-1], 30u);
    // With three elements the accepted indexes run from -3 to 2, so 3 and -4 are the nearest ones
    // outside.
    EXPECT_THROW(e[3], ERangeError);
    EXPECT_THROW(e[-4], ERangeError);
    EXPECT_THROW(TypeEnsembleCardinal().Delete(0), ERangeError);
}

TEST(EnsembleCardinal, GetItemsEtExtract) {
    const TypeEnsembleCardinal e{1, 3, 5};
    // The start is included and the end excluded. An end of zero or below is counted from the
    // length, so 0 means 3 here and -1 means 2; a start past the end gives an empty array.
    EXPECT_EQ(e.GetItems(1, 0), (TCardinalDynArray{3, 5}));
    EXPECT_EQ(e.GetItems(0, -1), (TCardinalDynArray{1, 3}));
    EXPECT_EQ(e.GetItems(-2, 0), (TCardinalDynArray{3, 5}));
    EXPECT_EQ(e.GetItems(2, 1), TCardinalDynArray());
    // The predicate only tests for values above 1; the results are odd because the set holds
    // nothing else.
    const auto impairsAuDessusDe1 = [](const uint32_t &v) { return v > 1; };
    EXPECT_EQ(e.GetItems(impairsAuDessusDe1), (TCardinalDynArray{3, 5}));
    const TypeEnsembleCardinal x = e.Extract(impairsAuDessusDe1);
    EXPECT_TRUE(x.IsEqual({3, 5}));
    // Extract builds a new set and leaves its source untouched.
    EXPECT_EQ(e.Count(), 3);
}

TEST(EnsembleCardinal, OperateursEtOrdreTotal) {
    const TypeEnsembleCardinal a{1, 2}, b{1, 2, 3};
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a <= a);
    EXPECT_FALSE(b <= a);
    // Inclusion decides, not size: {1, 4} is shorter than b but 4 is missing from it.
    EXPECT_FALSE(TypeEnsembleCardinal({1, 4}) <= b);
    EXPECT_TRUE(a == TypeEnsembleCardinal({2, 1}));
    EXPECT_TRUE(a != b);
    EXPECT_EQ(Elements(TypeEnsembleCardinal{1, 4, 6} + TypeEnsembleCardinal{2, 4, 9}),
              (V{1, 2, 4, 6, 9}));
    EXPECT_EQ(Elements(TypeEnsembleCardinal{1, 4, 6, 9} - TypeEnsembleCardinal{4, 9, 12}),
              (V{1, 6}));
    EXPECT_EQ(Elements(TypeEnsembleCardinal{1, 4, 6, 9} * TypeEnsembleCardinal{0, 4, 9, 12}),
              (V{4, 9}));

    // Here the count comes first, so {1, 2} ranks above {5}. The second case returns the
    // difference in counts, 3 - 5 = -2; values matter only between sets of equal size.
    EXPECT_GT(TypeEnsembleCardinal::CompareTotal({1, 2}, {5}), 0);
    EXPECT_EQ(TypeEnsembleCardinal::CompareTotal({1, 2, 3}, {1, 2, 3, 4, 5}), -2);
    EXPECT_EQ(TypeEnsembleCardinal::CompareTotal({1, 5}, {1, 6}), -1);
    EXPECT_EQ(TypeEnsembleCardinal::CompareTotal({1, 5}, {1, 5}), 0);
}

TEST(EnsembleCardinal, OrdreNonSigneEtSigne) {
    // Read as signed numbers, the two large values would be negative and sort before 3.
    const TypeEnsembleCardinal c{0x80000000u, 3, 0xFFFFFFFFu};
    EXPECT_EQ(Elements(c), (V{3, 0x80000000u, 0xFFFFFFFFu}));
    const TypeEnsembleInteger i{3, -5, 0};
    EXPECT_EQ(i[0], -5);
    EXPECT_EQ(i[2], 3);
}

TEST(EnsembleCardinal, CopiesEtIterateursIsoles) {
    TypeEnsembleCardinal a{1, 2, 3};
    TypeEnsembleCardinal b = a;
    // Both sets still point to the same array; the Add that follows gives a its own, leaving b
    // unchanged.
    EXPECT_EQ(CompteurReferencesTableau(a._ItemsByRef()), 2);
    a.Add(9);
    EXPECT_EQ(Elements(b), (V{1, 2, 3}));
    b.Remove(1);
    EXPECT_EQ(Elements(a), (V{1, 2, 3, 9}));

    // A loop that adds to the set it walks sees only what was there at its start.
    std::vector<uint32_t> vus;
    for (uint32_t v : a) {
        vus.push_back(v);
        a.Add(v + 100);
        // 9 leaves the set during the first pass, yet the loop still visits it, which is why 109
        // appears in the final content.
        a.Remove(9);
    }
    EXPECT_EQ(vus, (V{1, 2, 3, 9}));
    EXPECT_EQ(Elements(a), (V{1, 2, 3, 101, 102, 103, 109}));

    // An array handed out by reference keeps its content after later writes.
    TypeEnsembleCardinal c{4, 5};
    const TCardinalDynArray parRef = c._ItemsByRef();
    c.Add(1);
    c.Delete(-1);
    EXPECT_EQ(parRef, (TCardinalDynArray{4, 5}));

    // The MoveNext and GetCurrent walks.
    TypeEnsembleCardinal::TIterateurFwd it = b.GetEnumerator();
    std::vector<uint32_t> avant;
    while (it.MoveNext()) avant.push_back(it.GetCurrent());
    EXPECT_EQ(avant, (V{2, 3}));
    std::vector<uint32_t> arriere;
    for (uint32_t v : a.Rev()) arriere.push_back(v);
    EXPECT_EQ(arriere, (V{109, 103, 102, 101, 3, 2, 1}));
    auto rev = b.Rev();
    // MoveNext has to be called before the first GetCurrent; a reverse walk then starts on the
    // last element.
    ASSERT_TRUE(rev.MoveNext());
    EXPECT_EQ(rev.GetCurrent(), 3u);
}

TEST(EnsembleCardinal, ComparerEnsemblesCardinal) {
    struct Cas {
        TypeEnsembleCardinal a, b;
        int32_t signe;
    };
    const Cas cas[] = {
        {{}, {}, 0},
        {{1, 2, 3}, {1, 2, 3}, 0},
        // The count decides before any value: {9} is below {1, 2}.
        {{9}, {1, 2}, -1},
        {{1, 2, 5}, {1, 3}, 1},
        {{1, 4}, {1, 3}, 1},
        {{1, 3}, {2, 3}, -1},
        {{0xFFFFFFFFu}, {1}, 1}, // unsigned values
    };
    for (const Cas &c : cas) {
        const int32_t r = ComparerEnsemblesCardinal(c.a, c.b);
        // Only the sign is compared with the table, since the size of the result can vary, as the
        // last check shows with 3 - 1 = 2.
        EXPECT_EQ((r > 0) - (r < 0), c.signe);
        EXPECT_EQ(r, -ComparerEnsemblesCardinal(c.b, c.a));
    }
    EXPECT_EQ(ComparerEnsemblesCardinal({1, 2, 3}, {7}), 2);
}
