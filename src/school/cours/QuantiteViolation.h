#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "school/cours/IdentiteViolation.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/CorrespondanceDatesCycles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The amounts of a violation. Every type here is a plain value (no string, no dynamic
// array): a violation's record is copied and cleared as one block.

// One value per cycle 1 to 62 (any other raises ERangeError); in a record, described as
// the array it holds.
template <class T> struct TInfoTypeDe<TTableauParCycle<T>> {
    static constexpr size_t N = TTableauParCycle<T>::DernierCycle;
    static_assert(sizeof(TTableauParCycle<T>) == sizeof(T) * N);
    static const TInfoType *Info() { return TInfoTypeDe<std::array<T, N>>::Info(); }
};

struct TypeNbCoursDuJour {
    int32_t TotalMatin;
    int32_t TotalMidi;
    int32_t TotalSoir;
};
using TypeNbCoursParJour = std::array<TypeNbCoursDuJour, NombreJoursViole>;

// Counts against the earliest and the latest allowed limit of a day.
struct TypeNbCoursAuPlusDuJour {
    int32_t TotalAuPlusTot;
    int32_t TotalAuPlusTard;
};
using TypeNbCoursParJourParlimiteAuPlus = std::array<TypeNbCoursAuPlusDuJour, NombreJoursViole>;

// Services 0 to 31.
using TypeServicesOqp = TEnsembleDe<uint8_t, 0, 31>;

// The amount of one violation in one cycle: one storage area that the violation's diagnostic
// says how to read (no tag is stored). Made zeroed whole, whichever member is read.
union TypeQuantiteViolation {
    int32_t Places;
    int32_t Decompte;
    int32_t Couples;
    TypeNbCoursParJour DemiJours;
    TypeServicesOqp ServicesOqp;
    TypeNbCoursParJourParlimiteAuPlus LimitesAuPlus;

    constexpr TypeQuantiteViolation() : DemiJours{} {}
};
static_assert(sizeof(TypeQuantiteViolation) == sizeof(TypeNbCoursParJour));
static_assert(sizeof(TypeQuantiteViolation) == 252);
static_assert(std::is_trivially_copyable_v<TypeQuantiteViolation>);
// Its bytes as they lie: the reading depends on the diagnostic, not on the type.
template <> struct TInfoTypeDe<TypeQuantiteViolation> {
    static const TInfoType *Info() {
        return TInfoTypeDe<std::array<uint8_t, sizeof(TypeQuantiteViolation)>>::Info();
    }
};

using TypeQuantiteViolationCycles = TTableauParCycle<TypeQuantiteViolation>;
using TypeValeursCycles = TTableauParCycle<int32_t>;

// What one course contributes to a violation.
struct TypeContributionViolation {
    uint32_t FNumeroCompliceEsclave;       // in TXiCours; 0: none
    uint32_t FNumeroPereDeCompliceEsclave; // in TXiCours; 0: none
    TypeDomaine FDomaineContribue;
    TypeQuantiteViolation FQuantiteContribuee;
};
static_assert(std::is_trivially_copyable_v<TypeContributionViolation>);
TAV_INFO_TYPE_ENREGISTREMENT(TypeContributionViolation, TAV_CHAMP(FNumeroCompliceEsclave),
                             TAV_CHAMP(FNumeroPereDeCompliceEsclave), TAV_CHAMP(FDomaineContribue),
                             TAV_CHAMP(FQuantiteContribuee))
