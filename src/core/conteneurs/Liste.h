#pragma once

#include "core/conteneurs/Ordres.h"
#include "core/conteneurs/ValeursPartagees.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

// A list of values in insertion order, duplicates allowed, held by value.
//
// FItems is shared between copies and copied before the first write into a shared one,
// so copies and iterators keep what they saw. Its length is the capacity: 8 for a first
// element, then half as much again each time it is full; removals never shrink it and the
// slots they free are reset. Positions may be negative, counting from the end; an end
// bound of 0 is the end.
//
// FUnsorted is false while every element is not below its predecessor under O; searches
// of such a list of 8 elements or more are bisections (with the same answers as a scan).
template <class T, class O = TOrdreParDefaut<T>>
class TypeListe : public DetailConteneurs::TValeursPartagees<T, O> {
    using TBase = DetailConteneurs::TValeursPartagees<T, O>;
    using TBase::FCount;
    using TBase::FItems;
    using TBase::Lecture;
    using TBase::PositionVerifiee;

public:
    // Negative, zero or positive; an empty one stands for the list's own order.
    using TypeMethodeComparaisonListe = std::function<int32_t(const T &, const T &)>;

    static constexpr int32_t SeuilDichotomie = 8;

    TypeListe() = default;
    TypeListe(std::initializer_list<T> AElements) { Assign(AElements); }
    explicit TypeListe(std::span<const T> AElements) { Assign(AElements); }
    static TypeListe Create(std::span<const T> AElements) { return TypeListe(AElements); }
    static TypeListe Create(std::initializer_list<T> AElements) { return TypeListe(AElements); }
    // Shares the source's storage.
    static TypeListe Create(const TypeListe &ASource) { return ASource; }

    void Assign(std::span<const T> AElements) {
        FItems = QList<T>(AElements.begin(), AElements.end());
        FCount = int32_t(AElements.size());
        RecalculerTri();
    }
    void Assign(std::initializer_list<T> AElements) {
        Assign(std::span<const T>(AElements.begin(), AElements.size()));
    }
    void Assign(const TypeListe &ASource) { *this = ASource; }

    // Count 0, storage kept; elements that hold references or strings are released.
    void Clear() {
        this->Vider();
        FUnsorted = false;
    }
    // Shrinking resets the dropped slots; growing fills with zero values.
    void SetCount(int32_t ACount) {
        if (ACount < 0) LeverErreurEtendue();
        if (ACount > int32_t(FItems.size())) DetailConteneurs::Agrandir(FItems, ACount);
        if (ACount > FCount) {
            T *d = FItems.data();
            std::fill(d + FCount, d + ACount, T{});
        } else {
            DetailConteneurs::OublierDepuis(FItems, ACount, FCount);
        }
        FCount = ACount;
        RecalculerTri();
    }

    // The list takes the array as its storage.
    void SetItems(const QList<T> &ASource) {
        FItems = ASource;
        FCount = int32_t(ASource.size());
        RecalculerTri();
    }

    // Outside 0 to count - 1 after the negative-position rule, ERangeError.
    const T &GetVal(int32_t APos) const { return this->GetItem(APos); }
    void SetItem(int32_t APos, const T &AValeur) {
        APos = PositionVerifiee(APos);
        T v(AValeur);
        FItems.data()[APos] = std::move(v);
        if (!FUnsorted && !EstEnOrdreA(APos)) FUnsorted = true;
    }
    void SetVal(int32_t APos, const T &AValeur) { SetItem(APos, AValeur); }

