/*
 * Compares, merges, subtracts, intersects, counts and prints date intervals whose bounds are day
 * numbers, both included. Since the end day belongs to the interval, two intervals a day apart are
 * treated as adjacent, and cutting one leaves pieces that stop a day before the cut or start a day
 * after it. The helper's subtraction and intersection first bring both operands to a sorted,
 * merged form through Normalise, then sweep them once. The free functions work on the intervals as
 * given, without sorting them.
 */
#include "school/types/IntervalDateTime.h"

#include "core/dates/UtilitaireDate.h"
#include "core/numerique/Mathematique.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "school/types/EnsembleDateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

TAV_RESSOURCE(Type_IntervalDateTime, RS_LeDate, "le")
TAV_RESSOURCE(Type_IntervalDateTime, RS_DuDate, "du")
TAV_RESSOURCE(Type_IntervalDateTime, RS_AuDate, "au")

namespace {

// Orders by start, then by end. Sorting, operator< and the array comparer all rest on this one
// order.
int32_t Comparer(const TypeIntervalDateTime &A, const TypeIntervalDateTime &B) {
    if (A.DateDebut < B.DateDebut) return -1;
    if (A.DateDebut > B.DateDebut) return 1;
    if (A.DateFin < B.DateFin) return -1;
    if (A.DateFin > B.DateFin) return 1;
    return 0;
}

void Trier(TIntervalDatetimeDynArray &ATableau) {
    std::sort(ATableau.begin(), ATableau.end(),
              [](const TypeIntervalDateTime &A, const TypeIntervalDateTime &B) {
                  return Comparer(A, B) < 0;
              });
}

// The merge of a sorted array: an interval absorbs the following ones while they start no
// later than one day after its end.
TIntervalDatetimeDynArray Cumuler(const TIntervalDatetimeDynArray &ATrie) {
    TIntervalDatetimeDynArray r;
    qsizetype i = 0;
    while (i < ATrie.size()) {
        TypeIntervalDateTime courant = ATrie.at(i++);
        // The added day joins neighbours: [1, 3] and [4, 6] become [1, 6], while [1, 3] and [5, 6]
        // stay apart. Only the next interval needs testing because the array is sorted by start.
        while (i < ATrie.size() && ATrie.at(i).DateDebut <= courant.DateFin + 1) {
            // The maximum matters when an interval lies inside the current one: [1, 10] followed
            // by [2, 3] must still end at 10.
            courant.DateFin = std::max(courant.DateFin, ATrie.at(i).DateFin);
            ++i;
        }
        r.append(courant);
    }
    return r;
}

// Works on a copy because TrierEtCumuler sorts its input in place, and the caller's intervals must
// keep their order.
TIntervalDatetimeDynArray Normalise(std::span<const TypeIntervalDateTime> AIntervalles) {
    TIntervalDatetimeDynArray copie(AIntervalles.begin(), AIntervalles.end()), r;
    TArrayIntervalDateTimeHelper::TrierEtCumuler(copie, r);
    return r;
}

// A bound widened by a day, unless it stands for no limit.
TDateTime Elargir(TDateTime ABorne, double APas) {
    return ABorne == DateDebutOuverte || ABorne == DateFinOuverte ? ABorne : ABorne + APas;
}

} // namespace

QList<TDateTime> TypeIntervalDateTime::Dates() const {
    // The negated comparison also rejects bounds that are not numbers; a reversed or infinite
    // interval gives an empty list.
    if (!(DateFin >= DateDebut) || !std::isfinite(DateFin - DateDebut)) return {};
    // Both ends count: from 10.0 to 12.5 the difference floors to 2, which gives the three dates
    // 10, 11 and 12.
    const double jours = std::floor(DateFin - DateDebut) + 1;
    if (jours > double(std::numeric_limits<int32_t>::max())) LeverErreurEtendue();
    TypeEnsembleDateTime dates;
    // Each date is computed from the start, so it keeps the start's time of day: 10.25, 11.25 and
    // so on.
    for (int64_t k = 0; k < int64_t(jours); ++k) dates.Add(DateDebut + double(k));
    return dates.Items();
}

