#pragma once

#include "core/conteneurs/Domaine.h"

#include <array>
#include <cstdint>

// One signed 32-bit value per week number, read as an integer, as bits or as two 16-bit
// words. Initialiser covers weeks 1 to 62; the operations by domain walk weeks 1 to 63.
class TArrayCycleOfTypeValeur {
public:
    // Weeks 1 to 62: AValeurInitiale in ADomaineFiltre, else 0.
    void Initialiser(int32_t AValeurInitiale, TypeDomaine ADomaineFiltre);

    int32_t GetValeurEntiereCycle(uint32_t ACycle) const {
        return Indice(ACycle) ? FValeurs[ACycle - 1] : 0;
    }
    void SetValeurEntiereCycle(uint32_t ACycle, int32_t AValeur) {
        if (Indice(ACycle)) FValeurs[ACycle - 1] = AValeur;
    }
    int32_t GetValeurEntiere(uint32_t ACycle) const { return GetValeurEntiereCycle(ACycle); }
    // AMinOuMax 0: the minimum, from 2147483647; 1: the maximum, from -2147483647; else 0.
    int32_t GetValeurEntiere(TypeDomaine ADomaine, int32_t AMinOuMax) const;
    uint32_t GetValeurBitsCycle(uint32_t ACycle) const {
        return uint32_t(GetValeurEntiereCycle(ACycle));
    }
    uint16_t GetValeurMot1Cycle(uint32_t ACycle) const {
        return uint16_t(uint32_t(GetValeurEntiereCycle(ACycle)) & 0xFFFF);
    }
    uint16_t GetValeurMot2Cycle(uint32_t ACycle) const {
        return uint16_t(uint32_t(GetValeurEntiereCycle(ACycle)) >> 16);
    }

    // Saturating.
    void Ajouter(int32_t AValeur, uint32_t ACycle);
    void Ajouter(int32_t AValeur, TypeDomaine ADomaine);
    void Ajouter(const TArrayCycleOfTypeValeur &AValeurs, TypeDomaine ADomaine);
    void PrendreMaxValeurEntiere(const TArrayCycleOfTypeValeur &AValeurs, TypeDomaine ADomaine);
    // A value at or below 0 stays and answers true; one above AValeur loses AValeur and answers
    // true; otherwise it becomes 0 and answers false.
    bool Enlever(int32_t AValeur, uint32_t ACycle);
    // The same over the domain (values at or below 0 skipped); the weeks that reached 0.
    TypeDomaine Enlever(int32_t AValeur, TypeDomaine ADomaine);

private:
    static bool Indice(uint32_t ACycle) { return ACycle >= 1 && ACycle <= 64; }
    std::array<int32_t, 64> FValeurs{};
};