    bool Contains(const T &AValeur) const { return IndexOf(AValeur, 0) >= 0; }
    bool Find(const T &AValeur, int32_t &APos) const {
        APos = IndexOf(AValeur, 0);
        return APos >= 0;
    }
    // The first position from ADebut holding the value, else the complement of the count.
    int32_t IndexOf(const T &AValeur, int32_t ADebut = 0) const {
        ADebut = std::max(DetailConteneurs::Position(ADebut, FCount), 0);
        const T *d = Lecture();
        if (!FUnsorted && FCount - ADebut >= SeuilDichotomie) {
            const T *p =
                std::lower_bound(d + ADebut, d + FCount, AValeur,
                                 [](const T &A, const T &B) { return O::Comparer(A, B) < 0; });
            if (p != d + FCount && O::Egal(*p, AValeur)) return int32_t(p - d);
            return ~FCount;
        }
        for (int32_t i = ADebut; i < FCount; ++i)
            if (O::Egal(d[i], AValeur)) return i;
        return ~FCount;
    }
    // The last position before AApresFin (0: the end) holding the value.
    int32_t LastIndexOf(const T &AValeur, int32_t AApresFin = 0) const {
        AApresFin = std::min(DetailConteneurs::BorneFin(AApresFin, FCount), FCount);
        const T *d = Lecture();
        if (!FUnsorted && AApresFin >= SeuilDichotomie) {
            const T *p = std::upper_bound(d, d + AApresFin, AValeur, [](const T &A, const T &B) {
                return O::Comparer(A, B) < 0;
            });
            if (p != d && O::Egal(p[-1], AValeur)) return int32_t(p - d) - 1;
            return ~FCount;
        }
        for (int32_t i = AApresFin - 1; i >= 0; --i)
            if (O::Egal(d[i], AValeur)) return i;
        return ~FCount;
    }
    friend bool operator==(const TypeListe &A, const TypeListe &B) {
        return A.IsEqual(B.Contenu());
    }

    void Append(const T &AValeur) {
        T v(AValeur); // AValeur may live in the storage about to grow
        if (FCount == int32_t(FItems.size()))
            DetailConteneurs::Agrandir(FItems, DetailConteneurs::CapaciteSuivante(FCount));
        T *d = FItems.data();
        if (FCount > 0 && !FUnsorted && O::Comparer(v, d[FCount - 1]) < 0) FUnsorted = true;
        d[FCount++] = std::move(v);
    }
    void Append(std::span<const T> AListe) {
        if (AListe.empty()) return;
        // A copy first: AListe may be this list's own storage.
        const QList<T> valeurs(AListe.begin(), AListe.end());
        for (const T &e : valeurs) Append(e);
    }
    void Append(std::initializer_list<T> AListe) {
        Append(std::span<const T>(AListe.begin(), AListe.size()));
    }
    void Append(const TypeListe &AListe) {
        const TypeListe source = AListe;
        for (int32_t i = 0; i < source.FCount; ++i) Append(source.Lecture()[i]);
    }
    void Add(const T &AValeur) { Append(AValeur); }

    // Appends, in increasing order, each value that the list did not hold before the
    // call; a value given twice and absent is appended twice.
    void AddNoDup(std::span<const T> AListe) {
        QList<T> presents = this->Items(), valeurs(AListe.begin(), AListe.end());
        auto inf = [](const T &A, const T &B) { return O::Comparer(A, B) < 0; };
        std::sort(presents.begin(), presents.end(), inf);
        std::sort(valeurs.begin(), valeurs.end(), inf);
        qsizetype curseur = 0;
        for (const T &v : std::as_const(valeurs)) {
            while (curseur < presents.size() && O::Comparer(presents.at(curseur), v) < 0) ++curseur;
            if (curseur < presents.size() && O::Egal(presents.at(curseur), v)) continue;
            Append(v);
        }
    }
    void AddNoDup(std::initializer_list<T> AListe) {
        AddNoDup(std::span<const T>(AListe.begin(), AListe.size()));
    }

