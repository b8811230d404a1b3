/*
 * Orders places by genre, then by number, and bases the less-than operator on that same
 * comparison: room 9 comes before listed place 2.
 */
#include "school/types/LieuIntendance.h"

#include "core/comparaisons/Comparaisons.h"

int32_t ComparerLieuIntendance(const TypeLieuIntendance &A, const TypeLieuIntendance &B) {
    int32_t r = 0;
    if (A == B) return 0;
    if (ComparerByte(A.Genre, B.Genre, r)) return r;
    ComparerCardinal(A.Numero, B.Numero, r);
    return r;
}

bool operator<(const TypeLieuIntendance &A, const TypeLieuIntendance &B) {
    return ComparerLieuIntendance(A, B) < 0;
}
