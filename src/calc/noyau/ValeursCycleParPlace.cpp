/*
 * Keeps one 32-bit value per cycle and place in a flat table, and reads back averages or maxima
 * over a set of cycles. Writers mark each cycle they touch in FSales, so a cycle absent from that
 * set holds only zeros; resetting and copying rely on this to skip untouched cycles. Out-of-range
 * cycles or places are ignored by the writers.
 */
#include "calc/noyau/ValeursCycleParPlace.h"

#include <algorithm>
#include <bit>

namespace {

// Bits 1 to 62: bit c stands for cycle c, so bits 0 and 63 never reach the table.
constexpr uint64_t Cycles62 = 0x7FFFFFFFFFFFFFFEull;

// Both 2147483647 and -2147483647 are sticky in a sum; an overflow saturates.
int32_t AjouterSansDebordement(int32_t ASomme, int32_t AValeur) {
    if (ASomme == ValeurPlace::Max || ASomme == ValeurPlace::Marque) return ASomme;
    if (AValeur == ValeurPlace::Max || AValeur == ValeurPlace::Marque) return AValeur;
    const int64_t s = int64_t(ASomme) + AValeur;
    if (s >= ValeurPlace::Max) return ValeurPlace::Max;
    // A sum that falls too low becomes Min rather than Marque, so an overflow is not mistaken for
    // the marker.
    if (s <= ValeurPlace::Marque) return ValeurPlace::Min;
    return int32_t(s);
}

} // namespace

TValeursCycleParPlace::TValeursCycleParPlace(int32_t ANbPlaces)
    : FNbPlaces(std::max(ANbPlaces, 0)), FValeurs(size_t(FNbPlaces) * 62, 0) {}

void TValeursCycleParPlace::SetValeur(uint32_t ACycle, int32_t APlace, int32_t AVal) {
    if (!EstCycle(ACycle) || !EstPlace(APlace)) return;
    *Cellule(ACycle, APlace) = AVal;
    Salir(ACycle);
}

void TValeursCycleParPlace::SetValeurSurDomaine(TypeDomaine ADomaine, int32_t APlace,
                                                int32_t AVal) {
    if (!EstPlace(APlace)) return;
    for (uint64_t b = ADomaine.Valeur & Cycles62; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        *Cellule(c, APlace) = AVal;
        Salir(c);
    }
}

void TValeursCycleParPlace::InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine) {
    const uint64_t domaine = ADomaine.Valeur & Cycles62;
    // Marked cycles outside the domain must be visited too, to return to zero. With cycles 1 and 3
    // marked, filling 3 and 4 with 5 zeroes 1 and leaves 3 and 4 marked.
    for (uint64_t b = (domaine | FSales.Valeur) & Cycles62; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        int32_t *debut = Cellule(c, 0);
        std::fill(debut, debut + FNbPlaces, (domaine >> c) & 1 ? AValeur : 0);
    }
    FSales = TypeDomaine(AValeur != 0 ? domaine : 0);
}

void TValeursCycleParPlace::IncrementerValeur(uint32_t ACycle, int32_t APlace, int32_t AValeur) {
    if (AValeur == 0 || !EstCycle(ACycle) || !EstPlace(APlace)) return;
    int32_t *v = Cellule(ACycle, APlace);
    *v = ValeurPlace::Incrementer(*v, AValeur);
    Salir(ACycle);
}

void TValeursCycleParPlace::IncrementerValeur(TypeDomaine ADomaine, int32_t APlace,
                                              int32_t AValeur) {
    if (AValeur == 0 || !EstPlace(APlace)) return;
    for (uint64_t b = ADomaine.Valeur & Cycles62; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        int32_t *v = Cellule(c, APlace);
        *v = ValeurPlace::Incrementer(*v, AValeur);
        Salir(c);
    }
}

int32_t TValeursCycleParPlace::GetValeurMoyenneSurDomaine(TypeDomaine ADomaine,
                                                          int32_t APlace) const {
    if (!EstPlace(APlace)) return 0;
    int32_t s = 0, n = 0;
    for (uint64_t b = ADomaine.Valeur & Cycles62; b; b &= b - 1) {
        s = AjouterSansDebordement(s, *Cellule(uint32_t(std::countr_zero(b)), APlace));
        ++n;
        if (s == ValeurPlace::Max || s == ValeurPlace::Marque) break;
    }
    // An empty domain gives 0; the division truncates toward zero, so 3 and 4 average 3.
    return n == 0 ? s : s / n;
}

int32_t TValeursCycleParPlace::GetValeurMaxSurDomaine(TypeDomaine ADomaine, int32_t APlace) const {
    // Returned as is for an invalid place or an empty domain.
    int32_t m = INT32_MIN;
    if (!EstPlace(APlace)) return m;
    for (uint64_t b = ADomaine.Valeur & Cycles62; b && m != ValeurPlace::Max; b &= b - 1)
        m = std::max(m, *Cellule(uint32_t(std::countr_zero(b)), APlace));
    return m;
}

void TValeursCycleParPlace::CopierValeurs(const TValeursCycleParPlace &ASource) {
    if (ASource.FNbPlaces != FNbPlaces) return;
    // Clears first, as the loop overwrites only the cycles marked in the source; old values
    // elsewhere would otherwise survive unmarked.
    Vider();
    for (uint64_t b = ASource.FSales.Valeur & Cycles62; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        std::copy_n(ASource.Cellule(c, 0), FNbPlaces, Cellule(c, 0));
    }
    FSales = ASource.FSales;
}
