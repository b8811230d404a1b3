/*
 * Stores holidays as closed periods and tells whether a date falls in one, and in which row.
 * EstFerie searches a cached list of merged periods, which ActualiserPeriodes rebuilds when the
 * table's change counter has moved. JourFerieDeDate uses that quick answer first and walks the
 * rows in end-date order only for dates that are holidays. The cache is mutable, so const calls
 * may rewrite it.
 */
#include "school/calendrier/JourFerie.h"

#include "core/dates/UtilitaireDate.h"
#include "school/tables/TableEcole.h"
#include "school/types/ListeIntervalDateTime.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiJourFerie_Base::TXiJourFerie_Base() : TXiClientServeur(u"TXiJourFerie"_s) {
    // Each bound is unique on its own: 1 to 5 and 1 to 3 cannot both exist, but 1 to 5 and 2 to 3
    // can.
    FIndexDateDebut = CreerIndex(true, {u"DateDebut"_s});
    FIndexDateFin = CreerIndex(true, {u"DateFin"_s});
}

namespace {
QString DateEnTexte(TDateTime ADate) {
    // 0 is what a missing row gives; without this test it would be formatted like a real date.
    return ADate > 0.0 ? FormaterDate(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), ADate)
                       : QString();
}
} // namespace

uint32_t TXiJourFerie::NumeroDeDateDebut(TDateTime ADate) const {
    return NumeroDeChamp(*FIndexDateDebut, &TypeJourFerie::DateDebut, ADate);
}

uint32_t TXiJourFerie::NumeroDeDateFin(TDateTime ADate) const {
    return NumeroDeChamp(*FIndexDateFin, &TypeJourFerie::DateFin, ADate);
}

uint32_t TXiJourFerie::JourFerieDeDate(TDateTime ADate) const {
    // A row ending later may begin earlier (a period holding a shorter one), so the walk
    // goes on past the first row ending at or after the date. Most dates are no holiday:
    // the merged periods answer them first.
    if (!EstFerie(ADate)) return 0;
    TypeJourFerie cle{};
    cle.DateFin = ADate;
    const int32_t nombre = FIndexDateFin->Nombre();
    // With rows 10 to 12 and 1 to 20, date 5 first meets the row ending on 12, which starts too
    // late, then the row ending on 20, which holds it. Date 11 stops at the shorter row.
    for (int32_t rang = FIndexDateFin->RangDePremierNonInferieur(&cle, 1); rang <= nombre; ++rang) {
        const uint32_t n = FIndexDateFin->NumeroDeRang(rang);
        if (Get(n)->DateDebut <= ADate) return n;
    }
    return 0;
}

void TXiJourFerie::ActualiserPeriodes() const {
    // Every reader of FPeriodes must come through here first; an unchanged counter makes the call
    // nearly free.
    if (FVersionPeriodes == FChangements.Valeur()) return;
    FPeriodes.clear();
    // Merging can only lower the count, so the number of rows is enough room.
    FPeriodes.reserve(size_t(NombreArticles()));
    // In start order, so that one pass merges the overlapping rows.
    for (const uint32_t n : FIndexDateDebut->Numeros()) {
        const TypeJourFerie &r = *Get(n);
        if (!(r.DateDebut <= r.DateFin)) continue; // an inverted row holds no date
        // Rows 1 to 10, 3 to 5 and 10 to 12 become 1 to 12; the maximum keeps the nested 3 to 5
        // from shortening the period. Rows 1 to 2 and 3 to 4 stay apart, because 2.5 lies in
        // neither.
        if (!FPeriodes.empty() && r.DateDebut <= FPeriodes.back().DateFin)
            FPeriodes.back().DateFin = std::max(FPeriodes.back().DateFin, r.DateFin);
        else
            FPeriodes.push_back({r.DateDebut, r.DateFin});
    }
    FVersionPeriodes = FChangements.Valeur();
}

bool TXiJourFerie::EstFerie(TDateTime ADate) const {
    ActualiserPeriodes();
    // The last period starting at or before the date.
    const auto suivante = std::upper_bound(
        FPeriodes.begin(), FPeriodes.end(), ADate,
        [](TDateTime D, const TypeIntervalDateTime &P) { return D < P.DateDebut; });
    // The periods are disjoint and sorted, so only the one before the search result can hold the
    // date. With 1 to 5 and 10 to 12, date 7 is compared with the end 5 and fails; date 0 has no
    // earlier period.
    return suivante != FPeriodes.begin() && ADate <= std::prev(suivante)->DateFin;
}

TCardinalDynArray TXiJourFerie::JoursFeriesEntreDates(TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray r;
    for (const uint32_t n : *this) {
        const TypeJourFerie &j = *Get(n);
        // Both bounds are inclusive, so a holiday that ends exactly at ADebut is returned.
        if (j.DateDebut <= AFin && j.DateFin >= ADebut) r.append(n);
    }
    return r;
}

TIntervalDatetimeDynArray
TXiJourFerie::PeriodesDeJoursFeries(const TCardinalDynArray &ANumeros) const {
    TIntervalDatetimeDynArray periodes;
    // Numbers without a row are skipped.
    for (const uint32_t n : ANumeros)
        if (const TypeJourFerie *r = Get(n)) periodes.append({r->DateDebut, r->DateFin});
    return NormaliserIntervalles(periodes);
}

TDateTime TXiJourFerie::GetDateDebut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeJourFerie::DateDebut);
}

TDateTime TXiJourFerie::GetDateFin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeJourFerie::DateFin);
}

QString TXiJourFerie::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeJourFerie::Libelle);
}

QString TXiJourFerie::StrDateDebut(uint32_t ANumero) const {
    return DateEnTexte(GetDateDebut(ANumero));
}

QString TXiJourFerie::StrDateFin(uint32_t ANumero) const {
    return DateEnTexte(GetDateFin(ANumero));
}
