#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <cstdint>

// Natural numbers of n 32-bit words, the least significant word first.
class ArithmetiqueGrandsEntiers : public TClasseNonInstanciable {
public:
    // The 4·n bytes of the array in reverse order: a big-endian byte string becomes a
    // number of words least significant first, and back.
    static void InverserOctets(uint32_t *AMots, int32_t ANombreMots);
    // AResultat := ABase ^ AExposant mod AModule, by square and multiply over the
    // exponent's bits from the lowest. AResultat may be one of the arguments. A modulus of
    // 0 raises EDivByZero; a base above the modulus is reduced first.
    static void PuissanceModulaire(const uint32_t *ABase, const uint32_t *AExposant,
                                   const uint32_t *AModule, uint32_t *AResultat,
                                   int32_t ANombreMots);
};
