/*
 * These tests fix the arithmetic of date intervals whose two bounds are both included and whose
 * unit is one day. Two consequences run through the expected values: intervals one day apart join
 * when they are merged, and a removed hole leaves neighbours ending a day before it and starting a
 * day after it. The operations exist both as helpers that fill a result array and as functions
 * that return one, and the tables run both where they should agree or differ in a known way.
 * Comparison, text and the list type come last.
 */
#include "school/types/IntervalDateTime.h"
#include "school/types/ListeIntervalDateTime.h"

#include "core/dates/UtilitaireDate.h"

#include <gtest/gtest.h>

namespace {
using TI = TypeIntervalDateTime;
using TA = TIntervalDatetimeDynArray;
// 2024-03-05.
constexpr TDateTime CinqMars = 45356.0;
} // namespace

TEST(IntervalDateTime, Bornes) {
    const TI i(5, 10);
    EXPECT_TRUE(i.Contient(5));
    EXPECT_TRUE(i.Contient(10));
    // Bounds are not rounded to days, so 10.5 lies outside an interval ending at 10.
    EXPECT_FALSE(i.Contient(10.5));
    EXPECT_FALSE(DateStrictementDansIntervalle(5, 5, 10));
    EXPECT_FALSE(DateStrictementDansIntervalle(10, 5, 10));
    EXPECT_TRUE(DateStrictementDansIntervalle(7, 5, 10));
    EXPECT_TRUE(TI(1, 5).EstIntersecte({5, 9}));
    EXPECT_FALSE(TI(1, 4).EstIntersecte({5, 9}));
    EXPECT_FALSE(TI(3, 2).EstValide());
    EXPECT_TRUE(TI().EstVide());

    // Dates steps by whole days from the start and keeps its fraction: 2.5, 3.5, then 4.5 would
    // pass the end 4.0.
    EXPECT_EQ(TI(2.5, 4.0).Dates(), (QList<TDateTime>{2.5, 3.5}));
    EXPECT_EQ(TI(3, 3).Dates(), (QList<TDateTime>{3}));
    EXPECT_TRUE(TI(4, 3).Dates().isEmpty());
    // Open bounds must raise ERangeError instead of listing the days between them.
    EXPECT_THROW((void)TI(DateDebutOuverte, DateFinOuverte).Dates(), ERangeError);

    int32_t r;
    // The return value says whether the intervals differ, and r receives the order; equal starts
    // are decided by the ends.
    EXPECT_TRUE(ComparerIntervalle({1, 5}, {1, 6}, r));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(ComparerIntervalle({1, 5}, {1, 5}, r));
    EXPECT_EQ(IntersectionDeDeuxIntervalles(1, 5, 3, 9), TI(3, 5));
    // The result takes the later start and the earlier end, so disjoint intervals give a reversed
    // one, here max(1, 3) = 3 and min(2, 9) = 2. Callers can tell it with EstValide.
    EXPECT_EQ(IntersectionDeDeuxIntervalles(1, 2, 3, 9), TI(3, 2));

    const TA deux{{1, 1}, {3, 5}};
    // Both ends count: one day for {1, 1} and three for {3, 5}.
    EXPECT_EQ(NombreDeJoursDesIntervalles(deux), 4);
    // An end a hair below day 2 counts as day 2, so floating-point residue does not lose a day.
    // With open bounds, the count stops at the largest 32-bit integer.
    EXPECT_EQ(NombreDeJoursDesIntervalles(TA{{1, 1.9999999999}}), 2);
    EXPECT_EQ(NombreDeJoursDesIntervalles(TA{{DateDebutOuverte, DateFinOuverte}}), 2147483647);
    EXPECT_TRUE(IntervallesContiennent(deux, 4));
    EXPECT_FALSE(IntervallesContiennent(deux, 2));
    EXPECT_TRUE(IntervallesIntersectent(deux, {2, 3}));
    // The result keeps the order in which pairs are met and is not sorted: {8, 10} comes before
    // {2, 3}.
    EXPECT_EQ(IntersectionsDesIntervalles(TA{{1, 10}}, TA{{8, 12}, {2, 3}}), (TA{{8, 10}, {2, 3}}));
}