    // The elements from the position move up; the position may be the count.
    void Insert(int32_t APos, const T &AValeur) {
        APos = DetailConteneurs::Position(APos, FCount);
        if (APos < 0 || APos > FCount) LeverErreurEtendue();
        T v(AValeur);
        if (FCount == int32_t(FItems.size()))
            DetailConteneurs::Agrandir(FItems, DetailConteneurs::CapaciteSuivante(FCount));
        T *d = FItems.data();
        DetailConteneurs::OuvrirPlace(d, APos, FCount);
        d[APos] = std::move(v);
        ++FCount;
        if (!FUnsorted && !EstEnOrdreA(APos)) FUnsorted = true;
    }
    void Insert(int32_t APos, std::span<const T> AValeurs) {
        APos = DetailConteneurs::Position(APos, FCount);
        if (APos < 0 || APos > FCount) LeverErreurEtendue();
        const QList<T> valeurs(AValeurs.begin(), AValeurs.end());
        for (qsizetype i = 0; i < valeurs.size(); ++i) Insert(APos + int32_t(i), valeurs.at(i));
    }
    void Insert(int32_t APos, std::initializer_list<T> AValeurs) {
        Insert(APos, std::span<const T>(AValeurs.begin(), AValeurs.size()));
    }
    // Takes the element out of ADe and puts it at AVers; those between shift by one.
    void MovePos(int32_t ADe, int32_t AVers) {
        ADe = PositionVerifiee(ADe);
        AVers = PositionVerifiee(AVers);
        if (ADe == AVers) return;
        T *d = FItems.data();
        if (ADe < AVers)
            std::rotate(d + ADe, d + ADe + 1, d + AVers + 1);
        else
            std::rotate(d + AVers, d + ADe, d + ADe + 1);
        RecalculerTri();
    }
    // Removes and returns the element at the position; its slot is reset.
    T Delete(int32_t APos) {
        APos = PositionVerifiee(APos);
        T *d = FItems.data();
        T r = std::move(d[APos]);
        DetailConteneurs::FermerPlace(d, APos, FCount);
        --FCount;
        return r;
    }
    // Removes the first (or last) occurrence; its position, or the negative not-found
    // answer of IndexOf.
    int32_t RemoveOnce(const T &AValeur, bool AFromEnd = false) {
        const int32_t pos = AFromEnd ? LastIndexOf(AValeur, 0) : IndexOf(AValeur, 0);
        if (pos >= 0) Delete(pos);
        return pos;
    }
    void RemoveEvery(std::span<const T> AValeurs, bool AFromEnd = false) {
        const QList<T> valeurs(AValeurs.begin(), AValeurs.end());
        for (const T &v : valeurs) RemoveOnce(v, AFromEnd);
    }
    void RemoveEvery(std::initializer_list<T> AValeurs, bool AFromEnd = false) {
        RemoveEvery(std::span<const T>(AValeurs.begin(), AValeurs.size()), AFromEnd);
    }
    // The list without any occurrence; how many went.
    int32_t RemoveAll(const T &AValeur) {
        const int32_t premier = IndexOf(AValeur, 0);
        if (premier < 0) return 0;
        const T v(AValeur);
        T *d = FItems.data();
        int32_t k = premier;
        for (int32_t i = premier + 1; i < FCount; ++i)
            if (!O::Egal(d[i], v)) d[k++] = std::move(d[i]);
        const int32_t retires = FCount - k;
        std::fill(d + k, d + FCount, T{});
        FCount = k;
        return retires;
    }

    friend TypeListe operator+(const TypeListe &A, const TypeListe &B) {
        TypeListe r;
        r.FItems = QList<T>(A.FCount + B.FCount);
        T *d = r.FItems.data();
        std::copy(A.Lecture(), A.Lecture() + A.FCount, d);
        std::copy(B.Lecture(), B.Lecture() + B.FCount, d + A.FCount);
        r.FCount = A.FCount + B.FCount;
        r.RecalculerTri();
        return r;
    }

