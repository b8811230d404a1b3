/*
 * Ties dates to days of a school's cycle and answers in both directions: the row or cycle day of a
 * date, and the sets of dates in a range. Range queries start from a rank in the unique date
 * index, collect row numbers, then turn them into a set of dates, where exceptional rows can be
 * dropped.
 */
#include "school/calendrier/DateDeJourCycle.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/JourDeCycle.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiDateDeJourCycle_Base::TXiDateDeJourCycle_Base(TXiJourDeCycle &AJoursDeCycle)
    : TXiClientServeur(u"TXiDateDeJourCycle"_s), FJoursDeCycle(AJoursDeCycle) {
    // The cycle day leads the key, which lets this index back the reference declared on that
    // field.
    FIndexJourDate = CreerIndex(false, {u"NumeroJourDeCycle"_s, u"Date"_s});
    FIndexDate = CreerIndex(true, {u"Date"_s});
    FIndexExceptionnel = CreerIndex(false, {u"Exceptionnel"_s});
    Referencements().ProposerIndex(*FIndexJourDate);
}

void TXiDateDeJourCycle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroJourDeCycle"_s}, &FJoursDeCycle, false);
}

uint32_t TXiDateDeJourCycle::NumeroDeDate(TDateTime ADate) const {
    return NumeroDeChamp(*FIndexDate, &TypeDateDeJourCycle::Date, ADate);
}

uint32_t TXiDateDeJourCycle::JourDeCycleDeDate(TDateTime ADate) const {
    return ChampOu(Get(NumeroDeDate(ADate)), &TypeDateDeJourCycle::NumeroJourDeCycle);
}

TCardinalDynArray TXiDateDeJourCycle::DatesApres(TDateTime ADate, bool AStrict) const {
    TypeDateDeJourCycle cle{};
    cle.Date = ADate;
    bool egal = false;
    int32_t rang = FIndexDate->RangDePremierNonInferieur(&cle, 1, &egal);
    // With rows on days 3, 5 and 8 and ADate 5, the search stops at rank 2; a strict call moves to
    // rank 3 and returns only the row of day 8.
    if (AStrict && egal) ++rang; // the date is unique: one row at most holds it
    TCardinalDynArray r;
    // Ranks start at 1, so the last one equals Nombre().
    for (const int32_t nombre = FIndexDate->Nombre(); rang <= nombre; ++rang)
        r.append(FIndexDate->NumeroDeRang(rang));
    // The index yields date order, while callers are promised ascending row numbers.
    std::sort(r.begin(), r.end());
    return r;
}

TypeEnsembleDateTime TXiDateDeJourCycle::DatesDeNumeros(const TCardinalDynArray &ANumeros,
                                                        bool AAvecExceptionnels) const {
    TypeEnsembleDateTime r;
    for (const uint32_t n : ANumeros)
        if (const TypeDateDeJourCycle *d = Get(n); d && (AAvecExceptionnels || !d->Exceptionnel))
            r.Add(d->Date);
    return r;
}

TypeEnsembleDateTime TXiDateDeJourCycle::DatesEntre(TDateTime ADebut, TDateTime AFin) const {
    // A difference of two open-ended sets: for days 3, 5, 8 and 10 between 5 and 8, {5, 8, 10}
    // minus {10} leaves {5, 8}. An end before the start leaves nothing.
    TypeEnsembleDateTime r = DatesDeNumeros(DatesApres(ADebut, false), false);
    if (r.Count() > 0) r.Remove(DatesDeNumeros(DatesApres(AFin, true), false));
    return r;
}
