/*
 * Word-by-word loops over bit sets held in arrays the caller owns, each sized through NombreMots.
 */
#include "core/conteneurs/MethodesBitSet.h"

#include <bit>

// Whole words are cleared: 33 bits clear two words, so bits 33 to 63 go too.
void TMethodesBitSet::Clear(BitSet *AEnsemble, uint32_t ATaille) {
    for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AEnsemble[i] = 0;
}

bool TMethodesBitSet::IsEmpty(const BitSet *AEnsemble, uint32_t ATaille) {
    for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i)
        if (AEnsemble[i] != 0) return false;
    return true;
}

void TMethodesBitSet::DoUnionWith(const BitSet *As1, const BitSet *As2, BitSet *AResult,
                                  uint32_t ATaille) {
    // Each word is read before it is written, so AResult may be As1 or As2 itself.
    for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AResult[i] = As1[i] | As2[i];
}

uint32_t TMethodesBitSet::BitCount(const BitSet *AEnsemble, uint32_t ATaille) {
    uint32_t r = 0;
    for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i)
        r += uint32_t(std::popcount(AEnsemble[i]));
    return r;
}