    // Not stable. Without a comparison, the list's own order.
    void SortInPlace() {
        if constexpr ((std::is_integral_v<T> || std::is_pointer_v<T> ||
                       std::is_enum_v<T>)&&std::is_same_v<O, TOrdreParDefaut<T>>) {
            // Equal numbers cannot be told apart, so any sort gives the quicksort's result.
            if (FCount <= 1) return;
            T *d = FItems.data();
            std::sort(d, d + FCount, [](const T &A, const T &B) { return O::Comparer(A, B) < 0; });
            FUnsorted = false;
        } else {
            SortInPlace([](const T &A, const T &B) { return O::Comparer(A, B); });
        }
    }
    void SortInPlace(const TypeMethodeComparaisonListe &AComp) {
        if (!AComp)
            SortInPlace();
        else
            SortInPlace<const TypeMethodeComparaisonListe &>(AComp);
    }
    template <class C>
    requires std::is_invocable_r_v<int32_t, C, const T &, const T &>
    void SortInPlace(C &&AComp) {
        if (FCount <= 1) return;
        T *d = FItems.data();
        auto comparer = [&](int32_t i, int32_t j) { return int32_t(AComp(d[i], d[j])); };
        auto echanger = [&](int32_t i, int32_t j) { std::swap(d[i], d[j]); };
        DetailConteneurs::TriRapide(0, FCount - 1, comparer, echanger);
        RecalculerTri();
    }

    // The positions ordered so that the elements at them are sorted; the list is unchanged.
    QList<int32_t> GetSort() const {
        return GetSort([](const T &A, const T &B) { return O::Comparer(A, B); });
    }
    QList<int32_t> GetSort(const TypeMethodeComparaisonListe &AComp) const {
        if (!AComp) return GetSort();
        return GetSort<const TypeMethodeComparaisonListe &>(AComp);
    }
    template <class C>
    requires std::is_invocable_r_v<int32_t, C, const T &, const T &> QList<int32_t>
    GetSort(C &&AComp)
    const {
        QList<int32_t> index(FCount);
        for (int32_t i = 0; i < FCount; ++i) index[i] = i;
        if (FCount <= 1) return index;
        const T *d = Lecture();
        int32_t *p = index.data();
        auto comparer = [&](int32_t i, int32_t j) { return int32_t(AComp(d[p[i]], d[p[j]])); };
        auto echanger = [&](int32_t i, int32_t j) { std::swap(p[i], p[j]); };
        DetailConteneurs::TriRapide(0, FCount - 1, comparer, echanger);
        return index;
    }

    // The list becomes the elements at the given positions, in that order (a position may
    // come several times); each must be inside the list.
    void ApplyIndex(std::span<const int32_t> AIndex) {
        QList<T> n(qsizetype(AIndex.size()));
        for (size_t i = 0; i < AIndex.size(); ++i) {
            const int32_t pos = AIndex[i];
            if (pos < 0 || pos >= FCount) LeverErreurEtendue();
            n[qsizetype(i)] = Lecture()[pos];
        }
        FItems.swap(n);
        FCount = int32_t(AIndex.size());
        RecalculerTri();
    }
    void ApplyIndex(std::initializer_list<int32_t> AIndex) {
        ApplyIndex(std::span<const int32_t>(AIndex.begin(), AIndex.size()));
    }

private:
    // The element at APos is not below its predecessor nor above its successor.
    bool EstEnOrdreA(int32_t APos) const {
        const T *d = Lecture();
        return (APos == 0 || O::Comparer(d[APos - 1], d[APos]) <= 0) &&
               (APos + 1 >= FCount || O::Comparer(d[APos], d[APos + 1]) <= 0);
    }

    void RecalculerTri() {
        const T *d = Lecture();
        FUnsorted = false;
        for (int32_t i = 1; i < FCount; ++i)
            if (O::Comparer(d[i], d[i - 1]) < 0) {
                FUnsorted = true;
                return;
            }
    }

    bool FUnsorted = false;
};
