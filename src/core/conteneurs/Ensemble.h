#pragma once

#include "core/conteneurs/Ordres.h"
#include "core/conteneurs/ValeursPartagees.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>

// A sorted set of values without duplicates, held by value.
//
// FItems is shared between copies of the record and copied before the first write into a
// shared one, so copies, iterators and arrays handed out by _ItemsByRef never see later
// changes. The first FCount elements are strictly increasing under the order O; the
// storage's length is the capacity. Searches are bisections, set operations merges.
template <class T, class O = TOrdreParDefaut<T>>
class TypeEnsemble : public DetailConteneurs::TValeursPartagees<T, O> {
    using TBase = DetailConteneurs::TValeursPartagees<T, O>;
    using TBase::FCount;
    using TBase::FItems;
    using TBase::Lecture;

public:
    // Keeps an element when it answers true.
    using TypeMethodeFiltre = std::function<bool(const T &)>;

    TypeEnsemble() = default;
    TypeEnsemble(std::initializer_list<T> AElements) { Assign(AElements); }
    explicit TypeEnsemble(std::span<const T> AElements) { Assign(AElements); }
    static TypeEnsemble Create(std::span<const T> AElements) { return TypeEnsemble(AElements); }
    static TypeEnsemble Create(std::initializer_list<T> AElements) {
        return TypeEnsemble(AElements);
    }

    // The set of the array's values: sorted, duplicates dropped (the first kept); the
    // storage takes the array's length.
    void Assign(std::span<const T> AElements) {
        const int32_t n = int32_t(AElements.size());
        QList<T> items(n);
        T *d = items.data();
        int32_t count = 0;
        if (EstStrictementCroissant(AElements)) {
            std::copy(AElements.begin(), AElements.end(), d);
            count = n;
        } else if (n < 16) {
            for (const T &e : AElements) {
                int32_t pos;
                if (ChercherDans(d, count, e, pos, 0)) continue;
                DetailConteneurs::OuvrirPlace(d, pos, count);
                d[pos] = e;
                ++count;
            }
        } else {
            std::copy(AElements.begin(), AElements.end(), d);
            auto inf = [](const T &A, const T &B) { return O::Comparer(A, B) < 0; };
            if constexpr (std::is_scalar_v<T>)
                std::sort(d, d + n, inf);
            else
                std::stable_sort(d, d + n, inf);
            count = int32_t(
                std::unique(d, d + n, [](const T &A, const T &B) { return O::Egal(A, B); }) - d);
            std::fill(d + count, d + n, T{});
        }
        FItems.swap(items);
        FCount = count;
    }
    void Assign(std::initializer_list<T> AElements) {
        Assign(std::span<const T>(AElements.begin(), AElements.size()));
    }

    // FCount := 0; trivial elements stay in the storage until overwritten, others are
    // released.
    void Clear() { this->Vider(); }

    // Inserts in order; false when already present. A value above the last one is
    // appended without a search.
    bool Add(const T &AValue) {
        int32_t pos = FCount;
        if (FCount > 0 && O::Comparer(Lecture()[FCount - 1], AValue) >= 0) {
            if (Dichotomy(AValue, pos, 0)) return false;
        }
        Inserer(pos, AValue);
        return true;
    }
    // Union in place; the number of elements added.
    int32_t Add(const TypeEnsemble &AListe) {
        const int32_t avant = FCount;
        if (AListe.FCount == 0) return 0;
        *this = *this + AListe;
        return FCount - avant;
    }
    int32_t Add(std::span<const T> AListe) { return Add(TypeEnsemble(AListe)); }
    int32_t Add(std::initializer_list<T> AListe) { return Add(TypeEnsemble(AListe)); }
    void AddNotSorted(std::span<const T> AListe) {
        for (const T &e : AListe) Add(e);
    }
    void AddNotSorted(std::initializer_list<T> AListe) {
        for (const T &e : AListe) Add(e);
    }

    bool Remove(const T &AValue) {
        int32_t pos;
        if (!FindPos(AValue, pos)) return false;
        Delete(pos);
        return true;
    }
    // Difference in place; the number removed.
    int32_t Remove(const TypeEnsemble &AListe) {
        const int32_t avant = FCount;
        if (FCount == 0 || AListe.FCount == 0) return 0;
        *this = *this - AListe;
        return avant - FCount;
    }
    int32_t Remove(std::span<const T> AListe) { return Remove(TypeEnsemble(AListe)); }
    int32_t Remove(std::initializer_list<T> AListe) { return Remove(TypeEnsemble(AListe)); }