TEST(IntervalDateTime, Normaliser) {
    // Once sorted, {1, 3} and {2, 4} overlap and give {1, 4}; {5, 6} starts one day after 4 and
    // extends it to 6.
    TA a{{5, 6}, {1, 3}, {2, 4}}, r;
    TArrayIntervalDateTimeHelper::TrierEtCumuler(a, r);
    EXPECT_EQ(r, (TA{{1, 6}}));
    EXPECT_EQ(a, (TA{{1, 3}, {2, 4}, {5, 6}})); // sorted in place
    const struct {
        TA entree, normalise;
    } cas[] = {
        {{{1, 3}, {4, 6}}, {{1, 6}}},         // one day apart: adjacent
        {{{1, 3}, {5, 6}}, {{1, 3}, {5, 6}}}, // two days apart
        {{{1, 4}, {5, 9}}, {{1, 9}}},
        {{{1, 10}, {2, 3}}, {{1, 10}}},
        {{{7, 2}}, {{7, 2}}}, // fewer than two: as it is
    };
    for (const auto &c : cas) {
        EXPECT_EQ(NormaliserIntervalles(c.entree), c.normalise);
        // TrierEtCumuler sorts its input, so it works on a copy of the constant row.
        TA copie = c.entree, resultat;
        TArrayIntervalDateTimeHelper::TrierEtCumuler(copie, resultat);
        EXPECT_EQ(resultat, c.normalise);
    }
    // Unlike TrierEtCumuler, NormaliserIntervalles leaves its argument in its original order.
    const TA entree{{5, 6}, {1, 3}};
    NormaliserIntervalles(entree);
    EXPECT_EQ(entree, (TA{{5, 6}, {1, 3}}));
}

TEST(IntervalDateTime, CumulerEtEnlever) {
    EXPECT_EQ(CumulerIntervalles(TA{{1, 3}}, TA{{4, 6}}), (TA{{1, 6}}));
    // Nothing touches here, since 3 and 5 are two days apart, so the new interval goes at the end
    // and the list stays unsorted.
    EXPECT_EQ(CumulerIntervalles(TA{{10, 12}, {1, 3}}, TA{{5, 6}}), (TA{{10, 12}, {1, 3}, {5, 6}}));
    // {4, 4} is adjacent to both neighbours and bridges them into one interval.
    EXPECT_EQ(CumulerIntervalles(TA{{1, 3}, {5, 6}}, TA{{4, 4}}), (TA{{1, 6}}));
    // A bound without limit is not widened, yet the interval absorbs those it overlaps.
    EXPECT_EQ(CumulerIntervalles(TA{{10, DateFinOuverte}}, TA{{20, 30}}),
              (TA{{10, DateFinOuverte}}));
    EXPECT_EQ(CumulerIntervalles(TA{{DateDebutOuverte, 10}}, TA{{11, 12}}),
              (TA{{DateDebutOuverte, 12}}));
    EXPECT_EQ(CumulerIntervalles(TA{{5, DateFinOuverte}}, TA{{1, 4}}), (TA{{1, DateFinOuverte}}));

    const TA dix{{1, 10}};
    // The left part ends at 4 - 1 = 3 and the right part starts at 5 + 1 = 6.
    EXPECT_EQ(EnleverIntervalle(dix, {4, 5}), (TA{{1, 3}, {6, 10}}));
    EXPECT_TRUE(EnleverIntervalle(dix, {1, 10}).isEmpty());
    EXPECT_EQ(EnleverIntervalle(dix, {0, 3}), (TA{{4, 10}}));
    EXPECT_EQ(EnleverIntervalle(dix, {11, 12}), dix);
}

