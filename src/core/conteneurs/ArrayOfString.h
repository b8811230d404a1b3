#pragma once

#include "core/conteneurs/ArrayTypee.h"

#include <QString>

// Strings, compared in the program's locale with case ignored: under ToujoursTrie with
// duplicates refused, "Abc" is not added after "abc".
class TArrayOfString : public TArrayTypee<QString, TMethodesString> {
    TAV_CLASSE_ARRAY(TArrayOfString, TCustomArray)
public:
    using TArrayTypee::TArrayTypee;
};

using TIterateurArrayOfString = TIterateurArray<TArrayTypee<QString, TMethodesString>>;

extern template class TArrayTypee<QString, TMethodesString>;