    // Removes and returns the element at a position (negative counts from the end).
    T Delete(int32_t APos) {
        APos = this->PositionVerifiee(APos);
        T *d = FItems.data();
        T r = std::move(d[APos]);
        DetailConteneurs::FermerPlace(d, APos, FCount);
        --FCount;
        return r;
    }

    void Intersect(const TypeEnsemble &AListe) { *this = *this * AListe; }
    void Intersect(std::span<const T> AListe) { Intersect(TypeEnsemble(AListe)); }
    void Intersect(std::initializer_list<T> AListe) { Intersect(TypeEnsemble(AListe)); }
    // True when at least one element of AListe is in the set.
    bool Intersects(const TypeEnsemble &AListe) const {
        const TypeEnsemble &petit = AListe.FCount <= FCount ? AListe : *this;
        const TypeEnsemble &grand = AListe.FCount <= FCount ? *this : AListe;
        int32_t borne = 0;
        for (int32_t i = 0; i < petit.FCount; ++i) {
            int32_t pos;
            if (grand.Dichotomy(petit.Lecture()[i], pos, borne)) return true;
            borne = pos;
        }
        return false;
    }
    bool Intersects(std::span<const T> AListe) const {
        for (const T &e : AListe)
            if (Contains(e)) return true;
        return false;
    }
    bool Intersects(std::initializer_list<T> AListe) const {
        return Intersects(std::span<const T>(AListe.begin(), AListe.size()));
    }

    bool Contains(const T &AValue) const {
        int32_t pos;
        return FCount > 0 && Dichotomy(AValue, pos, 0);
    }
    bool FindPos(const T &AValue, int32_t &APos) const { return Dichotomy(AValue, APos, 0); }
    // Bisection between ABorneInf and FCount - 1: true with the position when found, else
    // false with the insertion position (ABorneInf when the range is empty).
    bool Dichotomy(const T &AValue, int32_t &AOuInserer, int32_t ABorneInf) const {
        return ChercherDans(Lecture(), FCount, AValue, AOuInserer, ABorneInf);
    }

    // No check: the position is inside the set.
    const T &GetVal(int32_t APos) const { return Lecture()[APos]; }

    // The elements of positions ADebut to AApresFin - 1 that the filter keeps (all of them
    // without a filter). Negative bounds count from the end; AApresFin = 0 is the end.
    QList<T> GetItems(int32_t ADebut, int32_t AApresFin,
                      const TypeMethodeFiltre &AFiltre = {}) const {
        ADebut = std::clamp(DetailConteneurs::Position(ADebut, FCount), 0, FCount);
        AApresFin = std::clamp(DetailConteneurs::BorneFin(AApresFin, FCount), 0, FCount);
        QList<T> r;
        if (ADebut >= AApresFin) return r;
        r.reserve(AApresFin - ADebut);
        for (int32_t i = ADebut; i < AApresFin; ++i)
            if (!AFiltre || AFiltre(Lecture()[i])) r.append(Lecture()[i]);
        return r;
    }
    QList<T> GetItems(const TypeMethodeFiltre &AFiltre = {}) const {
        return GetItems(0, 0, AFiltre);
    }
    TypeEnsemble Extract(int32_t ADebut, int32_t AApresFin,
                         const TypeMethodeFiltre &AFiltre = {}) const {
        return DepuisTrie(GetItems(ADebut, AApresFin, AFiltre));
    }
    TypeEnsemble Extract(const TypeMethodeFiltre &AFiltre = {}) const {
        return Extract(0, 0, AFiltre);
    }

    // A total order on sets: the difference of the counts, else -1, 0 or 1 from the first
    // differing element.
    static int32_t CompareTotal(const TypeEnsemble &AEns1, const TypeEnsemble &AEns2) {
        if (AEns1.FCount != AEns2.FCount) return AEns1.FCount - AEns2.FCount;
        for (int32_t i = 0; i < AEns1.FCount; ++i) {
            const int32_t c = O::Comparer(AEns1.Lecture()[i], AEns2.Lecture()[i]);
            if (c != 0) return c;
        }
        return 0;
    }

