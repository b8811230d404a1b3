/*
 * Holds the parts of the merge sort that do not depend on the element type: bounds checks, the
 * contract error and two size calculations.
 */
#include "core/numerique/MergeSort.h"

#include "core/socle/Exceptions.h"

namespace DetailMergeSort {

void VerifierBornes(int64_t ALongueurTableau, int64_t ALow, int64_t AHigh) {
    // The texts of the published algorithm; the checks run before anything moves.
    if (ALow > AHigh) throw Exception(QStringLiteral("fromIndex > toIndex"));
    if (ALow < 0) throw Exception(QStringLiteral("fromIndex < 0"));
    if (AHigh > ALongueurTableau) throw Exception(QStringLiteral("toIndex > arrayLen"));
}

void LeverContratViole() {
    throw Exception(QStringLiteral("Comparison method violates its general contract!"));
}

int32_t NouvelleTailleTampon(int32_t AMinimum) {
    // Copies the highest set bit into every lower position, so that adding one gives the next
    // power of two: 300 and 256 both give 512.
    uint32_t t = uint32_t(AMinimum);
    t |= t >> 1;
    t |= t >> 2;
    t |= t >> 4;
    t |= t >> 8;
    t |= t >> 16;
    ++t;
    return int32_t(t) <= 0 ? AMinimum : int32_t(t);
}

} // namespace DetailMergeSort

int32_t LongueurRunMinimale(int32_t AN) {
    int32_t r = 0;
    while (AN >= DetailMergeSort::MinMerge) {
        // Remembers whether any bit shifted out was set, which rounds the result up: 100 gives 25,
        // 65 gives 17.
        r |= AN & 1;
        AN >>= 1;
    }
    return AN + r;
}
