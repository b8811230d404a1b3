#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <vector>

// The saturating arithmetic of place values: 2147483647 is the high saturation, -2147483646
// the low one, and -2147483647 a mark that no increment changes.
namespace ValeurPlace {
inline constexpr int32_t Max = 2147483647;
inline constexpr int32_t Min = -2147483646;
inline constexpr int32_t Marque = -2147483647;

constexpr int32_t Incrementer(int32_t AValeur, int32_t AIncrement) {
    if (AIncrement == 0 || AValeur == Marque) return AValeur;
    if (AIncrement > 0 && AValeur >= Max - AIncrement) return Max;
    if (AIncrement < 0 && AValeur <= Marque - AIncrement) return Min;
    return AValeur + AIncrement;
}
// Incrementer(AValeur, -ADecrement) for ADecrement in 1..2147483647. The decrements of a
// counter chain on the same value: the saturation is a branch, predicted, rather than
// selects, so that the chain is one subtraction.
constexpr int32_t Decrementer(int32_t AValeur, int32_t ADecrement) {
    // Wrapping: the difference is kept only above the saturation, where it is exact.
    const int32_t n = int32_t(uint32_t(AValeur) - uint32_t(ADecrement));
    if (AValeur <= Marque + ADecrement) [[unlikely]]
        return AValeur == Marque ? Marque : Min;
    return n;
}
} // namespace ValeurPlace

// A value per start place and cycle (1 to 62). Stored cycle by cycle, so that a cycle of
// every place is one run of memory; a mask of the cycles written since the last clear lets
// InitialiserValeurs and Vider clear only those: a one-calendar school touches one or two
// cycles of 62. A cycle outside 1..62 reads 0 and is never written.
class TValeursCycleParPlace {
public:
    explicit TValeursCycleParPlace(int32_t ANbPlaces);
    virtual ~TValeursCycleParPlace() = default;

    int32_t NombrePlaces() const { return FNbPlaces; }
    int32_t GetValeur(uint32_t ACycle, int32_t APlace) const {
        return EstCycle(ACycle) && EstPlace(APlace) ? *Cellule(ACycle, APlace) : 0;
    }
    virtual void SetValeur(uint32_t ACycle, int32_t APlace, int32_t AVal);
    virtual void SetValeurSurDomaine(TypeDomaine ADomaine, int32_t APlace, int32_t AVal);
    // Every place: AValeur on the cycles of ADomaine, 0 on the others.
    virtual void InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine);
    void IncrementerValeur(uint32_t ACycle, int32_t APlace, int32_t AValeur);
    void IncrementerValeur(TypeDomaine ADomaine, int32_t APlace, int32_t AValeur);
    // Truncated toward zero; 0 for an empty domain; stops once the sum is sticky.
    int32_t GetValeurMoyenneSurDomaine(TypeDomaine ADomaine, int32_t APlace) const;
    // -2147483648 for an empty domain.
    int32_t GetValeurMaxSurDomaine(TypeDomaine ADomaine, int32_t APlace) const;
    void Vider() { InitialiserValeurs(0, TypeDomaine()); }
    // The cycles that may hold a value other than 0.
    TypeDomaine CyclesSales() const { return FSales; }

protected:
    static bool EstCycle(uint32_t ACycle) { return ACycle >= 1 && ACycle <= 62; }
    // One unsigned comparison: FNbPlaces is never negative.
    bool EstPlace(int32_t APlace) const { return uint32_t(APlace) < uint32_t(FNbPlaces); }
    int32_t *Cellule(uint32_t ACycle, int32_t APlace) {
        return &FValeurs[size_t(ACycle - 1) * size_t(FNbPlaces) + size_t(APlace)];
    }
    const int32_t *Cellule(uint32_t ACycle, int32_t APlace) const {
        return &FValeurs[size_t(ACycle - 1) * size_t(FNbPlaces) + size_t(APlace)];
    }
    // Tested before written: the writes of one evaluation then leave the mask alone, and a
    // chain of them does not wait on it through memory.
    void Salir(uint32_t ACycle) {
        const uint64_t bit = uint64_t(1) << ACycle;
        if ((FSales.Valeur & bit) == 0) [[unlikely]]
            FSales.Valeur |= bit;
    }
    // Every value of ASource, of the same number of places (another size copies nothing).
    void CopierValeurs(const TValeursCycleParPlace &ASource);

private:
    int32_t FNbPlaces;
    std::vector<int32_t> FValeurs;
    TypeDomaine FSales;
};
