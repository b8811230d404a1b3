/*
 * Keeps one integer per cycle and adds, compares or withdraws amounts over a week domain.
 * Additions saturate instead of wrapping around, and withdrawals stop at 0 and tell which cycles
 * were used up.
 */
#include "calc/contraintes/ArrayCycleOfTypeValeur.h"

#include <algorithm>
#include <climits>

namespace {

// Sums in 64 bits, then clamps: 2147483647 + 1 stays 2147483647.
int32_t AjouterSature(int32_t A, int32_t B) {
    return int32_t(std::clamp<int64_t>(int64_t(A) + B, INT32_MIN, INT32_MAX));
}

} // namespace

// Cycles outside the filter are reset to 0; they do not keep their earlier value.
void TArrayCycleOfTypeValeur::Initialiser(int32_t AValeurInitiale, TypeDomaine ADomaineFiltre) {
    for (uint32_t c = 1; c <= 62; ++c)
        FValeurs[c - 1] = ADomaineFiltre.Contient(c) ? AValeurInitiale : 0;
}

// AMinOuMax is 0 for the minimum and 1 for the maximum; another value answers 0. A domain without
// cycles gives back the starting bound, 2147483647 or -2147483647.
int32_t TArrayCycleOfTypeValeur::GetValeurEntiere(TypeDomaine ADomaine, int32_t AMinOuMax) const {
    if (AMinOuMax != 0 && AMinOuMax != 1) return 0;
    int32_t r = AMinOuMax == 0 ? 2147483647 : -2147483647;
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c))
            r = AMinOuMax == 0 ? std::min(r, FValeurs[c - 1]) : std::max(r, FValeurs[c - 1]);
    return r;
}

void TArrayCycleOfTypeValeur::Ajouter(int32_t AValeur, uint32_t ACycle) {
    if (Indice(ACycle)) FValeurs[ACycle - 1] = AjouterSature(FValeurs[ACycle - 1], AValeur);
}

void TArrayCycleOfTypeValeur::Ajouter(int32_t AValeur, TypeDomaine ADomaine) {
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c)) Ajouter(AValeur, c);
}

void TArrayCycleOfTypeValeur::Ajouter(const TArrayCycleOfTypeValeur &AValeurs,
                                      TypeDomaine ADomaine) {
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c)) Ajouter(AValeurs.FValeurs[c - 1], c);
}

void TArrayCycleOfTypeValeur::PrendreMaxValeurEntiere(const TArrayCycleOfTypeValeur &AValeurs,
                                                      TypeDomaine ADomaine) {
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c))
            FValeurs[c - 1] = std::max(FValeurs[c - 1], AValeurs.FValeurs[c - 1]);
}

// False means that this call brought a positive value to 0: 5 less 3 leaves 2 and answers true, 3
// less 3 leaves 0 and answers false. A value already at 0 or below stays and answers true.
bool TArrayCycleOfTypeValeur::Enlever(int32_t AValeur, uint32_t ACycle) {
    if (!Indice(ACycle)) return true;
    int32_t &v = FValeurs[ACycle - 1];
    if (v <= 0) return true;
    if (v > AValeur) {
        v -= AValeur;
        return true;
    }
    v = 0;
    return false;
}

// Answers the cycles that this withdrawal exhausted; those already at 0 or below are not among
// them.
TypeDomaine TArrayCycleOfTypeValeur::Enlever(int32_t AValeur, TypeDomaine ADomaine) {
    TypeDomaine r;
    for (uint32_t c = 1; c <= 63; ++c)
        if (ADomaine.Contient(c) && FValeurs[c - 1] > 0 && !Enlever(AValeur, c)) r.AjouterCycle(c);
    return r;
}
