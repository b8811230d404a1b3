/*
 * Checks a list of date and number pairs that is filled with Add, then put in order by Sort,
 * ascending or descending by the constructor's flag, before BinarySearch is used.
 */
#include "core/conteneurs/ListeTrieeDateEtNumero.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ListeTrieeDateEtNumero, SensChronologiqueOuInverse) {
    // 1, 2 and 3 May 2024 as day counts.
    const double mai1 = 45413, mai2 = 45414, mai3 = 45415;
    for (bool chrono : {true, false}) {
        TListeTrieeDateEtNumero l(chrono);
        l.Add({mai3, 3});
        l.Add({mai1, 1});
        l.Add({mai2, 2});
        l.Sort();
        const uint32_t attendus[] = {chrono ? 1u : 3u, 2u, chrono ? 3u : 1u};
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(l.Items(i).LeNumero, attendus[i]);
        int32_t pos;
        // No entry has number 99; the search still succeeds because only the date is compared, and
        // the middle date is at 1 both ways.
        EXPECT_TRUE(l.BinarySearch({mai2, 99}, pos));
        EXPECT_EQ(pos, 1);
        EXPECT_THROW(l.Items(3), ERangeError);
    }
    const TListeTrieeDateEtNumero l(true);
    EXPECT_EQ(l.Comparer({mai1, 1}, {mai1, 2}), 0);
    // A not-a-number date still sorts soundly.
    TListeTrieeDateEtNumero n(true);
    for (int i = 0; i < 50; ++i) n.Add({i % 5 == 0 ? std::nan("") : double(i), uint32_t(i)});
    n.Sort();
    EXPECT_EQ(n.Count(), 50);
}
