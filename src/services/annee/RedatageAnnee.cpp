/*
 * Brings the dated rows of a base into the year's new first and last dates. The constructor reads
 * the new dates from the base and takes the old start from its caller, then derives the bounds and
 * the shift the methods share. A place is a slot counted from the first day of the calendar, so a
 * row that stays on its calendar day needs a new number once that day changes. Rows are shifted,
 * clipped, mapped day by day or deleted, and each change goes through a service found with
 * TrouverService; when that service is not found, the rows it handles stay as they are.
 */
#include "services/annee/RedatageAnnee.h"

#include "services/contrats/ChangementDatesAnnee.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"

#include "verify/contrats/ServiceAbsenceRessource.h"
#include "verify/contrats/ServiceTravailAFaire.h"
#include "verify/contrats/ServicesStagesVerifies.h"

#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/calendrier/JourFerie.h"
#include "school/conseils/SessionConseil.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/stages/DatesSession.h"
#include "school/stages/DatesStage.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ObservationIndividuEleve.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Retard.h"

#include "data/base/ServicesBase.h"

#include "core/socle/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// End place of an absence that is still open. It is a marker and not a position, so it must be
// neither shifted nor clipped.
constexpr uint32_t PlaceFinOuverte = std::numeric_limits<uint32_t>::max();

// One pass over the rows, then the rows set aside (AEssayer answered false) retried from the
// last to the first, pass after pass, while a pass still gets one through; at most
// AMaxPasses retries. The rows that never pass stay as they are.
template <class F>
void TraiterPuisReessayer(const TCardinalDynArray &ANumeros, int AMaxPasses, F AEssayer) {
    TCardinalDynArray enAttente;
    for (const uint32_t n : ANumeros)
        if (!AEssayer(n)) enAttente.append(n);
    // Ascending order makes the backward walk below try the highest row numbers first.
    std::sort(enAttente.begin(), enAttente.end());
    for (int passe = 0; passe < AMaxPasses && !enAttente.isEmpty(); ++passe) {
        const qsizetype avant = enAttente.size();
        // Going down keeps removeAt from moving the entries still to be visited.
        for (qsizetype i = enAttente.size() - 1; i >= 0; --i)
            if (AEssayer(enAttente[i])) enAttente.removeAt(i);
        // A pass that gets no row through would only repeat itself, so this stop is what ends the
        // loop when AMaxPasses is the largest int.
        if (enAttente.size() == avant) break;
    }
}

} // namespace

TRedatageAnnee::TRedatageAnnee(TBaseViVur &ABase, TDateTime AAncienDebut1, TDateTime AAncienneD,
                               bool AJourParJour, const TypeCycleEtIndiceParDate &AJours)
    : FBase(ABase), FAncienDebut1(AAncienDebut1), FAncienneD(AAncienneD),
      FJourParJour(AJourParJour), FJours(AJours) {
    // The base must already hold the new dates when this object is built, since the bounds are
    // computed once here and every method relies on them.
    FDebut1 = ABase.RequetesDatesCycles->DateDebutAnnee();
    FP = ABase.ParametresAnnee->GetPremiereDate();
    FD = ABase.ParametresAnnee->GetDerniereDate();
    FPlacesParJour = ABase.ParametresGrille->GetPlacesParJour();
    // Subtracted from an old place, this gives the new number of the same calendar slot. With 20
    // places a day and a start 7 days later, the shift is 140 and old place 150 (day 7, slot 10)
    // becomes 10 (day 0, slot 10). An earlier start gives a negative shift, so places rise.
    FDecalage = int64_t(std::trunc((FDebut1 - FAncienDebut1) * double(FPlacesParJour)));
    // With 20 places a day and a first date 3 days after the calendar's start, the first place is
    // 60.
    FPremierePlace = int64_t(std::trunc(FP - FDebut1)) * FPlacesParJour;
    // The last day counts in full: 10 days after the start, with 20 places a day, gives (10 + 1) *
    // 20 - 1 = 219.
    FDernierePlace = int64_t(std::trunc(FD - FDebut1 + 1)) * FPlacesParJour - 1;
}

