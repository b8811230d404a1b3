/*
 * Orders two violation identities by the first field that differs, and gives 0 only when all seven
 * agree.
 */
#include "school/cours/IdentiteViolation.h"

namespace {
int32_t ComparerOctet(uint8_t A, uint8_t B) { return A < B ? -1 : A > B ? 1 : 0; }

// Stops at the first differing byte, lowest first: 256 sorts before 1, because their low bytes are
// 0 and 1.
int32_t ComparerCardinalParOctets(uint32_t A, uint32_t B) {
    for (int decalage = 0; decalage < 32; decalage += 8)
        if (const int32_t r = ComparerOctet(uint8_t(A >> decalage), uint8_t(B >> decalage)))
            return r;
    return 0;
}
} // namespace

int32_t TComparerIdentiteViolation::ComparerIdentitesViolations(const TypeIdentiteViolation &A,
                                                                const TypeIdentiteViolation &B) {
    if (const int32_t r = ComparerOctet(uint8_t(A.FGenreRessource), uint8_t(B.FGenreRessource)))
        return r;
    if (const int32_t r = ComparerCardinalParOctets(A.FNumeroRessource, B.FNumeroRessource))
        return r;
    // Position in these arrays sets the priority of the fields, and both must list the same fields
    // in the same order.
    const uint8_t a[] = {A.FPremierJour, A.FDernierJour, uint8_t(A.FPlage), uint8_t(A.FDiagnostic)};
    const uint8_t b[] = {B.FPremierJour, B.FDernierJour, uint8_t(B.FPlage), uint8_t(B.FDiagnostic)};
    for (size_t i = 0; i < std::size(a); ++i)
        if (const int32_t r = ComparerOctet(a[i], b[i])) return r;
    return ComparerCardinalParOctets(A.FNumeroContrainteMatiere, B.FNumeroContrainteMatiere);
}
