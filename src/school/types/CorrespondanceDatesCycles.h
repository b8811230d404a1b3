#pragma once

#include "core/dates/Times.h"
#include "core/socle/Exceptions.h"

#include <QList>

#include <array>
#include <cstdint>

// The shapes in which the date queries keep the year's table of weeks (cycles) and dates.

// The first and last date of one cycle.
struct TypeBornesCycle {
    TDateTime DateDebut = 0.0;
    TDateTime DateFin = 0.0;
    void Vider() { DateDebut = DateFin = 0.0; }
};

// The cycle a date falls in and the day's number within it. An Indice of -1 marks a date
// that is no working day of a cycle; Cycle is then the cycle of the last working day
// before it (1 before the first working day).
struct TypeCycleEtIndice {
    int32_t Cycle = 1;
    int32_t Indice = -1;
    static constexpr TypeCycleEtIndice Create(int32_t ACycle, int32_t AIndice) {
        return {ACycle, AIndice};
    }
    friend constexpr bool operator==(const TypeCycleEtIndice &,
                                     const TypeCycleEtIndice &) = default;
};

// One entry per cycle 1 to 62, read and written by cycle number; any other number raises
// ERangeError rather than reaching outside the entries.
template <class T> class TTableauParCycle {
public:
    static constexpr int32_t PremierCycle = 1;
    static constexpr int32_t DernierCycle = 62;
    T &operator[](int32_t ACycle) { return FEntrees[Position(ACycle)]; }
    const T &operator[](int32_t ACycle) const { return FEntrees[Position(ACycle)]; }

private:
    static size_t Position(int32_t ACycle) {
        if (ACycle < PremierCycle || ACycle > DernierCycle) LeverErreurEtendue();
        return size_t(ACycle - PremierCycle);
    }
    std::array<T, DernierCycle> FEntrees{};
};

inline constexpr int32_t NombreJoursCorrespondance = 386;
// Entry k stands for the day PremiereDate + k.
using TypeCycleEtIndiceParDate = std::array<TypeCycleEtIndice, NombreJoursCorrespondance>;
// Per cycle, the date of each of its days in day order; the null date for a skipped day.
using TypeDatesParCycle = TTableauParCycle<QList<TDateTime>>;
using TypeBornesParCycle = TTableauParCycle<TypeBornesCycle>;

// Between the dates of the year and the cycles. A date before PremiereDate, or more than
// 385 days after it, has no entry: readers bound their lookups.
struct TypeCorrespondanceDatesCycles {
    TDateTime PremiereDate = 0.0;
    TDateTime DerniereDate = 0.0;
    // The cycle holding DerniereDate; 0 while that date has not been met.
    int32_t NombreCycles = 0;
    TypeCycleEtIndiceParDate CycleEtIndiceParDate{};
    TypeDatesParCycle DateParCycleEtIndice;
    TypeBornesParCycle BornesCycles;
};