bool operator<(const TypeIntervalDateTime &A, const TypeIntervalDateTime &B) {
    return Comparer(A, B) < 0;
}

bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
    return TypeIntervalDateTime(ADebut, AFin).Contient(ADate);
}

bool DateStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin) {
    // Both bounds are excluded, so an interval of a single instant contains nothing here.
    return ADebut < ADate && ADate < AFin;
}

bool IntervallesSeRecouvrent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2,
                             TDateTime AFin2) {
    return TypeIntervalDateTime(ADebut1, AFin1).EstIntersecte({ADebut2, AFin2});
}

// Makes no overlap test: [1, 3] and [5, 8] give the reversed interval [5, 3]. Check for an
// intersection first, as IntersectionsDesIntervalles does.
TypeIntervalDateTime IntersectionDeDeuxIntervalles(TDateTime ADebut1, TDateTime AFin1,
                                                   TDateTime ADebut2, TDateTime AFin2) {
    return {std::max(ADebut1, ADebut2), std::min(AFin1, AFin2)};
}

// The return value tells whether the intervals differ; AResultat is written in both cases, with 0
// for equal ones.
bool ComparerIntervalle(const TypeIntervalDateTime &A, const TypeIntervalDateTime &B,
                        int32_t &AResultat) {
    AResultat = Comparer(A, B);
    return AResultat != 0;
}

bool IntervallesContiennent(std::span<const TypeIntervalDateTime> AIntervalles, TDateTime ADate) {
    return std::any_of(AIntervalles.begin(), AIntervalles.end(),
                       [ADate](const TypeIntervalDateTime &I) { return I.Contient(ADate); });
}

bool IntervallesIntersectent(std::span<const TypeIntervalDateTime> AIntervalles,
                             const TypeIntervalDateTime &AIntervalle) {
    return std::any_of(
        AIntervalles.begin(), AIntervalles.end(),
        [&AIntervalle](const TypeIntervalDateTime &I) { return I.EstIntersecte(AIntervalle); });
}

// Compares position by position, so the same intervals in another order, or split differently, are
// not equal.
bool IntervallesEgaux(std::span<const TypeIntervalDateTime> A,
                      std::span<const TypeIntervalDateTime> B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end());
}

// Tests each interval of A against each of B without merging either side, so the results may
// overlap one another when A or B has overlaps.
TIntervalDatetimeDynArray IntersectionsDesIntervalles(std::span<const TypeIntervalDateTime> A,
                                                      std::span<const TypeIntervalDateTime> B) {
    TIntervalDatetimeDynArray r;
    for (const TypeIntervalDateTime &a : A)
        for (const TypeIntervalDateTime &b : B)
            if (a.EstIntersecte(b))
                r.append(
                    IntersectionDeDeuxIntervalles(a.DateDebut, a.DateFin, b.DateDebut, b.DateFin));
    return r;
}

TIntervalDatetimeDynArray CumulerIntervalles(std::span<const TypeIntervalDateTime> A,
                                             std::span<const TypeIntervalDateTime> B) {
    TIntervalDatetimeDynArray r;
    auto ajouter = [&r](TypeIntervalDateTime X) {
        TIntervalDatetimeDynArray restants;
        for (const TypeIntervalDateTime &y : std::as_const(r)) {
            // The widening serves only the test, so that adjacent days merge too; the merged
            // interval takes the real bounds of y.
            const TypeIntervalDateTime elargi(Elargir(y.DateDebut, -1), Elargir(y.DateFin, 1));
            if (elargi.EstIntersecte(X)) {
                X = {std::min(X.DateDebut, y.DateDebut), std::max(X.DateFin, y.DateFin)};
            } else {
                restants.append(y);
            }
        }
        // The merged interval goes last, so the result is not sorted: adding [2, 4] to {[1, 3],
        // [10, 12]} gives {[10, 12], [1, 4]}.
        restants.append(X);
        // Replaced only after the loop, which is still iterating over r.
        r = restants;
    };
    for (const TypeIntervalDateTime &x : A) ajouter(x);
    for (const TypeIntervalDateTime &x : B) ajouter(x);
    return r;
}

