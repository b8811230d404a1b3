#pragma once

#include "core/comparaisons/OrdreDoubles.h"
#include "core/objets/Interface.h"

#include <QString>

#include <compare>
#include <cstdint>
#include <type_traits>

// The orders of the sorted containers, chosen per element type at compile time so that
// searches and merges compare inline. An order gives Comparer (-1, 0 or 1) and Egal, which
// agree: Comparer answers 0 exactly when Egal is true.
template <class T> struct TOrdreParDefaut {
    static int32_t Comparer(const T &A, const T &B) {
        if constexpr (std::is_pointer_v<T>) {
            const auto a = reinterpret_cast<uintptr_t>(A), b = reinterpret_cast<uintptr_t>(B);
            return (a > b) - (a < b);
        } else if constexpr (std::three_way_comparable<T>) {
            const auto c = A <=> B;
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        } else {
            return A < B ? -1 : (B < A ? 1 : 0);
        }
    }
    static bool Egal(const T &A, const T &B) { return A == B; }
};

// Doubles in the total order of their values (every number equals itself).
template <> struct TOrdreParDefaut<double> {
    static int32_t Comparer(double A, double B) { return ComparerDoubles(A, B); }
    static bool Egal(double A, double B) { return DoublesEgaux(A, B); }
};

// Strings by UTF-16 code units compared as unsigned numbers, a prefix first; exact
// equality. No locale.
struct TOrdreTexteOrdinal {
    static int32_t Comparer(const QString &A, const QString &B) {
        const int c = QString::compare(A, B, Qt::CaseSensitive);
        return (c > 0) - (c < 0);
    }
    static bool Egal(const QString &A, const QString &B) { return A == B; }
};

template <> struct TOrdreParDefaut<QString> : TOrdreTexteOrdinal {};

// Interface references by the address they hold (the object's identity when the
// references are IInterface ones).
template <class I> struct TOrdreParDefaut<TPtr<I>> {
    static int32_t Comparer(const TPtr<I> &A, const TPtr<I> &B) {
        return TOrdreParDefaut<I *>::Comparer(A.get(), B.get());
    }
    static bool Egal(const TPtr<I> &A, const TPtr<I> &B) { return A.get() == B.get(); }
};
