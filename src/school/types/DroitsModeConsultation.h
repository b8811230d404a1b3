#pragma once

#include "core/socle/Exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The rights of a consultation mode: N flags, numbered 1 to N, and how many weeks (or
// cycles) around the current one may be consulted (62: all). What each flag allows is the
// rights evaluation's and the consultation-mode window's; the block only keeps and copies
// them. Streamed as flags 1 to 9, NbAvant, NbApres, then flags 10 to N.
template <int N> struct TDroitsConsultation {
    static constexpr int NombreDrapeaux = N;
    // Flag n at n - 1.
    std::array<bool, N> Drapeaux{};
    uint32_t NbAvant = 0;
    uint32_t NbApres = 0;

    // ANumero 1 to N, else ERangeError.
    bool Drapeau(int ANumero) const { return Drapeaux[Position(ANumero)]; }
    void SetDrapeau(int ANumero, bool AValeur) { Drapeaux[Position(ANumero)] = AValeur; }
    bool operator==(const TDroitsConsultation &) const = default;

private:
    static size_t Position(int ANumero) {
        if (ANumero < 1 || ANumero > N) LeverErreurEtendue();
        return size_t(ANumero - 1);
    }
};
using TypeDroitsModeConsultation = TDroitsConsultation<14>;
// The earlier, shorter form, kept and streamed with the block.
using TypeDroitsModeConsultationReduit = TDroitsConsultation<11>;
