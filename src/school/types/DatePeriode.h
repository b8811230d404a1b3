#pragma once

#include "core/dates/Times.h"

// A period of two dates, both included.
struct TypeDatePeriode {
    TDateTime Debut = 0.0;
    TDateTime Fin = 0.0;
    static constexpr TypeDatePeriode Create(TDateTime ADebut, TDateTime AFin) {
        return {ADebut, AFin};
    }
    friend constexpr bool operator==(const TypeDatePeriode &, const TypeDatePeriode &) = default;
};
