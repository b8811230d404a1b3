#pragma once

#include "core/conteneurs/ArrayTypee.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <span>

// 32-bit unsigned numbers, compared as unsigned.
class TArrayOfCardinal_ : public TArrayTypee<uint32_t, TMethodesCardinal> {
    TAV_CLASSE_ARRAY(TArrayOfCardinal_, TCustomArray)
public:
    using TArrayTypee::TArrayTypee;

    // Chercher forwards from 0 under the array's comparison.
    bool Contient(uint32_t AValeur) const {
        int32_t p;
        return Chercher(AValeur, p, 0, true);
    }
    // A copy of exactly count elements.
    TCardinalDynArray ToArray() const;
    // Ajouter of each value, in order.
    void AjouterTableau(std::span<const uint32_t> AValeurs);
};

class TArrayOfCardinal : public TArrayOfCardinal_ {
    TAV_CLASSE_ARRAY(TArrayOfCardinal, TArrayOfCardinal_)
public:
    using TArrayOfCardinal_::TArrayOfCardinal_;
};

using TIterateurArrayOfCardinal_ = TIterateurArray<TArrayTypee<uint32_t, TMethodesCardinal>>;

extern template class TArrayTypee<uint32_t, TMethodesCardinal>;
