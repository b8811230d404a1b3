/*
 * Exercises the lists of unsigned numbers, booleans and object pointers: copying, positions,
 * searching, editing and sorting. Elements walks a list into a vector so that whole contents can
 * be compared. Copies and enumerators already taken keep their contents when the list they came
 * from changes. Negative positions count from the end, and a failed search gives ~n, that is -n -
 * 1, for a list of n elements.
 */
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using V = std::vector<uint32_t>;
V Elements(const TypeListeCardinal &AListe) {
    V r;
    for (uint32_t v : AListe) r.push_back(v);
    return r;
}
} // namespace

TEST(ListeCardinal, CopieSurEcriture) {
    TypeListeCardinal a{1, 2};
    TypeListeCardinal b = a;
    b.Append(3);
    EXPECT_EQ(Elements(a), (V{1, 2}));
    a.Append(4);
    EXPECT_EQ(Elements(b), (V{1, 2, 3}));
    EXPECT_EQ(Elements(a), (V{1, 2, 4}));

    TypeListeCardinal c = a;
    auto it = c.GetEnumerator();
    c.SetItem(0, 9);
    c.Delete(1);
    V vus;
    while (it.MoveNext()) vus.push_back(it.GetCurrent());
    EXPECT_EQ(vus, (V{1, 2, 4}));
    EXPECT_EQ(Elements(c), (V{9, 4}));
    EXPECT_EQ(Elements(a), (V{1, 2, 4}));
}

TEST(ListeCardinal, PositionsEtCapacite) {
    TypeListeCardinal l{5, 6, 7};
    EXPECT_EQ(l[-1], 7u);
    EXPECT_EQ(l.GetItem(-3), 5u);
    EXPECT_THROW(l[3], ERangeError);
    EXPECT_THROW(l.SetItem(-4, 1), ERangeError);
    EXPECT_EQ(l.IndexOf(8), -4);
    EXPECT_EQ(TypeListeCardinal().IndexOf(8), -1);

    TypeListeCardinal m;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 9; ++i) {
        m.Append(i);
        capacites.push_back(m.Capacite());
    }
    // The first append makes room for 8 elements and the ninth raises it to 12; Clear then keeps
    // that room.
    EXPECT_EQ(capacites.front(), 8);
    EXPECT_EQ(capacites.back(), 12);
    m.Clear();
    EXPECT_EQ(m.Capacite(), 12);
    // The first places held 0, 1 and 2 before Clear, so SetCount has to zero them rather than
    // bring old values back.
    m.SetCount(3);
    EXPECT_EQ(Elements(m), (V{0, 0, 0}));
}

TEST(ListeCardinal, Recherches) {
    // Long enough and sorted: searched by bisection, with the answers of a scan.
    for (const TypeListeCardinal &l : {TypeListeCardinal{1, 2, 2, 2, 5, 7, 7, 9, 11, 12},
                                       TypeListeCardinal{12, 2, 2, 2, 5, 7, 7, 9, 11, 1}}) {
        const int32_t n = l.Count();
        for (uint32_t v : {2u, 7u, 12u, 1u, 3u, 13u}) {
            // ~n is negative, so it serves both as the expected answer for an absent value and as
            // the mark that no match has been seen yet.
            int32_t premier = ~n, dernier = ~n;
            for (int32_t i = 0; i < n; ++i)
                if (l.GetVal(i) == v) {
                    if (premier < 0) premier = i;
                    dernier = i;
                }
            EXPECT_EQ(l.IndexOf(v), premier) << v;
            EXPECT_EQ(l.LastIndexOf(v), dernier) << v;
            EXPECT_EQ(l.Contains(v), premier >= 0);
        }
        EXPECT_EQ(l.IndexOf(2, 2), 2);
        // 2 sits at positions 1 to 3 in both lists, so a search starting at 4 finds none.
        EXPECT_EQ(l.IndexOf(2, 4), ~n);
        // The backward search leaves out the position given: 7 is at 5 and 6, and the answer is 5.
        EXPECT_EQ(l.LastIndexOf(7, 6), 5);
    }
    const TypeListeCardinal l{4, 8, 4};
    // Position 0 means a search from the end of the list, hence the last 4, at 2.
    EXPECT_EQ(l.LastIndexOf(4, 0), 2);
    EXPECT_EQ(l.LastIndexOf(4, 2), 0);
    int32_t pos;
    EXPECT_TRUE(l.Find(8, pos));
    EXPECT_EQ(pos, 1);
}

