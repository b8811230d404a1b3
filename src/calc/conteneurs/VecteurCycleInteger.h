#pragma once

#include "core/conteneurs/Domaine.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// One signed 32-bit value per cycle 1 to 62 (free occurrences of a slot, meals served), with
// element-wise operations restricted to a cycle domain. Arithmetic wraps around as 32-bit
// signed values do on the machine. A cycle outside 1 to 62 names no value: it is ignored
// (GetValeur answers 0, nothing changes) and a developer assertion names the operation.
class TVecteurCycleInteger {
public:
    enum TypeOperation : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

    static constexpr uint8_t NombreCycles = 62;

    int32_t GetValeur(uint8_t AIndice) const;

    // ASource[0] goes with cycle AIndiceDebut, ASource[1] with the next cycle and so on,
    // whether the cycle is in the domain or not; only the cycles of the domain change. Stops
    // at the end of ASource or after cycle 62; nothing from cycle 63 on.
    void OpererVecteur(TypeOperation AOperation, std::span<const int32_t> ASource,
                       uint64_t AFiltreIndices, uint8_t AIndiceDebut = 1);
    // Each cycle of the domain from AIndiceDebut to 62 becomes value op AValeur.
    void OpererScalaire(TypeOperation AOperation, int32_t AValeur, uint64_t AFiltreIndices,
                        uint8_t AIndiceDebut = 1);

    void Ajouter(const TVecteurCycleInteger &ASource) {
        OpererVecteur(opAjouter, ASource.Valeurs(), TypeDomaine::MasqueCycles);
    }
    void Soustraire(const TVecteurCycleInteger &ASource) {
        OpererVecteur(opSoustraire, ASource.Valeurs(), TypeDomaine::MasqueCycles);
    }
    void Multiplier(int32_t AVal) { OpererScalaire(opMultiplier, AVal, TypeDomaine::MasqueCycles); }
    void Vider() { FTab.fill(0); }

    // The greatest value of the domain's cycles; the smallest 32-bit integer without a cycle.
    int32_t GetValeurMax(uint64_t AIndices) const;
    // The smallest; the greatest 32-bit integer without a cycle.
    int32_t GetValeurMin(uint64_t AIndices) const;
    // True with 0 for the empty domain; true with the common value when every cycle of the
    // domain holds it; false when two differ or when the domain holds no cycle 1 to 62.
    bool ValeurHomogene(uint64_t AIndices, int32_t &AVal) const;

    void Incrementer(uint8_t AIndice, int32_t AValeur);
    void Incrementer(uint64_t AIndices, int32_t AValeur) {
        OpererScalaire(opAjouter, AValeur, AIndices);
    }
    void Decrementer(uint64_t AIndices, int32_t AValeur) {
        OpererScalaire(opSoustraire, AValeur, AIndices);
    }

    // The cycles whose value is above ASeuil, equal to AVal, above the same cycle's value.
    uint64_t OuEstPlusGrand(int32_t ASeuil) const;
    uint64_t OuEstEgal(int32_t AVal) const;
    uint64_t OuEstPlusGrand(const TVecteurCycleInteger &ASeuils) const;

    // Cycle 1 first.
    std::span<const int32_t> Valeurs() const { return FTab; }

    friend bool operator==(const TVecteurCycleInteger &, const TVecteurCycleInteger &) = default;

private:
    std::array<int32_t, NombreCycles> FTab{};
};

// A fixed number of vectors operated on together, made empty and owned by the list.
class TListeVecteursCycleInteger {
public:
    explicit TListeVecteursCycleInteger(int32_t ANbVecteurs);

    int32_t NbVecteurs() const { return int32_t(FVecteurs.size()); }
    // From 0; a position outside the list raises ERangeError.
    TVecteurCycleInteger &GetVecteur(int32_t APosition);
    const TVecteurCycleInteger &GetVecteur(int32_t APosition) const;

    // Each vector of ASource to the vector at the same position (the positions both have).
    void Ajouter(const TListeVecteursCycleInteger &ASource);
    void Vider();
    void Decrementer(uint64_t AIndices, int32_t AValeur);
    void Multiplier(int32_t AVal);

private:
    std::vector<TVecteurCycleInteger> FVecteurs;
};