void TRedatageAnnee::RedaterLignes() {
    // Pupil absences come before late arrivals, because RedaterRetards in day-by-day mode looks
    // for absences at the new place and must find them already moved.
    RedaterAbsencesEleves();
    RedaterAbsencesRessources();
    RedaterRetards();
    RedaterPunitions();
    RedaterDispenses();
    RedaterObservations();
}

// These rows hold dates and not places, so they are trimmed to the year or deleted, without any
// shift.
void TRedatageAnnee::RedaterSessionsEtStages(TDateTime AAncienneP) {
    RedaterSessionsConseil();
    RedaterSessionsRencontre();
    RedaterStages(AAncienneP);
}

// Finds the day with the same week and the same index in the new calendar. There are three
// outcomes: false when the old day has no usable counterpart, true with a zero date when the
// calendar gives no date for it, and true with the new date otherwise. Callers must test for zero
// before using the date.
bool TRedatageAnnee::DeplacerDate(TDateTime ADate, TDateTime &ANouvelle) const {
    // floor sends a date half a day before the old start to -1, which is refused; trunc would give
    // 0 and take it for the first day.
    const int64_t jour = int64_t(std::floor(ADate - FAncienDebut1));
    if (jour < 0 || jour >= NombreJoursCorrespondance) return false;
    const TypeCycleEtIndice ci = FJours[size_t(jour)];
    TRequetesDatesCycles &dates = *FBase.RequetesDatesCycles;
    // Weeks count from 1 and indices from 0. An entry beyond the new calendar's number of weeks
    // has no counterpart.
    if (ci.Indice < 0 || ci.Cycle < 1 || ci.Cycle > dates.NombreSemaines()) return false;
    ANouvelle = dates.DateDuJourDeSemaine(ci.Indice, ci.Cycle);
    if (ANouvelle == 0) return true;
    // The first date is cut to its day so that an hour in it cannot exclude that day. A public
    // holiday is refused as well.
    return ANouvelle >= std::trunc(FP) && ANouvelle <= FD &&
           !FBase.XiJourFerie->EstFerie(ANouvelle);
}

// Moves the day through DeplacerDate and keeps the slot within it. With 20 places a day, place 45
// is day 2, slot 5; if that day goes to the one 5 days after the new start, the result is 5 * 20 +
// 5 = 105. ANouvelle is left unset when ASansJour is true or the result is false.
bool TRedatageAnnee::DeplacerPlace(uint32_t APlace, int64_t &ANouvelle, bool &ASansJour) const {
    ASansJour = false;
    if (FPlacesParJour <= 0) return false;
    TDateTime nouvelle = 0;
    if (!DeplacerDate(FAncienDebut1 + double(APlace / FPlacesParJour), nouvelle)) return false;
    if (nouvelle == 0) {
        ASansJour = true;
        return true;
    }
    ANouvelle =
        int64_t(APlace % FPlacesParJour) + int64_t(std::trunc(nouvelle - FDebut1)) * FPlacesParJour;
    return true;
}

void TRedatageAnnee::RedaterAbsencesEleves() {
    TPtr<IServiceAbsenceEleveDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiAbsenceEleve &table = *FBase.XiAbsenceEleve;
    // true when the absence was written or deleted.
    const auto traiter = [&](uint32_t ANumero) {
        // The numbers were listed before the changes began, so a row may have gone since; it then
        // counts as done.
        if (!table.Existe(ANumero)) return true;
        TypeAbsenceEleve a = table.GetExistant(ANumero);
        const bool ouverte = a.PlaceFin == PlaceFinOuverte;
        // With a shift of 140 and year bounds of 60 and 219, an absence from 150 to 210 becomes 10
        // to 70 and is clipped to 60 to 70. One from 150 to 180 ends at 40, before its clipped
        // start, and is deleted below.
        const int64_t debut = std::max(FPremierePlace, int64_t(a.PlaceDebut) - FDecalage);
        const int64_t fin = ouverte ? int64_t(PlaceFinOuverte)
                                    : std::min(FDernierePlace, int64_t(a.PlaceFin) - FDecalage);
        try {
            if (!ouverte && debut > fin) {
                service->Supprimer({ANumero});
                return true;
            }
            a.PlaceDebut = uint32_t(debut);
            a.PlaceFin = uint32_t(fin);
            service->Modifier(ANumero, a);
            return true;
        } catch (const Exception &) {
            // Another absence not moved yet may stand in its way: tried again after the pass.
            return false;
        }
    };
    // No fixed limit on retries: each pass can free places for others, and the first pass without
    // progress ends the work.
    TraiterPuisReessayer(table.TousLesNumeros(), std::numeric_limits<int>::max(), traiter);
}

