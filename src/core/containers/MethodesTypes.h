#pragma once

#include "core/objects/ClasseFinalisable.h"

#include <QString>
#include <cstdint>

// The element-type operations of the serialisable arrays, per element type. Mode 1 of a
// comparison reverses it.
class TMethodesString : public TClasseNonInstanciable {
public:
    // The flag has no further effect.
    static void Vider(QString &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur.clear();
    }
    static bool EstValeurNulle(const QString &AValeur) { return AValeur.isEmpty(); }
};

class TMethodesCardinal : public TClasseNonInstanciable {
public:
    static void Vider(uint32_t &AValeur, bool ALiberer) {
        (void)ALiberer;
        AValeur = 0;
    }
    // A number is never null.
    static bool EstValeurNulle(uint32_t) { return false; }
    static int8_t Comparer(uint32_t A, uint32_t B, int32_t AMode) {
        const int8_t r = int8_t((A > B) - (A < B));
        return AMode == 1 ? int8_t(-r) : r;
    }
};
