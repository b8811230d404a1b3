#pragma once

#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

// What the value containers share: growth, position rules and element moves.
namespace DetailConteneurs {

// The capacity after a full storage: 8 below 8 elements, else half as much again.
constexpr int32_t CapaciteSuivante(int32_t ACount) { return ACount < 8 ? 8 : ACount + ACount / 2; }

// A negative position counts from the end.
constexpr int32_t Position(int32_t APos, int32_t ACount) { return APos < 0 ? APos + ACount : APos; }
// An end bound: negative counts from the end, 0 is the end.
constexpr int32_t BorneFin(int32_t APos, int32_t ACount) {
    return APos <= 0 ? APos + ACount : APos;
}

template <class T> inline const T *Lecture(const QList<T> &AItems) { return AItems.constData(); }

// Bisection over the positions ABas to AHaut; AComparer (milieu) compares the searched
// item with the element there (-1, 0 or 1). On a match it stops at once, or with
// APremier goes on to the first matching position. Not found, APos is the insertion
// position (ABas when the range is empty).
template <class C>
bool Bissection(int32_t ABas, int32_t AHaut, C &&AComparer, bool APremier, int32_t &APos) {
    bool trouve = false;
    while (ABas <= AHaut) {
        const int32_t milieu = int32_t((uint32_t(ABas) + uint32_t(AHaut)) >> 1);
        const int32_t c = AComparer(milieu);
        if (c > 0) {
            ABas = milieu + 1;
        } else if (c < 0 || APremier) {
            AHaut = milieu - 1;
            trouve = trouve || c == 0;
        } else {
            APos = milieu;
            return true;
        }
    }
    APos = ABas;
    return trouve;
}

// Opens [APos, ACount) one place up.
template <class T> inline void OuvrirPlace(T *AD, int32_t APos, int32_t ACount) {
    if constexpr (std::is_trivially_copyable_v<T>)
        std::memmove(static_cast<void *>(AD + APos + 1), AD + APos,
                     size_t(ACount - APos) * sizeof(T));
    else
        std::move_backward(AD + APos, AD + ACount, AD + ACount + 1);
}

// Closes the place APos: [APos + 1, ACount) one place down; the freed last slot is reset.
template <class T> inline void FermerPlace(T *AD, int32_t APos, int32_t ACount) {
    if constexpr (std::is_trivially_copyable_v<T>)
        std::memmove(static_cast<void *>(AD + APos), AD + APos + 1,
                     size_t(ACount - APos - 1) * sizeof(T));
    else
        std::move(AD + APos + 1, AD + ACount, AD + APos);
    AD[ACount - 1] = T{};
}

// Grows the storage to ACapacite slots, new ones value-initialised; the result is private.
template <class T> inline void Agrandir(QList<T> &AItems, int32_t ACapacite) {
    if (AItems.isDetached()) {
        AItems.resize(ACapacite);
    } else {
        QList<T> n(ACapacite);
        std::copy(AItems.constBegin(), AItems.constEnd(), n.begin());
        AItems.swap(n);
    }
}

// Drops the elements past ACount. Trivial elements simply stay until overwritten; others
// (references, strings) are released now, without copying a shared storage for it.
template <class T> inline void OublierDepuis(QList<T> &AItems, int32_t ADebut, int32_t ACount) {
    if constexpr (!std::is_trivially_copyable_v<T>) {
        if (ADebut >= ACount) return;
        if (!AItems.isDetached()) {
            QList<T> n(AItems.size());
            std::copy(AItems.constBegin(), AItems.constBegin() + ADebut, n.begin());
            AItems.swap(n);
        } else {
            std::fill(AItems.begin() + ADebut, AItems.begin() + ACount, T{});
        }
    }
}

// The lists' quicksort: middle pivot followed by position while elements are swapped,
// not stable. The side walks stop at the range's bounds, so an inconsistent comparison
// cannot run outside it; the smaller side is sorted first, by recursion, so that the depth
// stays logarithmic (the sides are independent, so the result is the same in any order).
// AComparer (i, j) compares the elements at positions i and j; AEchanger swaps them.
template <class C, class S>
void TriRapide(int32_t ABas, int32_t AHaut, C &AComparer, S &AEchanger) {
    while (ABas < AHaut) {
        int32_t i = ABas, j = AHaut;
        int32_t p = int32_t((uint32_t(ABas) + uint32_t(AHaut)) >> 1);
        do {
            while (i < AHaut && AComparer(i, p) < 0) ++i;
            while (j > ABas && AComparer(j, p) > 0) --j;
            if (i <= j) {
                AEchanger(i, j);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - ABas < AHaut - i) {
            if (ABas < j) TriRapide(ABas, j, AComparer, AEchanger);
            ABas = i;
        } else {
            if (i < AHaut) TriRapide(i, AHaut, AComparer, AEchanger);
            AHaut = j;
        }
    }
}

// Walks upwards over the elements present when it was made (it shares their storage):
// MoveNext then GetCurrent, which advances, or a range-for loop.
template <class T> class TIterateurFwd {
public:
    TIterateurFwd() = default;
    TIterateurFwd(const QList<T> &AItems, int32_t ACount) : FItems(AItems), FLimIndex(ACount) {}
    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    const T &GetCurrent() { return FItems.constData()[FIndexCourant++]; }

    TIterateurFwd GetEnumerator() const { return *this; }
    TIterateurFwd begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    const T &operator*() const { return FItems.constData()[FIndexCourant]; }
    TIterateurFwd &operator++() {
        ++FIndexCourant;
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return FIndexCourant == FLimIndex; }

private:
    QList<T> FItems;
    int32_t FLimIndex = 0;
    int32_t FIndexCourant = 0;
};

// Walks downwards: MoveNext steps down and GetCurrent reads; or a range-for loop.
template <class T> class TIterateurRev {
public:
    TIterateurRev() = default;
    TIterateurRev(const QList<T> &AItems, int32_t ACount) : FItems(AItems), FIndexCourant(ACount) {}
    bool MoveNext() {
        if (FIndexCourant == 0) return false;
        --FIndexCourant;
        return true;
    }
    const T &GetCurrent() const { return FItems.constData()[FIndexCourant]; }

    TIterateurRev GetEnumerator() const { return *this; }
    TIterateurRev begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    const T &operator*() const { return FItems.constData()[FIndexCourant - 1]; }
    TIterateurRev &operator++() {
        --FIndexCourant;
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return FIndexCourant == 0; }

private:
    QList<T> FItems;
    int32_t FIndexCourant = 0;
};

} // namespace DetailConteneurs