void TRedatageAnnee::RedaterRetards() {
    TPtr<IServiceRetardDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiRetard &table = *FBase.XiRetard;
    // Tells whether an absence of the pupil covers the place, both ends included. An open absence
    // covers everything after its start, its end being the largest place.
    const auto absentA = [&](uint32_t AEleve, int64_t APlace) {
        for (const uint32_t a :
             FBase.RequetesAbsenceEleve->AbsencesDeLEleveEntrePlaces(AEleve, 0, uint32_t(APlace))) {
            const TypeAbsenceEleve abs = FBase.XiAbsenceEleve->GetExistant(a);
            if (int64_t(abs.PlaceDebut) <= APlace && int64_t(abs.PlaceFin) >= APlace) return true;
        }
        return false;
    };
    // Deletions reach the caller; a refused move is tried once more after the pass.
    const auto traiter = [&](uint32_t ANumero) {
        if (!table.Existe(ANumero)) return true;
        const TypeRetard r = table.GetExistant(ANumero);
        int64_t place = int64_t(r.Place) - FDecalage;
        bool garder = DansAnnee(place);
        // Day-by-day mode replaces the plain shift with the week and day correspondence, which can
        // change the calendar date.
        if (FJourParJour) {
            bool sansJour = false;
            garder = DeplacerPlace(r.Place, place, sansJour);
            // No date was given for the counterpart day, so the late arrival is left untouched
            // rather than deleted.
            if (garder && sansJour) return true;
            // A pupil absent at the new place cannot also be late there, so the late arrival is
            // deleted.
            garder = garder && !absentA(r.NumeroEleve, place);
        }
        if (!garder) {
            service->Supprimer({ANumero});
            return true;
        }
        try {
            service->ModifierPlace(ANumero, uint32_t(place));
            return true;
        } catch (const Exception &) {
            return false;
        }
    };
    // One retry only; a late arrival refused twice keeps its old place.
    TraiterPuisReessayer(table.TousLesNumeros(), 1, traiter);
}

void TRedatageAnnee::RedaterDispenses() {
    TPtr<IServiceDispenseDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiDispense &table = *FBase.XiDispense;
    const auto traiter = [&](uint32_t ANumero) {
        if (!table.Existe(ANumero)) return true;
        TypeDispense d = table.GetExistant(ANumero);
        int64_t debut = int64_t(d.PlaceDebut) - FDecalage;
        int64_t fin = int64_t(d.PlaceFin) - FDecalage;
        // The deletions are inside the try too, so a failed one is retried like a refused change,
        // unlike those of late arrivals.
        try {
            if (debut < 0 && fin < 0) {
                service->Supprimer({ANumero});
                return true;
            }
            // With a shift of 140 and a first place of 0, an exemption from 100 to 170 becomes -40
            // to 30, then 0 to 30. Clipping comes before the conversion to unsigned, which would
            // turn a negative start into a huge place.
            debut = std::max(FPremierePlace, debut);
            fin = std::min(FDernierePlace, fin);
            if (debut > fin) {
                service->Supprimer({ANumero});
                return true;
            }
            d.PlaceDebut = uint32_t(debut);
            d.PlaceFin = uint32_t(fin);
            service->Modifier(ANumero, d);
            return true;
        } catch (const Exception &) {
            return false;
        }
    };
    TraiterPuisReessayer(table.TousLesNumeros(), 99, traiter);
}

