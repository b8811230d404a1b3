/*
 * Wraps the in-place array operations for callers holding spans: each function copies its input
 * into a list, passes it to the helper and returns a new list.
 */
#include "school/types/ListeIntervalDateTime.h"

#include <cmath>

template class TypeListe<TypeIntervalDateTime>;

TIntervalDatetimeDynArray NormaliserIntervalles(std::span<const TypeIntervalDateTime> A) {
    TIntervalDatetimeDynArray copie(A.begin(), A.end()), r;
    // The helper sorts its first argument in place, so it is given the copy.
    TArrayIntervalDateTimeHelper::TrierEtCumuler(copie, r);
    return r;
}

TIntervalDatetimeDynArray IntersecterIntervalles(std::span<const TypeIntervalDateTime> A,
                                                 std::span<const TypeIntervalDateTime> B) {
    TIntervalDatetimeDynArray r;
    TArrayIntervalDateTimeHelper::Intersecter(TIntervalDatetimeDynArray(A.begin(), A.end()), B, r);
    return r;
}

TIntervalDatetimeDynArray SoustraireIntervalles(std::span<const TypeIntervalDateTime> A,
                                                std::span<const TypeIntervalDateTime> B) {
    const TIntervalDatetimeDynArray a(A.begin(), A.end());
    // This early return skips the helper, so with no holes the intervals come back neither sorted
    // nor merged.
    if (a.isEmpty() || B.empty()) return a;
    TIntervalDatetimeDynArray trous;
    trous.reserve(qsizetype(B.size()));
    // The helper steps one day from each bound, so a time of day left here would pass into the
    // free parts: a hole starting at 10.5 would end one at 9.5.
    for (const TypeIntervalDateTime &t : B)
        trous.append({std::trunc(t.DateDebut), std::trunc(t.DateFin)});
    TIntervalDatetimeDynArray r;
    TArrayIntervalDateTimeHelper::Soustraire(a, trous, r);
    return r;
}
