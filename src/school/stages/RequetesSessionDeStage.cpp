/*
 * Reads the stored date rows of a session and derives its periods within the school year, its
 * start date and the sets of sessions begun before or still running after a day. The raw list,
 * sorted by start, feeds the rest, and the year's list fills in the zero bounds before the two set
 * queries compare whole days.
 */
#include "school/stages/RequetesSessionDeStage.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/stages/DatesSession.h"
#include "school/stages/SessionDeStage.h"

#include <algorithm>
#include <cmath>

namespace {
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }
} // namespace

TypeListeIntervalDatetime TRequetesSessionDeStage::PeriodesDeSession(uint32_t ASession) const {
    TypeListeIntervalDatetime r;
    for (const uint32_t n : FDates.NumerosDatesDeSession(ASession)) {
        const TypeDatesSession &ligne = *FDates.Get(n);
        r.Add(TypeIntervalDateTime(ligne.DateDebut, ligne.DateFin));
    }
    r.SortInPlace();
    return r;
}

TypeListeIntervalDatetime
TRequetesSessionDeStage::PeriodesDeSessionDansLAnnee(uint32_t ASession, bool ANonBornees) const {
    const TDateTime premiere = FAnnee.GetPremiereDate(), derniere = FAnnee.GetDerniereDate();
    TypeListeIntervalDatetime r;
    for (TypeIntervalDateTime p : PeriodesDeSession(ASession)) {
        if (p.DateDebut == 0) p.DateDebut = premiere;
        if (p.DateFin == 0) p.DateFin = derniere;
        // The zero bounds must be filled in first: an open end left at 0 would fall before the
        // year and drop the period.
        if (Jour(p.DateFin) <= Jour(premiere)) continue;
        if (!ANonBornees) {
            if (Jour(p.DateDebut) > Jour(derniere)) continue;
            p.DateFin = std::min(p.DateFin, derniere);
        }
        r.Add(p);
    }
    return r;
}

TDateTime TRequetesSessionDeStage::DateDebutDeSession(uint32_t ASession, bool ABornee) const {
    const TypeListeIntervalDatetime periodes = PeriodesDeSession(ASession);
    // Without ABornee, 0 is also the answer when a period has an open start, since 0 sorts first;
    // with it, the clamp lifts that 0 to the year's first date.
    if (periodes.Count() == 0) return 0;
    // Sorted by start.
    TDateTime r = Jour(periodes[0].DateDebut);
    if (ABornee) r = std::clamp(r, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
    return r;
}

TypeEnsembleCardinal TRequetesSessionDeStage::SessionsCommenceesAvantDate(TDateTime ADate) const {
    TypeEnsembleCardinal r;
    // Passing true keeps periods that start after the year's end. One matching period is enough,
    // hence the break.
    for (const uint32_t s : FSessions)
        for (const TypeIntervalDateTime &p : PeriodesDeSessionDansLAnnee(s, true))
            if (Jour(p.DateDebut) < Jour(ADate)) {
                r.Add(s);
                break;
            }
    return r;
}

TypeEnsembleCardinal TRequetesSessionDeStage::SessionsNonTermineesApresDate(TDateTime ADate) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : FSessions)
        for (const TypeIntervalDateTime &p : PeriodesDeSessionDansLAnnee(s, true))
            if (Jour(p.DateFin) > Jour(ADate)) {
                r.Add(s);
                break;
            }
    return r;
}
