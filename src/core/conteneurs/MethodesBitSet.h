#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <cstdint>

// One word of a bit set: the integers 0 to 31.
using BitSet = uint32_t;

// Fixed-size bit sets stored as consecutive 32-bit words, bit b being bit b mod 32 of word
// b div 32. ATaille is the number of bits and must be at least 1: the loops process
// (ATaille + 31) div 32 words, and at least one.
class TMethodesBitSet : public TClasseNonInstanciable {
public:
    static void Clear(BitSet *AEnsemble, uint32_t ATaille);
    static bool IsEmpty(const BitSet *AEnsemble, uint32_t ATaille);
    static void IncludeBit(uint16_t ABit, BitSet *AEnsemble) {
        AEnsemble[ABit / 32] |= 1u << (ABit % 32);
    }
    static void ExcludeBit(uint16_t ABit, BitSet *AEnsemble) {
        AEnsemble[ABit / 32] &= ~(1u << (ABit % 32));
    }
    static bool BitIsIncluded(uint16_t ABit, const BitSet *AEnsemble) {
        return (AEnsemble[ABit / 32] >> (ABit % 32)) & 1;
    }
    static void DoUnionWith(const BitSet *As1, const BitSet *As2, BitSet *AResult,
                            uint32_t ATaille);
    // Bits beyond ATaille in the last word count too.
    static uint32_t BitCount(const BitSet *AEnsemble, uint32_t ATaille);

private:
    static uint32_t NombreMots(uint32_t ATaille) { return ATaille == 0 ? 1 : (ATaille + 31) / 32; }
};