TIntervalDatetimeDynArray EnleverIntervalle(std::span<const TypeIntervalDateTime> AIntervalles,
                                            const TypeIntervalDateTime &AIntervalle) {
    TIntervalDatetimeDynArray r;
    for (const TypeIntervalDateTime &i : AIntervalles) {
        if (AIntervalle.DateFin < i.DateDebut || i.DateFin < AIntervalle.DateDebut) {
            r.append(i);
            continue;
        }
        // The removed days include both bounds, hence the day's step on each side: [1, 10] without
        // [4, 6] leaves [1, 3] and [7, 10].
        const TypeIntervalDateTime avant(i.DateDebut, AIntervalle.DateDebut - 1);
        const TypeIntervalDateTime apres(AIntervalle.DateFin + 1, i.DateFin);
        // A cut that begins at the interval's own start gives a reversed piece, such as [4, 3],
        // which this test is there to drop.
        if (avant.EstValide()) r.append(avant);
        if (apres.EstValide()) r.append(apres);
    }
    return r;
}

// Adds up the intervals one by one without merging, so a day shared by two of them counts twice.
// The absolute value makes a reversed interval count like the same one in order.
int32_t NombreDeJoursDesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles) {
    double r = 0;
    for (const TypeIntervalDateTime &i : AIntervalles) {
        // Whole days counted on milliseconds, so that 0.9999999999 of a day is one day.
        const double ms = std::round(std::fabs(i.DateFin - i.DateDebut) * 86400000.0);
        r += std::floor(ms / 86400000.0) + 1;
    }
    // An open bound counts more days than 32 bits hold: the count saturates.
    return r < double(EntierPlusInfini) ? int32_t(r) : EntierPlusInfini;
}

QString IntervalleEnTexte(const TypeIntervalDateTime &AIntervalle, bool AAvecAnnee) {
    const QString format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
    const QString debut = FormaterDate(format, AIntervalle.DateDebut);
    // Compares the full values, so two different times on the same day take the longer form below.
    if (AIntervalle.DateDebut == AIntervalle.DateFin)
        return ChargerChaineRessourceTraduite(Type_IntervalDateTime_RS_LeDate) + u' ' + debut;
    return ChargerChaineRessourceTraduite(Type_IntervalDateTime_RS_DuDate) + u' ' + debut + u' ' +
           ChargerChaineRessourceTraduite(Type_IntervalDateTime_RS_AuDate) + u' ' +
           FormaterDate(format, AIntervalle.DateFin);
}

TIntervalDatetimeDynArray TableauDIntervalles(std::span<const TypeIntervalDateTime> AIntervalles) {
    return TIntervalDatetimeDynArray(AIntervalles.begin(), AIntervalles.end());
}

void TArrayIntervalDateTimeHelper::TrierEtCumuler(TIntervalDatetimeDynArray &ATableau,
                                                  TIntervalDatetimeDynArray &AResultat) {
    // Fewer than two intervals need neither sorting nor merging and are copied as they are. From
    // two on, ATableau itself is left sorted.
    if (ATableau.size() < 2) {
        AResultat = ATableau;
        return;
    }
    Trier(ATableau);
    AResultat = Cumuler(ATableau);
}