void TRedatageAnnee::RedaterSessionsConseil() {
    TPtr<IServiceSessionConseilDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiSessionConseil &table = *FBase.XiSessionConseil;
    for (const uint32_t n : table.TousLesNumeros()) {
        if (!table.Existe(n)) continue;
        const TypeSessionConseil s = table.GetExistant(n);
        // Touching the year on a single day is enough to be kept. For a year from day 10 to day
        // 50, a session from 45 to 55 ends on 50, one from 2 to 12 starts on 10, and one from 2 to
        // 8 is deleted.
        if (FP <= s.DateFin && s.DateDebut <= FD) {
            if (FP <= s.DateDebut) {
                if (FD < s.DateFin)
                    service->TraiterSurModificationPlageDates(n, s.DateDebut, FD, true);
            } else {
                service->TraiterSurModificationPlageDates(n, FP, s.DateFin, true);
            }
        } else {
            service->Supprimer(n);
        }
    }
}

namespace {

// The first interval straddling the first date starts on it; then the first one straddling
// the last date ends on it. Whether one changed.
bool BornerIntervalles(TIntervalDatetimeDynArray &AIntervalles, TDateTime AP, TDateTime AD) {
    bool change = false;
    // The comparisons are strict, so an interval that already starts on the first date, or ends on
    // it, is not reported as changed. For bounds 10 and 50, an interval from 5 to 12 becomes 10 to
    // 12.
    for (TypeIntervalDateTime &i : AIntervalles)
        if (i.DateDebut < AP && AP < i.DateFin && i.DateFin <= AD) {
            i.DateDebut = AP;
            change = true;
            break;
        }
    for (TypeIntervalDateTime &i : AIntervalles)
        if (i.DateFin > AD && i.DateDebut >= AP && i.DateDebut <= AD) {
            i.DateFin = AD;
            change = true;
            break;
        }
    return change;
}

} // namespace

void TRedatageAnnee::RedaterStages(TDateTime AAncienneP) {
    TPtr<IServiceSessionDeStageDatesAnnee> sessions;
    // Sessions and internships are handled independently: a missing service for one does not stop
    // the other.
    if (TrouverService(FBase, sessions)) {
        const TXiDatesSession &dates = *FBase.XiDatesSession;
        for (const uint32_t s : FBase.XiSessionDeStage->TousLesNumeros()) {
            TIntervalDatetimeDynArray intervalles;
            for (const uint32_t d : dates.NumerosDatesDeSession(s)) {
                const TypeDatesSession r = dates.GetExistant(d);
                intervalles.append({r.DateDebut, r.DateFin});
            }
            // BornerIntervalles changes the first match it meets, so sorting makes that the
            // earliest interval.
            std::sort(intervalles.begin(), intervalles.end(),
                      [](const TypeIntervalDateTime &A, const TypeIntervalDateTime &B) {
                          return A.DateDebut < B.DateDebut;
                      });
            if (BornerIntervalles(intervalles, FP, FD)) sessions->ModifierDates(s, intervalles);
        }
    }
    TPtr<IServiceStage> stages;
    if (TrouverService(FBase, stages)) {
        for (const uint32_t s : FBase.XiStage->TousLesNumeros()) {
            TIntervalDatetimeDynArray intervalles;
            for (const TypeIntervalDateTime &i : FBase.XiDatesStage->IntervallesDeStage(s))
                intervalles.append(i);
            // The service is called only when a bound moved, so internships left unchanged cause
            // no write.
            if (BornerIntervalles(intervalles, FP, FD))
                stages->ModifierDates(s, intervalles, AAncienneP);
        }
    }
}

