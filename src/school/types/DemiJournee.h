#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

enum class TypeDemiJournee : uint8_t { Matin, ApresMidi };
// One byte.
using TypeSetDemiJournee =
    TEnsembleDe<TypeDemiJournee, TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi>;
TAV_INFO_TYPE_ENUMERATION(TypeDemiJournee, u"Matin", u"ApresMidi")
TAV_INFO_TYPE_ENSEMBLE(TypeSetDemiJournee, TypeDemiJournee, 0, 1)

// For each half-day (the morning first), the days of the week whose half-day is free,
// numbered as the grid numbers them. Assign and Create copy the sets' elements, so that
// the copy shares nothing with its source.
struct TypeDemiJoursLibres {
    std::array<TypeEnsembleInteger, 2> FValeur;

    TypeDemiJoursLibres() = default;
    static TypeDemiJoursLibres Create(const TypeDemiJoursLibres &ADemiJoursLibres);
    void Init();
    void Assign(const TypeDemiJoursLibres &ADemiJoursLibres);
    bool EstLibre(TypeDemiJournee ADemiJournee, int32_t AJour) const;

    // Both half-days' sets equal, the morning compared first.
    friend bool operator==(const TypeDemiJoursLibres &A1, const TypeDemiJoursLibres &A2);
};
