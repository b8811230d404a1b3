#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>
#include <type_traits>

// Raises ERangeError "Valeur hors limites".
[[noreturn]] void LeverValeurHorsLimites();

// The ordinal of an enumeration value, as the tables shared by the product family store it;
// a value outside the enumeration's described range raises (a stored Integer read back
// through a cast can be any number).
template <class E> uint32_t EnumereVersCardinal(E AValeur) {
    static_assert(std::is_enum_v<E>, "AValeur doit être un énuméré ou un ensemble");
    const TInfoType *info = InfoType<E>();
    const auto ordinal = int64_t(AValeur);
    if (ordinal < info->Minimum || ordinal > info->Maximum) LeverValeurHorsLimites();
    return uint32_t(ordinal);
}