void TArrayIntervalDateTimeHelper::Soustraire(const TIntervalDatetimeDynArray &ATableau,
                                              std::span<const TypeIntervalDateTime> B,
                                              TIntervalDatetimeDynArray &AResultat) {
    if (ATableau.isEmpty()) {
        AResultat.clear();
        return;
    }
    const TIntervalDatetimeDynArray a = Normalise(ATableau);
    if (B.empty()) {
        AResultat = a;
        return;
    }
    const TIntervalDatetimeDynArray trous = Normalise(B);
    TIntervalDatetimeDynArray r;
    qsizetype premier = 0; // the first hole that may still touch the intervals to come
    for (const TypeIntervalDateTime &i : a) {
        TDateTime debut = i.DateDebut;
        while (premier < trous.size() && trous.at(premier).DateFin < debut) ++premier;
        // Starts from premier without moving it, because a hole may reach into the next interval
        // as well. With [1, 5] and [10, 20], the hole [4, 12] leaves [1, 3], then is met again and
        // leaves [13, 20].
        for (qsizetype k = premier; k < trous.size() && !(trous.at(k).DateDebut > i.DateFin); ++k) {
            const TypeIntervalDateTime &trou = trous.at(k);
            // Keeps what precedes the hole, if at least the start is left. For [1, 10] and the
            // holes [3, 4] and [8, 12], this appends [1, 2], then [5, 7]; the start then moves to
            // 13 and the loop ends.
            if (trou.DateDebut - 1 >= debut) r.append({debut, trou.DateDebut - 1});
            debut = std::max(debut, trou.DateFin + 1);
            if (debut > i.DateFin) break;
        }
        if (debut <= i.DateFin) r.append({debut, i.DateFin});
    }
    AResultat = r;
}

void TArrayIntervalDateTimeHelper::Intersecter(const TIntervalDatetimeDynArray &ATableau,
                                               std::span<const TypeIntervalDateTime> B,
                                               TIntervalDatetimeDynArray &AResultat) {
    // Emptied before the inputs are read, so AResultat must not be ATableau or the array that B
    // views.
    AResultat.clear();
    if (ATableau.isEmpty() || B.empty()) return;
    const TIntervalDatetimeDynArray a = Normalise(ATableau), b = Normalise(B);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const TypeIntervalDateTime &x = a.at(i), &y = b.at(j);
        if (y.DateDebut > x.DateFin)
            ++i;
        else if (x.DateDebut > y.DateFin)
            ++j;
        else {
            AResultat.append({std::max(x.DateDebut, y.DateDebut), std::min(x.DateFin, y.DateFin)});
            // The interval that ends first can meet nothing further, while the other may. For [1,
            // 10] against [2, 3] and [6, 12], this gives [2, 3], moves to the next b, then gives
            // [6, 10].
            if (y.DateFin < x.DateFin)
                ++j;
            else
                ++i;
        }
    }
}

void TArrayIntervalDateTimeHelper::Copier(const TIntervalDatetimeDynArray &ATableau,
                                          TIntervalDatetimeDynArray &AResultat) {
    // Building from iterators gives the result its own storage, where a plain QList assignment
    // would share it.
    AResultat = TIntervalDatetimeDynArray(ATableau.begin(), ATableau.end());
}

int32_t TCompareIntervalDateTimeDynArray::Compare(const TIntervalDatetimeDynArray &ALeft,
                                                  const TIntervalDatetimeDynArray &ARight) const {
    // An empty array ranks after a filled one, whatever FDecroissant says; two empty ones are
    // equal.
    if (ALeft.isEmpty() || ARight.isEmpty())
        return int32_t(ALeft.isEmpty()) - int32_t(ARight.isEmpty());
    // Sorted copies make the outcome independent of the order in which the intervals were stored,
    // and leave the arguments untouched.
    TIntervalDatetimeDynArray gauche = ALeft, droite = ARight;
    Trier(gauche);
    Trier(droite);
    // Only the common length is compared, so {[1, 2]} and {[1, 2], [5, 6]} give 0: a zero does not
    // prove the arrays equal.
    const qsizetype n = std::min(gauche.size(), droite.size());
    for (qsizetype k = 0; k < n; ++k) {
        const int32_t c = FDecroissant ? Comparer(droite.at(k), gauche.at(k))
                                       : Comparer(gauche.at(k), droite.at(k));
        if (c != 0) return c;
    }
    return 0;
}

const TCompareIntervalDateTimeDynArray &TCompareIntervalDateTimeDynArray::Partage() {
    // Built on the first call and kept until the program ends; callers borrow it and must not
    // delete it.
    static const TCompareIntervalDateTimeDynArray partage(false);
    return partage;
}
