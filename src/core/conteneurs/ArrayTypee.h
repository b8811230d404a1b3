#pragma once

#include "core/conteneurs/CustomArray.h"
#include "core/conteneurs/MethodesTypes.h"
#include "core/serialisation/InfoType.h"
#include "core/serialisation/LectureBornee.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

// Whether elements that compare equal are the same value under M (numbers), so that their
// order after a sort cannot be told: M says so with EgauxIndiscernables.
template <class M>
concept EgauxIndiscernables = requires {
    requires M::EgauxIndiscernables;
};

// Whether elements equal to a third are equal to each other under M's comparison (not so
// for a comparison within a tolerance): M says so with EgaliteTransitive.
template <class M>
concept EgaliteTransitive = requires {
    requires M::EgaliteTransitive;
};

// Walks an array as it is at each step: elements added during the walk are seen.
template <class A> class TIterateurArray {
public:
    explicit TIterateurArray(const A *AArray) : FArray(AArray) {}
    bool MoveNext() { return ++FPosition < FArray->GetNombreElements(); }
    auto GetCurrent() const { return FArray->GetElement(FPosition); }

    // Range-for.
    TIterateurArray begin() const {
        TIterateurArray r(*this);
        r.MoveNext();
        return r;
    }
    std::default_sentinel_t end() const { return {}; }
    auto operator*() const { return GetCurrent(); }
    TIterateurArray &operator++() {
        MoveNext();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const {
        return FPosition >= FArray->GetNombreElements();
    }

private:
    const A *FArray;
    int32_t FPosition = -1;
};

// A serialisable array of T, whose element operations are M's. Positions are 32-bit;
// outside the array an element reads as M's cleared value.
//
// The capacity (Taille) is a count kept beside the elements, which are stored as they
// come: it grows by IncrementTaille when the count reaches it, as stored forms and callers
// see it, but allocates nothing by itself.
template <class T, class M>
requires MethodesValeur<M, T>
class TArrayTypee : public TCustomArray {
public:
    using TElement = T;
    using TMethodes = M;

    TArrayTypee(uint32_t ATaille, uint32_t AIncrement, bool AAutoLiberer = false);

    int32_t GetNombreElements() const override { return int32_t(FElements.size()); }
    void SetNombreElements(int32_t ANombre) override;
    int32_t GetTaille() const override { return FTaille; }
    void SetTaille(int32_t ATaille) override {
        if (ATaille > GetNombreElements()) FTaille = ATaille;
    }
    void LibererElement(int32_t APosition) override {
        if (EstPosition(APosition)) M::Vider(FElements[size_t(APosition)], LibererElements());
    }
    // Final: the sort compares through M directly.
    int32_t ComparerElements(int32_t APosition1, int32_t APosition2, uint32_t AMode,
                             const TPtr<IInterface> &) final {
        return M::Comparer(Lire(APosition1), Lire(APosition2), AMode);
    }
    void SerialiserElement(int32_t APosition, IFormatter *AFormateur, TClass AFormat) override {
        M::Serialiser(Lire(APosition), AFormateur, AFormat);
    }
    void DeserialiserElement(int32_t APosition, IFormatter *AFormateur, TClass AFormat) override {
        T v = M::Deserialiser(AFormateur, AFormat);
        if (EstPosition(APosition)) FElements[size_t(APosition)] = std::move(v);
    }
    void Supprimer(int32_t APosition) override;
    bool EstElementNul(int32_t APosition) const override {
        return !EstPosition(APosition) || M::EstValeurNulle(FElements[size_t(APosition)]);
    }
    void Assign(TCustomArray *ASource) override;
    void AjouterElements(TCustomArray *ASource) override;
    void RetirerElements(TCustomArray *ASource) override;
    void Echanger(int32_t APosition1, int32_t APosition2) override;
    void Deplacer(int32_t ADe, int32_t AVers) override;

    static TPtr<IMetaInfo> DeclarerMetaInfoTypeElements() { return M::DeclarerMetaInfo(); }

    // Over the live array, also by range-for.
    TIterateurArray<TArrayTypee> GetEnumerator() const {
        return TIterateurArray<TArrayTypee>(this);
    }
    TIterateurArray<TArrayTypee> begin() const { return GetEnumerator().begin(); }
    std::default_sentinel_t end() const { return {}; }

    T GetElement(int32_t APosition) const { return Lire(APosition); }
    // Ignored while always sorted or outside the array; clears Trie.
    void SetElement(int32_t APosition, const T &AValeur);
    // At 0 to count; ignored while always sorted or elsewhere; clears Trie.
    void InsererA(const T &AValeur, int32_t APosition);
    // Always sorted: at its place under the current comparison, before the equal elements,
    // or nothing when it is present and duplicates are refused; the answer is its
    // position. Otherwise appended (clearing Trie).
    int32_t Ajouter(const T &AValeur);
    // Removes up to ANombre elements equal to AValeur under the current comparison; the
    // answer is how many went.
    uint32_t Retirer(const T &AValeur, uint32_t ANombre);
    bool RetirerTout(const T &AValeur) { return Retirer(AValeur, UINT32_MAX) > 0; }
    // From ADebut, forwards or backwards. Sorted under AMode and AParametre: by bisection,
    // APosition being the first position from ADebut whose element is not below AValeur
    // (forwards) or the last one up to ADebut not above it (backwards). Otherwise a scan,
    // APosition being the first equal element met, or count (forwards) or -1 (backwards).
    // ADebut outside the array: false, APosition = ADebut.
    bool Chercher(const T &AValeur, uint32_t AMode, const TPtr<IInterface> &AParametre,
                  int32_t &APosition, int32_t ADebut, bool AAvant) const;
    // Under the array's own comparison.
    bool Chercher(const T &AValeur, int32_t &APosition, int32_t ADebut, bool AAvant) const {
        return Chercher(AValeur, ModeComparaison(), ParamComparaison(), APosition, ADebut, AAvant);
    }

protected:
    void TrierElements(uint32_t AMode, const TPtr<IInterface> &AParametre) override;
    int64_t TailleMinimaleElement(IFormatter *AFormateur) override {
        if constexpr (AvecInfoType<T>)
            return TailleMinimaleValeur(AFormateur, InfoType<T>());
        else
            return 1;
    }
    bool EstPosition(int32_t APosition) const {
        return APosition >= 0 && APosition < GetNombreElements();
    }
    const T &Lire(int32_t APosition) const {
        static const T nul{};
        return EstPosition(APosition) ? FElements[size_t(APosition)] : nul;
    }
    // Inserts at APosition (0 to count), growing the capacity when the count reaches it.
    void Inserer(const T &AValeur, int32_t APosition);
    const std::vector<T> &Elements() const { return FElements; }
    // The source as this element class; EInvalidCast otherwise.
    static const TArrayTypee &Source(TCustomArray *ASource);

private:
    void TriRapideExact(uint32_t AMode);

    std::vector<T> FElements;
    int32_t FTaille;
};

template <class T, class M>
requires MethodesValeur<M, T> TArrayTypee<T, M>::TArrayTypee(uint32_t ATaille, uint32_t AIncrement,
                                                             bool AAutoLiberer)
    : TCustomArray(AIncrement, AAutoLiberer),
      FTaille(int32_t(std::min<uint32_t>(ATaille, uint32_t(INT32_MAX)))) {}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::SetNombreElements(int32_t ANombre) {
    FElements.resize(size_t(std::max(ANombre, 0)));
    // The capacity never falls below the count, whatever a stream said.
    FTaille = std::max(FTaille, GetNombreElements());
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::Inserer(const T &AValeur, int32_t APosition) {
    const int32_t n = GetNombreElements();
    if (n == FTaille) FTaille = TailleSuivante(n);
    FElements.insert(FElements.begin() + APosition, AValeur);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::Supprimer(int32_t APosition) {
    if (!EstPosition(APosition)) return;
    LibererElement(APosition);
    FElements.erase(FElements.begin() + APosition);
}

template <class T, class M>
requires MethodesValeur<M, T>
const TArrayTypee<T, M> &TArrayTypee<T, M>::Source(TCustomArray *ASource) {
    const auto *s = dynamic_cast<const TArrayTypee *>(ASource);
    if (!s) LeverTranstypageIncorrect();
    return *s;
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::Assign(TCustomArray *ASource) {
    if (ASource == this) return;
    // Checked before anything is emptied, so that a refused source loses nothing.
    const TArrayTypee &s = Source(ASource);
    TCustomArray::Assign(ASource);
    FElements = s.FElements;
    FTaille = s.GetNombreElements();
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::AjouterElements(TCustomArray *ASource) {
    // A copy: the source may be this array, which grows meanwhile.
    const std::vector<T> elements = Source(ASource).FElements;
    for (const T &e : elements) Ajouter(e);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::RetirerElements(TCustomArray *ASource) {
    const std::vector<T> elements = Source(ASource).FElements;
    for (const T &e : elements) RetirerTout(e);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::Echanger(int32_t APosition1, int32_t APosition2) {
    if (ToujoursTrie() || !EstPosition(APosition1) || !EstPosition(APosition2) ||
        APosition1 == APosition2)
        return;
    std::swap(FElements[size_t(APosition1)], FElements[size_t(APosition2)]);
    SetTrie(false);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::Deplacer(int32_t ADe, int32_t AVers) {
    // Both positions checked first: a refused insertion would lose the element taken out.
    if (ADe == AVers || ToujoursTrie() || !EstPosition(ADe) || !EstPosition(AVers)) return;
    T v = FElements[size_t(ADe)];
    Supprimer(ADe);
    InsererA(v, AVers);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::SetElement(int32_t APosition, const T &AValeur) {
    if (ToujoursTrie() || !EstPosition(APosition)) return;
    if (LibererElements()) LibererElement(APosition);
    FElements[size_t(APosition)] = AValeur;
    SetTrie(false);
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::InsererA(const T &AValeur, int32_t APosition) {
    if (ToujoursTrie() || APosition < 0 || APosition > GetNombreElements()) return;
    Inserer(AValeur, APosition);
    SetTrie(false);
}

template <class T, class M>
requires MethodesValeur<M, T> int32_t TArrayTypee<T, M>::Ajouter(const T &AValeur) {
    if (!ToujoursTrie()) {
        const int32_t p = GetNombreElements();
        Inserer(AValeur, p);
        SetTrie(false);
        return p;
    }
    int32_t p = 0;
    if (Chercher(AValeur, p, 0, true) && !DoublonsAutorises()) return p;
    Inserer(AValeur, p);
    return p;
}

template <class T, class M>
requires MethodesValeur<M, T> uint32_t TArrayTypee<T, M>::Retirer(const T &AValeur,
                                                                  uint32_t ANombre) {
    // One pass, not one call (nor one shift of the tail) per element removed: many
    // duplicates must neither exhaust the stack nor take quadratic time. The elements
    // removed are those that removing the first one found, again and again, would remove.
    if (ANombre == 0) return 0;
    const uint32_t mode = ModeComparaison();
    T *e = FElements.data();
    const size_t n = FElements.size();
    size_t fin = 0, ecrit = 0;
    uint32_t retires = 0;
    if (EstTrieSelon(mode, ParamComparaison())) {
        // The equal elements of a sorted array follow the first one found.
        int32_t p = 0;
        if (!Chercher(AValeur, p, 0, true)) return 0;
        fin = ecrit = size_t(p);
        while (fin < n && retires < ANombre && M::Comparer(AValeur, e[fin], mode) == 0) {
            LibererElement(int32_t(fin++));
            ++retires;
        }
    } else {
        // A scan finds nothing before the element it found last.
        for (; fin < n && retires < ANombre; ++fin) {
            const int32_t c = M::Comparer(AValeur, e[fin], mode);
            if (c == 0) {
                LibererElement(int32_t(fin));
                ++retires;
            } else if (c == -1 || c == 1) {
                if (ecrit != fin) e[ecrit] = std::move(e[fin]);
                ++ecrit;
            } else {
                break;
            }
        }
    }
    FElements.erase(std::move(FElements.begin() + fin, FElements.end(), FElements.begin() + ecrit),
                    FElements.end());
    return retires;
}

template <class T, class M>
requires MethodesValeur<M, T>
bool TArrayTypee<T, M>::Chercher(const T &AValeur, uint32_t AMode,
                                 const TPtr<IInterface> &AParametre, int32_t &APosition,
                                 int32_t ADebut, bool AAvant) const {
    APosition = ADebut;
    const int32_t n = GetNombreElements();
    if (ADebut < 0 || ADebut >= n) return false;
    const T *e = FElements.data();
    bool trouve = false;
    if (EstTrieSelon(AMode, AParametre)) {
        int32_t bas = AAvant ? ADebut - 1 : -1;
        int32_t haut = AAvant ? n : ADebut + 1;
        while (haut > bas + 1) {
            const int32_t milieu = int32_t((uint32_t(haut) + uint32_t(bas)) >> 1);
            const int32_t c = M::Comparer(AValeur, e[milieu], AMode);
            if (c == -1) {
                haut = milieu;
            } else if (c == 0) {
                trouve = true;
                (AAvant ? haut : bas) = milieu;
            } else if (c == 1) {
                bas = milieu;
            } else if (AAvant) {
                break;
            } else {
                return trouve;
            }
        }
        APosition = AAvant ? haut : bas;
        return trouve;
    }
    const int32_t pas = AAvant ? 1 : -1;
    for (int32_t i = ADebut; i >= 0 && i < n; i += pas) {
        const int32_t c = M::Comparer(AValeur, e[i], AMode);
        if (c == 0) {
            APosition = i;
            return true;
        }
        if (c != -1 && c != 1) return false;
    }
    APosition = AAvant ? n : -1;
    return false;
}

template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::TrierElements(uint32_t AMode, const TPtr<IInterface> &) {
    if constexpr (EgauxIndiscernables<M>) {
        // Equal elements being the same value, any sort gives the array the quicksort
        // gives; and that quicksort compares two equal elements exactly when there are some.
        const bool inverse = AMode == 1;
        std::sort(FElements.begin(), FElements.end(), [inverse](const T &A, const T &B) {
            return M::Comparer(A, B, 0) == (inverse ? 1 : -1);
        });
        const auto egaux = [](const T &A, const T &B) { return M::Comparer(A, B, 0) == 0; };
        if (std::adjacent_find(FElements.begin(), FElements.end(), egaux) != FElements.end())
            SignalerDoublon();
    } else {
        TriRapideExact(AMode);
    }
}

// The array's own quicksort, step for step (the order it leaves equal but distinct
// elements in is part of its result), with a stack of ranges in place of recursion: a
// run of equal elements makes it go one level deeper per element.
template <class T, class M>
requires MethodesValeur<M, T>
void TArrayTypee<T, M>::TriRapideExact(uint32_t AMode) {
    struct TPlage {
        int32_t Bas, Haut;
    };
    std::vector<TPlage> pile;
    pile.push_back({0, GetNombreElements() - 1});
    T *e = FElements.data();
    while (!pile.empty()) {
        const auto [bas, haut] = pile.back();
        pile.pop_back();
        if (haut <= bas) continue;
        std::swap(e[(uint32_t(bas) + uint32_t(haut)) >> 1], e[bas]);
        int32_t dernier = bas;
        bool tousEgaux = true;
        for (int32_t i = bas + 1; i <= haut; ++i) {
            const int32_t c = M::Comparer(e[i], e[bas], AMode);
            if (c == -1) {
                ++dernier;
                std::swap(e[i], e[dernier]);
            } else if (c == 0) {
                SignalerDoublon();
                continue;
            } else if (c != 1) {
                return;
            }
            tousEgaux = false;
        }
        std::swap(e[bas], e[dernier]);
        if constexpr (EgaliteTransitive<M>) {
            // Every element equal to the pivot: the sort of the rest would compare them
            // all equal again at each level, taking the middle one to the front; that is
            // all it does, so do just that.
            if (tousEgaux) {
                for (int32_t b = bas + 1; b < haut; ++b)
                    std::swap(e[(uint32_t(b) + uint32_t(haut)) >> 1], e[b]);
                continue;
            }
        }
        // The lower side first, as the recursion did.
        pile.push_back({dernier + 1, haut});
        pile.push_back({bas, dernier - 1});
    }
}
