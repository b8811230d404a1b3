#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/dates/DateHeure.h"
#include "school/types/DemiJournee.h"

#include <compare>

// A half-day of one date. Dates compare exactly: two times of one day are two values.
struct TypeDateEtDemiJournee {
    TDateTime Date = 0;
    TypeDemiJournee DemiJournee = TypeDemiJournee::Matin;

    static constexpr TypeDateEtDemiJournee Create(TDateTime ADate, TypeDemiJournee ADemiJournee) {
        return {ADate, ADemiJournee};
    }
    void Init(TDateTime ADate, TypeDemiJournee ADemiJournee) {
        Date = ADate;
        DemiJournee = ADemiJournee;
    }

    friend constexpr bool operator==(const TypeDateEtDemiJournee &,
                                     const TypeDateEtDemiJournee &) = default;
    // By date, then the morning before the afternoon.
    friend constexpr std::partial_ordering operator<=>(const TypeDateEtDemiJournee &,
                                                       const TypeDateEtDemiJournee &) = default;
};

// Sorted, without repeats; a value whose array copies share until one of them writes.
using TypeEnsembleDateEtDemiJournee = TypeEnsemble<TypeDateEtDemiJournee>;
extern template class TypeEnsemble<TypeDateEtDemiJournee>;