void TRedatageAnnee::RedaterTravauxAFaire() {
    TPtr<IServiceTravailAFaire> suppression;
    TPtr<IServiceTravailAFaireDatesAnnee> dates;
    // Both services are required before any row is touched, so the work is not left with deletions
    // done and moves impossible.
    if (!TrouverService(FBase, suppression) || !TrouverService(FBase, dates)) return;
    const TXiTravailAFaire &table = *FBase.XiTravailAFaire;
    for (const uint32_t n : table.TousLesNumeros()) {
        if (!table.Existe(n)) continue;
        const TDateTime date = table.GetExistant(n).Date;
        const uint32_t numero[] = {n};
        // Outside day-by-day mode homework keeps its date, and only what falls outside the year is
        // deleted. The upper bound is the start of the day after the last one, so homework at any
        // hour of the last day stays.
        if (!FJourParJour) {
            if (date < std::trunc(FP) || date >= std::trunc(FD) + 1)
                suppression->Supprimer(numero, true);
            continue;
        }
        TDateTime nouvelle = 0;
        // No counterpart day means deletion, while a zero date leaves the homework as it is. For
        // example, a date of 100.5 whose day goes to 103 becomes 103.5.
        if (!DeplacerDate(date, nouvelle)) {
            suppression->Supprimer(numero, true);
            continue;
        }
        // The hour of the day stays.
        if (nouvelle != 0 && nouvelle != std::trunc(date))
            dates->ModifierDate(n, nouvelle + (date - std::trunc(date)));
    }
}

void TRedatageAnnee::RedaterSessionsRencontre() {
    TPtr<IServiceSessionRencontre> service;
    if (!TrouverService(FBase, service)) return;
    const TXiSessionRencontre &table = *FBase.XiSessionRencontre;
    TCardinalDynArray dehors;
    for (const uint32_t n : table.TousLesNumeros()) {
        // Compared by whole day, so an hour in the session or in the bounds does not matter.
        const TDateTime jour = std::trunc(table.GetExistant(n).Jour);
        if (jour < std::trunc(FP) || jour > std::trunc(FD)) dehors.append(n);
    }
    if (!dehors.isEmpty()) service->SupprimerTableau(dehors, OOT_ContinuerSiErreur);
}

void TRedatageAnnee::RedaterAbsencesRessources() {
    TPtr<IServiceAbsenceRessource> service;
    TPtr<IServiceAbsenceRessourceDatesAnnee> suppression;
    if (!TrouverService(FBase, service) || !TrouverService(FBase, suppression)) return;
    // Without places in a day, the bounds below would mean nothing and rows would be deleted
    // wrongly.
    if (FPlacesParJour <= 0) return;
    TRequetesDatesCycles &dates = *FBase.RequetesDatesCycles;
    // The first place of the first school day from the first date, the last place of the last
    // school day up to the last date.
    TDateTime premier = std::trunc(FP), dernier = std::trunc(FD);
    while (premier <= dernier && !dates.EstJourOuvre(premier)) premier += 1;
    while (dernier >= premier && !dates.EstJourOuvre(dernier)) dernier -= 1;
    // If the year has no school day, the first loop ends one day past the last date and the second
    // does not move. The first place is then just after the last place, so every absence comes out
    // empty and is deleted.
    const int64_t premierePlace = int64_t(std::trunc(premier - FDebut1)) * FPlacesParJour;
    const int64_t dernierePlace =
        int64_t(std::trunc(dernier - FDebut1)) * FPlacesParJour + FPlacesParJour - 1;
    // The difference is cut to whole days before being multiplied, so this shift is always a whole
    // number of days, whereas FDecalage is cut after the multiplication.
    const int64_t decalage = int64_t(std::trunc(FDebut1 - FAncienDebut1)) * FPlacesParJour;
    TCardinalDynArray numeros = FBase.XiAbsenceRessource->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    // Moved toward the side they go to first, so that none lands on one not moved yet.
    if (decalage < 0) std::reverse(numeros.begin(), numeros.end());
    // Nothing is caught in this loop: a refused move or deletion stops it and reaches the caller.
    for (const uint32_t n : numeros) {
        if (!FBase.XiAbsenceRessource->Existe(n)) continue;
        const TypeAbsenceRessource a = FBase.XiAbsenceRessource->GetExistant(n);
        const int64_t debut = std::max(int64_t(a.PlaceDebut) - decalage, premierePlace);
        const int64_t fin = std::min(int64_t(a.PlaceFin) - decalage, dernierePlace);
        if (fin < debut)
            suppression->TraiterSuppression(n, false, false, false);
        else
            service->ModifierLesPlaces(n, uint32_t(debut), uint32_t(fin));
    }
}