TEST(IntervalDateTime, SoustraireEtIntersecter) {
    // Each row gives A, B, then the expected result of each form. They differ only for part days
    // and for an empty B. In the last row one hole trims two intervals: {1, 3} keeps {1, 1} and
    // {8, 12} keeps {10, 12}.
    const struct {
        TA a, b, soustraire, soustraireIntervalles;
    } cas[] = {
        {{{1, 10}}, {{9, 9}}, {{1, 8}, {10, 10}}, {{1, 8}, {10, 10}}},
        {{{1, 10}}, {{3, 4}, {10, 12}}, {{1, 2}, {5, 9}}, {{1, 2}, {5, 9}}},
        {{{5, 10}}, {{3, 5}}, {{6, 10}}, {{6, 10}}},
        // A hole of part days: Soustraire steps one day from its bounds, the list's form
        // first cuts them to whole days.
        {{{1, 20}}, {{10.5, 12.25}}, {{1, 9.5}, {13.25, 20}}, {{1, 9}, {13, 20}}},
        // An empty B: the first normalises, the second copies.
        {{{4, 6}, {1, 3}}, {}, {{1, 6}}, {{4, 6}, {1, 3}}},
        {{}, {{1, 2}}, {}, {}},
        {{{1, 3}, {8, 12}}, {{2, 9}}, {{1, 1}, {10, 12}}, {{1, 1}, {10, 12}}},
    };
    for (const auto &c : cas) {
        TA r;
        TArrayIntervalDateTimeHelper::Soustraire(c.a, c.b, r);
        EXPECT_EQ(r, c.soustraire);
        EXPECT_EQ(SoustraireIntervalles(c.a, c.b), c.soustraireIntervalles);
    }

    const struct {
        TA a, b, intersection;
    } intersections[] = {
        {{{1, 10}}, {{1, 3}, {5, 8}}, {{1, 3}, {5, 8}}},
        {{{1, 5}, {8, 10}}, {{5, 8}}, {{5, 5}, {8, 8}}},
        {{{1, 5}, {8, 10}}, {{1, 5}, {9, 20}}, {{1, 5}, {9, 10}}},
        {{{1, 5}}, {}, {}},
    };
    for (const auto &c : intersections) {
        TA r;
        TArrayIntervalDateTimeHelper::Intersecter(c.a, c.b, r);
        EXPECT_EQ(r, c.intersection);
        EXPECT_EQ(IntersecterIntervalles(c.a, c.b), c.intersection);
    }
}

TEST(IntervalDateTime, TexteEtComparateurDeTableaux) {
    // Equal bounds give the single-day wording.
    EXPECT_EQ(IntervalleEnTexte({CinqMars, CinqMars}, false), u"le 05/03");
    EXPECT_EQ(IntervalleEnTexte({CinqMars, CinqMars + 1}, true), u"du 05/03/24 au 06/03/24");

    const TCompareIntervalDateTimeDynArray &croissant = TCompareIntervalDateTimeDynArray::Partage();
    const TCompareIntervalDateTimeDynArray decroissant(true);
    const TA vide, a{{3, 4}, {1, 2}}, b{{1, 2}, {3, 5}};
    // An empty array sorts after a filled one in ascending order.
    EXPECT_EQ(croissant.Compare(vide, a), 1);
    EXPECT_EQ(croissant.Compare(a, vide), -1);
    EXPECT_EQ(croissant.Compare(vide, vide), 0);
    EXPECT_EQ(croissant.Compare(a, TA{{1, 2}, {3, 4}}), 0); // same intervals in another order
    // Both are compared in sorted order: {1, 2} ties, then {3, 4} precedes {3, 5}.
    EXPECT_EQ(croissant.Compare(a, b), -1);
    EXPECT_EQ(decroissant.Compare(a, b), 1);
    EXPECT_EQ(croissant.Compare(a, TA{{1, 2}}), 0); // equal up to the shorter length
}

TEST(IntervalDateTime, ListeEtEnsembleDeDates) {
    TypeListeIntervalDatetime l;
    l.Append({5, 6});
    // The array form appends its elements in order; sorting then goes by start and, for equal
    // starts, by end.
    l.Append(TA{{1, 2}, {1, 1}});
    EXPECT_TRUE(l.IsEqual({{5, 6}, {1, 2}, {1, 1}}));
    l.SortInPlace();
    EXPECT_TRUE(l.IsEqual({{1, 1}, {1, 2}, {5, 6}}));
}