    friend bool operator==(const TypeEnsemble &A, const TypeEnsemble &B) {
        return A.IsEqual(B.Contenu());
    }
    // Inclusion.
    friend bool operator<=(const TypeEnsemble &A, const TypeEnsemble &B) {
        if (A.FCount > B.FCount) return false;
        int32_t borne = 0;
        for (int32_t i = 0; i < A.FCount; ++i) {
            int32_t pos;
            if (!B.Dichotomy(A.Lecture()[i], pos, borne)) return false;
            borne = pos;
        }
        return true;
    }
    // Strict inclusion.
    friend bool operator<(const TypeEnsemble &A, const TypeEnsemble &B) {
        return A.FCount < B.FCount && A <= B;
    }

    // Union: a merge, an element of both taken once; capacity the sum of the counts.
    friend TypeEnsemble operator+(const TypeEnsemble &A, const TypeEnsemble &B) {
        TypeEnsemble r;
        r.FItems = QList<T>(A.FCount + B.FCount);
        T *d = r.FItems.data();
        const T *a = A.Lecture(), *b = B.Lecture();
        int32_t i = 0, j = 0, k = 0;
        while (i < A.FCount && j < B.FCount) {
            const int32_t c = O::Comparer(a[i], b[j]);
            if (c < 0)
                d[k++] = a[i++];
            else if (c == 0) {
                d[k++] = a[i++];
                ++j;
            } else
                d[k++] = b[j++];
        }
        while (i < A.FCount) d[k++] = a[i++];
        while (j < B.FCount) d[k++] = b[j++];
        r.FCount = k;
        return r;
    }
    // Difference: each element of A looked up in B from where the previous search ended.
    friend TypeEnsemble operator-(const TypeEnsemble &A, const TypeEnsemble &B) {
        TypeEnsemble r;
        r.FItems = QList<T>(A.FCount);
        T *d = r.FItems.data();
        int32_t borne = 0, k = 0;
        for (int32_t i = 0; i < A.FCount; ++i) {
            int32_t pos;
            if (!B.Dichotomy(A.Lecture()[i], pos, borne)) d[k++] = A.Lecture()[i];
            borne = pos;
        }
        r.FCount = k;
        return r;
    }
    // Intersection: a merge keeping what both hold; capacity the larger count.
    friend TypeEnsemble operator*(const TypeEnsemble &A, const TypeEnsemble &B) {
        TypeEnsemble r;
        r.FItems = QList<T>(std::max(A.FCount, B.FCount));
        T *d = r.FItems.data();
        const T *a = A.Lecture(), *b = B.Lecture();
        int32_t i = 0, j = 0, k = 0;
        while (i < A.FCount && j < B.FCount) {
            const int32_t c = O::Comparer(a[i], b[j]);
            if (c < 0)
                ++i;
            else if (c > 0)
                ++j;
            else {
                d[k++] = a[i++];
                ++j;
            }
        }
        r.FCount = k;
        return r;
    }

private:
    static bool ChercherDans(const T *AD, int32_t ACount, const T &AValue, int32_t &AOuInserer,
                             int32_t ABorneInf) {
        return DetailConteneurs::Bissection(
            ABorneInf, ACount - 1, [&](int32_t m) { return O::Comparer(AValue, AD[m]); }, false,
            AOuInserer);
    }

    static bool EstStrictementCroissant(std::span<const T> AElements) {
        for (size_t i = 1; i < AElements.size(); ++i)
            if (O::Comparer(AElements[i - 1], AElements[i]) >= 0) return false;
        return true;
    }

    // A set over elements already strictly increasing.
    static TypeEnsemble DepuisTrie(QList<T> AItems) {
        TypeEnsemble r;
        r.FCount = int32_t(AItems.size());
        r.FItems = std::move(AItems);
        return r;
    }

    void Inserer(int32_t APos, const T &AValeur) {
        T valeur(AValeur); // AValeur may live in the storage about to move
        if (FCount == int32_t(FItems.size()))
            DetailConteneurs::Agrandir(FItems, DetailConteneurs::CapaciteSuivante(FCount));
        T *d = FItems.data();
        if (APos < FCount) DetailConteneurs::OuvrirPlace(d, APos, FCount);
        d[APos] = std::move(valeur);
        ++FCount;
    }
};