void TRedatageAnnee::RedaterPunitions() {
    TPtr<IServicePunitionDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiPunition &table = *FBase.XiPunition;
    for (const uint32_t n : table.TousLesNumeros()) {
        if (!table.Existe(n)) continue;
        const TypePunition p = table.GetExistant(n);
        // The nature is looked up only if it exists; a punishment whose nature is unknown is
        // treated as an ordinary one.
        const bool exclusion =
            FBase.XiNaturePunition->Existe(p.NumeroNaturePunition) &&
            FBase.XiNaturePunition->GetExistant(p.NumeroNaturePunition).GenrePunition ==
                GP_ExclusionCours;
        // Ordinary punishments, and all of them outside day-by-day mode, are judged by the date of
        // the request. Their place is renumbered but the request date is not changed, since the
        // shift keeps the calendar day. A place of 0 is left alone.
        if (!FJourParJour || !exclusion) {
            if (p.DateDemande < std::trunc(FP) || p.DateDemande > FD) {
                service->Supprimer(n);
            } else if (p.PlaceDemandee != 0) {
                const int64_t place = int64_t(p.PlaceDemandee) - FDecalage;
                if (DansAnnee(place))
                    service->ModifierPlaceDemandee(n, uint32_t(place));
                else
                    service->Supprimer(n);
            }
            continue;
        }
        int64_t place = 0;
        bool sansJour = false;
        if (!DeplacerPlace(p.PlaceDemandee, place, sansJour)) {
            service->Supprimer(n);
            continue;
        }
        // The counterpart day has no date, so place and date both stay as they were.
        if (sansJour) continue;
        // A move the service refuses deletes the punishment, as a day with no counterpart.
        try {
            service->ModifierPlaceDemandee(n, uint32_t(place));
            // The row was copied before the change, so this still reads the old place. The request
            // date follows only when it was the day of the exclusion itself; with 20 places a day,
            // place 45 is the day 2 days after the old start. A request made on another day keeps
            // its date.
            const TDateTime ancienJour =
                FAncienDebut1 + double(int64_t(p.PlaceDemandee) / FPlacesParJour);
            if (ancienJour == std::trunc(p.DateDemande))
                service->ModifierDateDemande(n, FDebut1 + double(place / FPlacesParJour));
        } catch (const Exception &) {
            service->Supprimer(n);
        }
    }
}

void TRedatageAnnee::RedaterObservations() {
    TPtr<IServiceObservationIndividuEleveDatesAnnee> service;
    if (!TrouverService(FBase, service)) return;
    const TXiObservationIndividuEleve &table = *FBase.XiObservationIndividuEleve;
    TCardinalDynArray numeros = table.TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    // Moved toward the side they go to first.
    if (FDebut1 <= FAncienDebut1) std::reverse(numeros.begin(), numeros.end());
    for (const uint32_t n : numeros) {
        if (!table.Existe(n)) continue;
        TypeObservationIndividuEleve o = table.GetExistant(n);
        // Observations are shifted to the same calendar slot in both modes; the day-by-day
        // correspondence is not used for them.
        const int64_t place = int64_t(o.Place) - FDecalage;
        // This deletion is outside the try, so its failure reaches the caller, while a refused
        // move below is absorbed and not tried again.
        if (!DansAnnee(place)) {
            service->Supprimer(n);
            continue;
        }
        o.Place = uint32_t(place);
        try {
            service->ModifierSurModele(n, o);
        } catch (const Exception &) {
            // The observation keeps its old place.
        }
    }
}
