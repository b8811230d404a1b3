#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <cstdint>
#include <span>

// A number drawn outside a list of forbidden values.
class TRandomObjet : public TClasseNonInstanciable {
public:
    // Uniform over the values of 1 .. AMaxElement that AInterdits leaves allowed: the draw is
    // made among the allowed values themselves, so it ends however many are forbidden. With
    // none left (AMaxElement 0 included) EArgumentInvalide. Forbidden values outside the
    // range, and repeated ones, count once or not at all. The words come from the draws of
    // TCustomCodage, which the tests can impose.
    static uint32_t GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits);
};
