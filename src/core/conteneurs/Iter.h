#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A lazy sequence: each element is computed when it is asked for, and every operation but
// ForEach and IsEmpty gives a new sequence without evaluating anything. A value type whose
// copies share their state: enumerating a copy moves the original along. The objects a
// sequence was built from must outlive it.
template <class T> class TIter {
public:
    // Gives the next element and true, or false when the sequence is exhausted.
    using TypeSuivant = std::function<bool(T &)>;
    // Starts the sequence again from its beginning.
    using TypeReinit = std::function<void()>;

    // The empty sequence.
    TIter() = default;
    explicit TIter(TypeSuivant ASuivant, TypeReinit AReinit = {})
        : FEtat(std::make_shared<TEtat>(TEtat{std::move(ASuivant), std::move(AReinit)})) {}

    // The elements of the array in order; restarted from the first.
    static TIter Create(std::vector<T> AElements) {
        auto e = std::make_shared<std::pair<std::vector<T>, size_t>>(std::move(AElements), 0);
        return TIter(
            [e](T &A) {
                if (e->second >= e->first.size()) return false;
                A = e->first[e->second++];
                return true;
            },
            [e] { e->second = 0; });
    }

    bool Suivant(T &A) const { return FEtat && FEtat->Suivant(A); }
    void Reinit() const {
        if (FEtat && FEtat->Reinit) FEtat->Reinit();
    }
    bool AReinit() const { return FEtat && FEtat->Reinit; }

    // The elements for which APredicat holds; restarting restarts the source.
    template <class P> TIter Filter(P APredicat) const {
        const TIter source = *this;
        return TIter(
            [source, APredicat](T &A) {
                while (source.Suivant(A))
                    if (APredicat(std::as_const(A))) return true;
                return false;
            },
            Reinitialisation(source));
    }

    // The elements up to, not including, the first for which APredicat fails.
    template <class P> TIter TakeWhile(P APredicat) const {
        const TIter source = *this;
        auto arrete = std::make_shared<bool>(false);
        return TIter(
            [source, APredicat, arrete](T &A) {
                if (*arrete) return false;
                if (source.Suivant(A) && APredicat(std::as_const(A))) return true;
                *arrete = true;
                return false;
            },
            [source, arrete] {
                *arrete = false;
                source.Reinit();
            });
    }

    // Each element transformed by AFonction when it is asked for.
    template <class F> auto Map(F AFonction) const {
        using U = std::decay_t<std::invoke_result_t<F, const T &>>;
        const TIter source = *this;
        auto courant = std::make_shared<T>();
        return TIter<U>(
            [source, AFonction, courant](U &A) {
                if (!source.Suivant(*courant)) return false;
                A = AFonction(std::as_const(*courant));
                return true;
            },
            Reinitialisation(source));
    }

    // Enumerates the sequence at once: AProcedure (accumulator, element) for each.
    template <class A, class P> void ForEach(A &AAccumulateur, P AProcedure) const {
        T e{};
        while (Suivant(e)) AProcedure(AAccumulateur, std::as_const(e));
    }

    // Asks for one element: true when there is none; otherwise the sequence is restarted
    // (when it can be) and the answer is false.
    bool IsEmpty() const {
        T e{};
        if (!Suivant(e)) return true;
        Reinit();
        return false;
    }

    class TEnumerateur {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        TEnumerateur() = default;
        explicit TEnumerateur(const TIter &AIter) : FIter(AIter) { Avancer(); }
        const T &operator*() const { return FCourant; }
        const T *operator->() const { return &FCourant; }
        TEnumerateur &operator++() {
            Avancer();
            return *this;
        }
        void operator++(int) { Avancer(); }
        bool operator==(std::default_sentinel_t) const { return FFin; }

    private:
        void Avancer() { FFin = !FIter.Suivant(FCourant); }
        TIter FIter;
        T FCourant{};
        bool FFin = true;
    };
    TEnumerateur begin() const { return TEnumerateur(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    struct TEtat {
        TypeSuivant Suivant;
        TypeReinit Reinit;
    };
    static TypeReinit Reinitialisation(const TIter &ASource) {
        if (!ASource.AReinit()) return {};
        return [ASource] { ASource.Reinit(); };
    }

    std::shared_ptr<TEtat> FEtat;
};

struct TIterUtil {
    // AMin to AMax inclusive, increasing; once past AMax it answers false and starts again.
    // AMax below AMin gives nothing.
    static TIter<uint32_t> FromRange(uint32_t AMin, uint32_t AMax) {
        auto suivant = std::make_shared<uint64_t>(AMin);
        return TIter<uint32_t>(
            [suivant, AMin, AMax](uint32_t &A) {
                if (AMax < AMin) return false;
                if (*suivant > AMax) {
                    *suivant = AMin;
                    return false;
                }
                A = uint32_t((*suivant)++);
                return true;
            },
            [suivant, AMin] { *suivant = AMin; });
    }

    // The elements of each sequence, one sequence after another.
    template <class T> static TIter<T> Flatten(TIter<TIter<T>> ASequences) {
        auto courante = std::make_shared<TIter<T>>();
        return TIter<T>(
            [ASequences, courante](T &A) {
                for (;;) {
                    if (courante->Suivant(A)) return true;
                    if (!ASequences.Suivant(*courante)) return false;
                }
            },
            [ASequences, courante] {
                *courante = TIter<T>();
                ASequences.Reinit();
            });
    }
};
