#pragma once

#include <cstdint>

// A small reproducible draw for the tests that follow a plain model through random steps.
struct TAleatoireEssai {
    uint32_t Etat;
    uint32_t Suivant(uint32_t AMax) {
        Etat = Etat * 1664525u + 1013904223u;
        return (Etat >> 8) % AMax;
    }
};
