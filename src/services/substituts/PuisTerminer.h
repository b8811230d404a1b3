#pragma once

#include "calc/contrats/ServiceSubstitut.h"

#include <cstdint>
#include <utility>

// Runs AOperation, then AFin on every path; a failure of AFin while an exception passes never
// hides that exception.
template <class F, class G> void PuisTerminer(F &&AOperation, G &&AFin) {
    try {
        AOperation();
    } catch (...) {
        try {
            AFin();
        } catch (...) {}
        throw;
    }
    AFin();
}

// AOperation on the temporary substitute ATmp, released on every path.
template <class F> void AvecSubstitutTmp(IServiceSubstitut &AApi, uint32_t ATmp, F &&AOperation) {
    PuisTerminer(std::forward<F>(AOperation), [&] { AApi.LibererSubstitutTmp(ATmp); });
}
