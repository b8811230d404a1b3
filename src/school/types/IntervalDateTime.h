#pragma once

#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

// A closed period of date-times: both bounds belong to it. The callers hold whole dates,
// so one day is the step 1.0 and two intervals one day apart are adjacent. Valid when the
// end is not before the start; empty when both bounds are exactly 0.
struct TypeIntervalDateTime {
    TDateTime DateDebut = 0.0;
    TDateTime DateFin = 0.0;

    constexpr TypeIntervalDateTime() = default;
    constexpr TypeIntervalDateTime(TDateTime ADateDebut, TDateTime ADateFin)
        : DateDebut(ADateDebut), DateFin(ADateFin) {}
    static constexpr TypeIntervalDateTime Create(TDateTime ADateDebut, TDateTime ADateFin) {
        return {ADateDebut, ADateFin};
    }

    constexpr void Vider() { *this = {}; }
    constexpr bool EstVide() const { return DateDebut == 0.0 && DateFin == 0.0; }
    constexpr bool EstValide() const { return !(DateFin < DateDebut); }
    constexpr bool Contient(TDateTime ADate) const {
        return !(DateDebut > ADate) && !(ADate > DateFin);
    }
    // At least one date-time in common.
    constexpr bool EstIntersecte(const TypeIntervalDateTime &AParLIntervalle) const {
        return !(DateFin < AParLIntervalle.DateDebut) && !(AParLIntervalle.DateFin < DateDebut);
    }
    // The start, then every day after it up to the end; nothing for an invalid interval.
    // More days than a set can count raise ERangeError.
    QList<TDateTime> Dates() const;

    // Exact equality of both bounds.
    friend constexpr bool operator==(const TypeIntervalDateTime &,
                                     const TypeIntervalDateTime &) = default;
    // By start, then by end.
    friend bool operator<(const TypeIntervalDateTime &A, const TypeIntervalDateTime &B);
};

TAV_INFO_TYPE_ENREGISTREMENT(TypeIntervalDateTime, TAV_CHAMP_DATE(DateDebut),
                             TAV_CHAMP_DATE(DateFin))

using TIntervalDatetimeDynArray = QList<TypeIntervalDateTime>;

constexpr TypeIntervalDateTime IntervalDateTime(TDateTime ADateDebut, TDateTime ADateFin) {
    return {ADateDebut, ADateFin};
}
bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
bool DateStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
bool IntervallesSeRecouvrent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2,
                             TDateTime AFin2);
// [later start, earlier end], valid or not.
TypeIntervalDateTime IntersectionDeDeuxIntervalles(TDateTime ADebut1, TDateTime AFin1,
                                                   TDateTime ADebut2, TDateTime AFin2);
// By start, then by end: -1, 0 or 1; true when not 0.
bool ComparerIntervalle(const TypeIntervalDateTime &A, const TypeIntervalDateTime &B,
                        int32_t &AResultat);

bool IntervallesContiennent(std::span<const TypeIntervalDateTime> AIntervalles, TDateTime ADate);
bool IntervallesIntersectent(std::span<const TypeIntervalDateTime> AIntervalles,
                             const TypeIntervalDateTime &AIntervalle);
bool IntervallesEgaux(std::span<const TypeIntervalDateTime> A,
                      std::span<const TypeIntervalDateTime> B);
// The overlaps of every interval of A with every interval of B, in that order; neither
// merged nor sorted.
TIntervalDatetimeDynArray IntersectionsDesIntervalles(std::span<const TypeIntervalDateTime> A,
                                                      std::span<const TypeIntervalDateTime> B);
// The union of A then B, each interval merged with those it overlaps or that lie within a
// day of it (a bound at DateDebutOuverte or DateFinOuverte is not widened); in the order
// the merged intervals were made, not sorted.
TIntervalDatetimeDynArray CumulerIntervalles(std::span<const TypeIntervalDateTime> A,
                                             std::span<const TypeIntervalDateTime> B);
// Each interval minus the days of AIntervalle: what lies before its start and after its end.
TIntervalDatetimeDynArray EnleverIntervalle(std::span<const TypeIntervalDateTime> AIntervalles,
                                            const TypeIntervalDateTime &AIntervalle);
// The sum of the whole days between each start and end, plus one per interval.
int32_t NombreDeJoursDesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles);
// "le 05/03" for one day, else "du 05/03 au 08/03", in the locale's numeric short date.
QString IntervalleEnTexte(const TypeIntervalDateTime &AIntervalle, bool AAvecAnnee);
TIntervalDatetimeDynArray TableauDIntervalles(std::span<const TypeIntervalDateTime> AIntervalles);

// The operations of an array of intervals. A normalised array is sorted by start with no
// two intervals overlapping or lying within one day of each other.
class TArrayIntervalDateTimeHelper {
public:
    TArrayIntervalDateTimeHelper() = delete;

    // Sorts ATableau in place, then AResultat receives it with the intervals that overlap
    // or lie within a day merged; fewer than two intervals come back as they are.
    static void TrierEtCumuler(TIntervalDatetimeDynArray &ATableau,
                               TIntervalDatetimeDynArray &AResultat);
    // The days of ATableau outside B, normalised: around each interval of B the free parts
    // end one day before its start and begin one day after its end.
    static void Soustraire(const TIntervalDatetimeDynArray &ATableau,
                           std::span<const TypeIntervalDateTime> B,
                           TIntervalDatetimeDynArray &AResultat);
    // The days common to ATableau and B, normalised.
    static void Intersecter(const TIntervalDatetimeDynArray &ATableau,
                            std::span<const TypeIntervalDateTime> B,
                            TIntervalDatetimeDynArray &AResultat);
    static void Copier(const TIntervalDatetimeDynArray &ATableau,
                       TIntervalDatetimeDynArray &AResultat);
};

// Orders arrays of intervals: both are compared in ascending order of their intervals,
// position by position up to the shorter length; an empty array comes after a non-empty
// one. Descending compares each pair the other way round.
class TCompareIntervalDateTimeDynArray {
public:
    explicit TCompareIntervalDateTimeDynArray(bool ADecroissant = false)
        : FDecroissant(ADecroissant) {}
    int32_t Compare(const TIntervalDatetimeDynArray &ALeft,
                    const TIntervalDatetimeDynArray &ARight) const;

    // The ascending comparer that the program shares.
    static const TCompareIntervalDateTimeDynArray &Partage();

private:
    bool FDecroissant;
};
