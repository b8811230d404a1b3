/*
 * Checks a stable merge sort that works on part of a vector with a comparison function. Random and
 * patterned data are sorted, then checked for order, for stability and for the presence of every
 * element. The later tests cover bad ranges, inconsistent comparisons and a comparison that
 * throws: the sort may fail, but the vector must still hold what it held.
 */
#include "core/numerique/MergeSort.h"
#include "core/socle/Exceptions.h"

#include <QString>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
// Ordre is the position before sorting. ParCle ignores it, so among equal keys it must still rise
// if the sort is stable.
struct TEnregistrement {
    int32_t Cle;
    int32_t Ordre;
};
// Subtraction is enough here because the keys are small and not negative; with keys of opposite
// sign near the limits it would overflow.
int32_t ParCle(const TEnregistrement &A, const TEnregistrement &B) { return A.Cle - B.Cle; }

void VerifierStable(std::vector<TEnregistrement> &AV) {
    TMergeSort<TEnregistrement>::SortRange(AV, 0, int32_t(AV.size()), ParCle);
    for (size_t i = 1; i < AV.size(); ++i) {
        ASSERT_LE(AV[i - 1].Cle, AV[i].Cle);
        if (AV[i - 1].Cle == AV[i].Cle) {
            ASSERT_LT(AV[i - 1].Ordre, AV[i].Ordre);
        }
    }
}
} // namespace

TEST(MergeSort, LongueursMinimalesDesRuns) {
    // The length is halved until it is below 32, and 1 is added if a set bit was shifted out: 65
    // gives 32, then 16, plus 1 = 17. 64 loses no bit and gives 16.
    EXPECT_EQ(LongueurRunMinimale(65), 17);
    EXPECT_EQ(LongueurRunMinimale(64), 16);
    EXPECT_EQ(LongueurRunMinimale(2000), 32);
    EXPECT_EQ(LongueurRunMinimale(31), 31);
}

TEST(MergeSort, StableEnDessousEtAuDessusDeTrenteDeux) {
    // The fixed seed makes a failure repeatable. Three distinct keys give many ties, a thousand
    // give few.
    std::mt19937 alea(7);
    for (int n : {0, 1, 2, 20, 31, 32, 33, 100, 1000, 20000}) {
        for (int cles : {3, 1000}) {
            std::vector<TEnregistrement> v;
            for (int i = 0; i < n; ++i) v.push_back({int32_t(alea() % cles), i});
            VerifierStable(v);
        }
    }
    // Long ascending and descending runs, and galloping over blocks.
    std::vector<TEnregistrement> v;
    // The first half falls from 3000 to 1501, then climbs from 1500 to 2999. In the second half
    // nearly all keys are 1, 2 or 3, with a larger one every fiftieth place.
    for (int i = 0; i < 3000; ++i) v.push_back({i < 1500 ? 3000 - i : i, i});
    for (int i = 0; i < 3000; ++i) v.push_back({i % 50 == 0 ? i : 1 + i / 1000, 3000 + i});
    VerifierStable(v);
}

TEST(MergeSort, SousIntervalleEtElementsNonTriviaux) {
    std::vector<QString> v;
    // 7919 shares no factor with 300, so this yields each number from 0 to 299 exactly once.
    for (int i = 0; i < 300; ++i) v.push_back(QString::number((i * 7919) % 300));
    // Read as a number this is 0, so it would move to the front if the sort went past its upper
    // bound.
    v.push_back(QStringLiteral("zz"));
    const auto comparer = [](const QString &A, const QString &B) { return A.toInt() - B.toInt(); };
    TMergeSort<QString>::SortRange(v, 0, 300, comparer);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(v[size_t(i)].toInt(), i);
    EXPECT_EQ(v.back(), QStringLiteral("zz"));
}

TEST(MergeSort, ErreursDArguments) {
    std::vector<int> v{3, 1, 2};
    const auto cmp = [](int A, int B) { return A - B; };
    struct Cas {
        int32_t bas, haut;
        const char *texte;
    };
    // The upper bound is exclusive. The order of the bounds is tested before their sign: -3, -5
    // breaks both rules and reports the first.
    const Cas cas[] = {{2, 1, "fromIndex > toIndex"},
                       {-3, -5, "fromIndex > toIndex"},
                       {-1, 2, "fromIndex < 0"},
                       {0, 4, "toIndex > arrayLen"}};
    for (const Cas &c : cas) {
        try {
            TMergeSort<int>::SortRange(v, c.bas, c.haut, cmp);
            ADD_FAILURE() << c.texte;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.texte));
        }
    }
    EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
    TMergeSort<int>::SortRange(v, 1, 1, cmp);
    TMergeSort<int>::SortRange(v, 1, 3, cmp);
    EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
}

TEST(MergeSort, ComparaisonIncoherenteOuQuiLeve) {
    // A comparison that is not a total order either sorts in some order or is refused with
    // the contract text; elements are never lost.
    int refus = 0;
    for (uint32_t graine = 1; graine <= 20; ++graine) {
        std::vector<int> v(5000);
        for (int i = 0; i < 5000; ++i) v[size_t(i)] = i % 97;
        std::mt19937 alea(graine);
        try {
            TMergeSort<int>::SortRange(v, 0, 5000,
                                       [&](int, int) { return int32_t(alea() % 3) - 1; });
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Comparison method violates its general contract!"));
            ++refus;
        }
        std::vector<int> compte(97);
        for (int x : v) ++compte[size_t(x)];
        // 5000 = 51 * 97 + 53, so the values 0 to 52 occur 52 times and the others 51 times.
        for (size_t x = 0; x < 97; ++x) ASSERT_EQ(compte[x], x < 53 ? 52 : 51) << x;
    }
    // Without at least one refusal the check of the message above would never have run.
    EXPECT_GT(refus, 0);

    std::vector<QString> s;
    for (int i = 0; i < 2000; ++i) s.push_back(QString::number((i * 7919) % 500));
    // Raised in the middle of the sort, during a merge.
    int total = 0;
    // A first sort of a copy counts the comparisons. The same data then takes the same course, so
    // throwing at three quarters of that count is sure to happen.
    std::vector<QString> essai = s;
    TMergeSort<QString>::SortRange(essai, 0, 2000, [&](const QString &A, const QString &B) {
        ++total;
        return A.toInt() - B.toInt();
    });
    int appels = 0;
    EXPECT_THROW(TMergeSort<QString>::SortRange(s, 0, 2000,
                                                [&](const QString &A, const QString &B) {
                                                    if (++appels == total * 3 / 4)
                                                        throw EAbort(QString());
                                                    return A.toInt() - B.toInt();
                                                }),
                 EAbort);
    // Each number below 500 was put in four times. A string lost in the interrupted merge would
    // change these counts.
    std::vector<int> vus(500);
    for (const QString &x : s) ++vus[size_t(x.toInt())];
    for (int c : vus) EXPECT_EQ(c, 4);
}