TEST(ListeCardinal, Modifications) {
    TypeListeCardinal l{1, 2};
    // Each value is checked against the list as it was before the call, so 1 is refused but both
    // 5s enter.
    l.AddNoDup({5, 1, 5});
    EXPECT_EQ(Elements(l), (V{1, 2, 5, 5}));
    l.Insert(1, 9);
    // -1 inserts before the last element, not after it.
    l.Insert(-1, {7, 8});
    EXPECT_EQ(Elements(l), (V{1, 9, 2, 5, 7, 8, 5}));
    l.MovePos(1, 4);
    EXPECT_EQ(Elements(l), (V{1, 2, 5, 7, 9, 8, 5}));
    l.MovePos(-1, 0);
    EXPECT_EQ(Elements(l), (V{5, 1, 2, 5, 7, 9, 8}));
    // With true the search runs from the end, so the 5 at position 3 goes and the one at 0 stays.
    EXPECT_EQ(l.RemoveOnce(5, true), 3);
    EXPECT_EQ(l.RemoveOnce(6), -7);
    l.RemoveEvery({9, 5, 4});
    EXPECT_EQ(Elements(l), (V{1, 2, 7, 8}));
    l.Append({2, 2});
    EXPECT_EQ(l.RemoveAll(2), 3);
    EXPECT_EQ(Elements(l), (V{1, 7, 8}));
    EXPECT_EQ(l.Delete(-2), 7u);
    EXPECT_THROW(l.Insert(3, 1), ERangeError);

    const TypeListeCardinal s = TypeListeCardinal{3, 1} + TypeListeCardinal{2};
    EXPECT_TRUE(s.IsEqual({3, 1, 2}));
    EXPECT_TRUE(s == TypeListeCardinal({3, 1, 2}));
    EXPECT_TRUE(s != TypeListeCardinal({3, 1}));
    TypeListeCardinal t = s;
    // Each index picks from the old contents {3, 1, 2}, and an index may repeat.
    t.ApplyIndex({2, 2, 0});
    EXPECT_EQ(Elements(t), (V{2, 2, 3}));
    EXPECT_THROW(t.ApplyIndex({3}), ERangeError);
}

TEST(ListeCardinal, Tris) {
    TypeListeCardinal l{5, 0x80000000u, 1, 5, 3};
    l.SortInPlace();
    EXPECT_EQ(Elements(l), (V{1, 3, 5, 5, 0x80000000u}));
    l.SortInPlace(
        [](const uint32_t &A, const uint32_t &B) { return A > B ? -1 : (A < B ? 1 : 0); });
    EXPECT_EQ(Elements(l), (V{0x80000000u, 5, 5, 3, 1}));
    EXPECT_EQ(l.IndexOf(3), 3);
    // An inconsistent comparison may give any order but stays inside the list.
    TypeListeCardinal m;
    for (uint32_t i = 0; i < 200; ++i) m.Append(i * 7919 % 1000);
    m.SortInPlace([](const uint32_t &, const uint32_t &) { return int32_t(-1); });
    EXPECT_EQ(m.Count(), 200);

    // Many equal elements through the quicksort (a comparison given): no deep recursion.
    TypeListeCardinal grand;
    for (uint32_t i = 0; i < 100000; ++i) grand.Append(i % 3);
    // The subtraction cannot overflow, as the values are only 0, 1 and 2.
    grand.SortInPlace([](const uint32_t &A, const uint32_t &B) { return int32_t(A) - int32_t(B); });
    // There are 33334 zeros, at 0 to 33333, then 33333 ones, so the twos begin at 66667.
    EXPECT_EQ(grand[33333], 0u);
    EXPECT_EQ(grand[33334], 1u);
    EXPECT_EQ(grand.IndexOf(2), 66667);
}

TEST(ListeCardinal, ListesDObjetsEtDeBooleens) {
    TypeListeBoolean b;
    for (int i = 0; i < 9; ++i) b.Append(i % 2 == 0);
    EXPECT_EQ(b.Capacite(), 12);
    EXPECT_TRUE(b.Delete(-1));
    EXPECT_THROW(b[b.Count()], ERangeError);

    int x = 0, y = 0;
    TypeListeObjet o;
    // Addresses of two integers serve as elements, which works only while the list neither follows
    // nor releases its pointers.
    o.Append(reinterpret_cast<TObjetInterfacable *>(&x));
    o.Append(reinterpret_cast<TObjetInterfacable *>(&y));
    EXPECT_EQ(o.Delete(0), reinterpret_cast<TObjetInterfacable *>(&x));
    EXPECT_EQ(o.Count(), 1);
}
