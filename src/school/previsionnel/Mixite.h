#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The sexes a class of next year takes. Ordinals are the stored values.
enum TypeMixite : uint8_t { tmMixte, tmFille, tmGarcon };
TAV_INFO_TYPE_ENUMERATION(TypeMixite, u"tmMixte", u"tmFille", u"tmGarcon")

class TypeMixiteHelper {
public:
    TypeMixiteHelper() = delete;
    // Empty for a value outside the enumeration.
    static QString ToString(TypeMixite AMixite);
};
