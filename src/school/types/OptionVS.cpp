/*
 * Converts the option set to a number and back through its single byte: 3 means both options.
 */
#include "school/types/OptionVS.h"

// Both conversions touch one byte only, so a larger set would be cut short.
static_assert(sizeof(TypeOptionsVS) == 1);

uint32_t TMethodesOptionsVS::EnsembleEnCardinal(const TypeOptionsVS &AValeur) {
    return *AValeur.Octets();
}

TypeOptionsVS TMethodesOptionsVS::CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsVS r;
    *r.Octets() = uint8_t(AValeur);
    return r;
}
