#pragma once

#include "core/conteneurs/ArrayOfCardinal.h"

// Article numbers.
class TArrayOfNumero : public TArrayOfCardinal_ {
    TAV_CLASSE_ARRAY(TArrayOfNumero, TArrayOfCardinal_)
public:
    using TArrayOfCardinal_::TArrayOfCardinal_;
    // Capacity 0, growth 100, then the two options in this order: refusing duplicates
    // switches ToujoursTrie on, and switching it off again allows them.
    TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie);
};
