/*
 * Compares two durations within a tolerance, absolute up to 1 day and relative to the smaller one
 * beyond.
 */
#include "verify/previsionnel/DureesPrevisionnelles.h"

#include <algorithm>
#include <cmath>

bool DureesPrevisionnellesEgales(TypeDuree A, TypeDuree B) {
    constexpr double KTolerance = 1e-12;
    const double a = A.Valeur, b = B.Valeur;
    return std::abs(a - b) <= std::max(KTolerance, KTolerance * std::min(std::abs(a), std::abs(b)));
}
