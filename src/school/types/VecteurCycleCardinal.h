#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/socle/Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

// One value per cycle 1 to 62, with element-wise arithmetic restricted to a cycle domain.
// Placement and the forecast run these in their inner loops: everything is inline and
// nothing allocates. Values are unsigned, so addition, subtraction and multiplication wrap
// around modulo 2^32 as the callers expect (0 - 1 is 4294967295).
template <class TValeur> class TModeleVecteurCycle {
    static_assert(std::is_unsigned_v<TValeur>, "wrap-around arithmetic needs unsigned values");

public:
    enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

    static constexpr uint8_t NombreCycles = 62;

    void Vider() { FValeurs.fill(0); }

    // Cycles 1 to 62; any other raises ERangeError and changes nothing.
    TValeur GetValeur(uint8_t ACycle) const { return FValeurs[Position(ACycle)]; }
    void SetValeur(uint8_t ACycle, TValeur AValeur) { FValeurs[Position(ACycle)] = AValeur; }
    // Positions 0 and 63 of the domain are ignored.
    void SetValeurs(TypeDomaine ADomaine, TValeur AValeur) {
        uint64_t bits = ADomaine.Valeur & TypeDomaine::MasqueCycles;
        while (bits) {
            FValeurs[size_t(std::countr_zero(bits)) - 1] = AValeur;
            bits &= bits - 1;
        }
    }

    void Ajouter(const TModeleVecteurCycle &AVecteur) { Ajouter(AVecteur, DomainePlein); }
    void Ajouter(const TModeleVecteurCycle &AVecteur, TypeDomaine ADomaine) {
        OpererVecteur(opAjouter, AVecteur.Valeurs(), NombreCycles - 1, ADomaine);
    }
    void Soustraire(const TModeleVecteurCycle &AVecteur, TypeDomaine ADomaine) {
        OpererVecteur(opSoustraire, AVecteur.Valeurs(), NombreCycles - 1, ADomaine);
    }

    // AValeurs[0] goes with cycle APremierCycle, AValeurs[1] with the next cycle and so on,
    // whether the cycle is in the domain or not; only the cycles of the domain change. Stops
    // after ADernierIndice, at the end of AValeurs or after cycle 62, whichever comes first.
    void OpererVecteur(TypeOperation AOperation, std::span<const TValeur> AValeurs,
                       int32_t ADernierIndice, TypeDomaine ADomaine, uint8_t APremierCycle = 1) {
        if (ADernierIndice < 0) return;
        const size_t fin = std::min(size_t(ADernierIndice) + 1, AValeurs.size());
        size_t i = 0;
        for (uint32_t c = APremierCycle; c <= NombreCycles && i < fin; ++c, ++i)
            // Position 0 is no cycle: its value is skipped with it.
            if (c >= 1 && ADomaine.Contient(c))
                FValeurs[c - 1] = Operer(AOperation, FValeurs[c - 1], AValeurs[i]);
    }
    // Each cycle of the domain from APremierCycle to 62 becomes value op AValeur.
    void OpererScalaire(TypeOperation AOperation, TValeur AValeur, TypeDomaine ADomaine,
                        uint8_t APremierCycle = 1) {
        if (ADomaine.EstVide() || APremierCycle > NombreCycles) return;
        for (uint32_t c = std::max<uint32_t>(APremierCycle, 1); c <= NombreCycles; ++c)
            if (ADomaine.Contient(c))
                FValeurs[c - 1] = Operer(AOperation, FValeurs[c - 1], AValeur);
    }
    void GarderMin(TValeur AValeur, TypeDomaine ADomaine) {
        OpererScalaire(opMin, AValeur, ADomaine);
    }
    void GarderMax(TValeur AValeur, TypeDomaine ADomaine) {
        OpererScalaire(opMax, AValeur, ADomaine);
    }

    // True with 0 for the empty domain; true with the common value when every cycle of the
    // domain among 1 to 62 holds it; false when two differ or when the domain holds no cycle
    // (only positions 0 or 63).
    bool ValeurHomogene(TypeDomaine ADomaine, TValeur &AValeur) const {
        AValeur = 0;
        if (ADomaine.EstVide()) return true;
        return Homogene(ADomaine.Valeur & TypeDomaine::MasqueCycles, false, 0, AValeur);
    }
    // The same, leaving out the cycles that hold AIgnoree: a domain whose every cycle holds
    // it answers false.
    bool ValeurHomogeneIgnorant(TypeDomaine ADomaine, TValeur AIgnoree, TValeur &AValeur) const {
        AValeur = 0;
        if (ADomaine.EstVide()) return true;
        return Homogene(ADomaine.Valeur & TypeDomaine::MasqueCycles, true, AIgnoree, AValeur);
    }

    // The cycles whose value is strictly above ASeuil.
    TypeDomaine OuEstPlusGrand(TValeur ASeuil) const {
        return Ou([ASeuil](TValeur V) { return V > ASeuil; });
    }
    TypeDomaine OuEstEgal(TValeur AValeur) const {
        return Ou([AValeur](TValeur V) { return V == AValeur; });
    }

    // Cycle 1 first.
    std::span<const TValeur> Valeurs() const { return FValeurs; }

    friend bool operator==(const TModeleVecteurCycle &, const TModeleVecteurCycle &) = default;

private:
    static size_t Position(uint8_t ACycle) {
        if (ACycle < 1 || ACycle > NombreCycles) LeverErreurEtendue();
        return size_t(ACycle) - 1;
    }
    static TValeur Operer(TypeOperation AOperation, TValeur A, TValeur B) {
        switch (AOperation) {
        case opAjouter: return TValeur(A + B);
        case opSoustraire: return TValeur(A - B);
        case opMultiplier: return TValeur(A * B);
        case opMin: return std::min(A, B);
        case opMax: return std::max(A, B);
        }
        return A;
    }
    bool Homogene(uint64_t ABits, bool AIgnorer, TValeur AIgnoree, TValeur &AValeur) const {
        bool trouve = false;
        for (; ABits; ABits &= ABits - 1) {
            const TValeur v = FValeurs[size_t(std::countr_zero(ABits)) - 1];
            if (AIgnorer && v == AIgnoree) continue;
            if (!trouve) {
                AValeur = v;
                trouve = true;
            } else if (v != AValeur) {
                return false;
            }
        }
        return trouve;
    }
    template <class F> TypeDomaine Ou(F ATest) const {
        uint64_t r = 0;
        for (size_t i = 0; i < NombreCycles; ++i)
            if (ATest(FValeurs[i])) r |= uint64_t(1) << (i + 1);
        return TypeDomaine(r);
    }

    std::array<TValeur, NombreCycles> FValeurs{};
};

// One unsigned 32-bit value per cycle: hours replaced, labelled courses, uses of a
// constraint, week by week.
class TVecteurCycleCardinal : public TModeleVecteurCycle<uint32_t> {};
static_assert(sizeof(TVecteurCycleCardinal) == 62 * sizeof(uint32_t));

// A fixed number of vectors, made empty with the list and owned by it.
template <class TVecteur> class TModeleListeVecteurs {
public:
    explicit TModeleListeVecteurs(size_t ANombre) : FVecteurs(ANombre) {}

    size_t Nombre() const { return FVecteurs.size(); }
    // From 0; a position outside the list raises ERangeError.
    TVecteur &GetVecteur(size_t AIndice) { return FVecteurs[Position(AIndice)]; }
    const TVecteur &GetVecteur(size_t AIndice) const { return FVecteurs[Position(AIndice)]; }

private:
    size_t Position(size_t AIndice) const {
        if (AIndice >= FVecteurs.size()) LeverErreurEtendue();
        return AIndice;
    }

    std::vector<TVecteur> FVecteurs;
};

class TVecteursCycleCardinal : public TModeleListeVecteurs<TVecteurCycleCardinal> {
public:
    using TModeleListeVecteurs::TModeleListeVecteurs;
};
