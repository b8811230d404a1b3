/*
 * Converts places between the weekly timetable grid and the separate grid of a council session.
 * Both directions rest on the ratio between the two counts of places per sequence, on the
 * timetable place where the session day starts, and on a count of working days from the session's
 * start date. A weekly placement is first converted within its day, then shifted by whole session
 * days; the way back walks the calendar from a session place to its date. The objects consulted
 * are held by reference and must outlive this one.
 */
#include "school/requetes/RequetesPlacesSessionConseil.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/CustomXi.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Drops the time of day, so that dates can be compared and stepped by whole days.
TDateTime Jour(TDateTime ADate) { return std::trunc(ADate); }

} // namespace

TRequetesPlacesSessionConseil::TRequetesPlacesSessionConseil(
    TXiCours &ACours, TXiSessionConseil &ASessions, TParametresGrille &AGrille,
    TParametresAnnee &AAnnee, TRequetesPlaces &APlaces, TRequetesDatesCycles &ADatesCycles)
    : FCours(ACours), FSessions(ASessions), FGrille(AGrille), FAnnee(AAnnee), FPlaces(APlaces),
      FDatesCycles(ADatesCycles) {}

const TypeSessionConseil *TRequetesPlacesSessionConseil::Session(uint32_t ASession) const {
    return FSessions.Get(ASession);
}

// APlace is written only on success. Just the missing-article exception is turned into false;
// others pass through to the caller.
bool TRequetesPlacesSessionConseil::PlaceDuCours(uint32_t ACours, uint32_t &APlace) const {
    if (!FCours.Get(ACours)) return false;
    try {
        APlace = FCours.GetPlace(ACours);
    } catch (const EExceptionArticleInexistant &) {
        return false; // a child whose father is missing
    }
    return true;
}

// ADate is passed on as it stands, so callers hand over a date already cut to the day.
int32_t TRequetesPlacesSessionConseil::RangDansSession(const TypeSessionConseil &ASession,
                                                       TDateTime ADate) {
    return FDatesCycles.NombreJoursOuvresEntreDates(Jour(ASession.DateDebut), ADate);
}

// A sequence of 1/24 day holding 4 session places gives 1/96 day, a quarter of an hour.
double TRequetesPlacesSessionConseil::DureePlaceDeSession(uint32_t ASession) {
    const TypeSessionConseil *s = Session(ASession);
    if (!s || s->PlacesParSequence == 0) return 0;
    return FGrille.GetDureeSequence() / s->PlacesParSequence;
}

// The zero test comes first to protect the modulo; the last test rejects 0, which is a multiple of
// anything.
bool TRequetesPlacesSessionConseil::EstMultipleDeSequence(uint32_t ANombre) {
    const uint32_t pps = FGrille.GetPlacesParSequence();
    return pps != 0 && ANombre % pps == 0 && ANombre >= pps;
}

// With a factor of whole sequences the position inside the sequence is kept: 4 places per
// sequence, place 10, offset 1, factor 8 give (10 - 4) * 2 = 12. Otherwise the place is first cut
// to its sequence: factor 3 gives (10 / 4 - 1) * 3 = 3.
int32_t TRequetesPlacesSessionConseil::PlaceConvertie(int32_t APlace, int32_t AFacteur,
                                                      int32_t ADecalage) {
    const int32_t pps = int32_t(FGrille.GetPlacesParSequence());
    if (pps == 0) return 0;
    // The sign is tested before the cast, since a negative factor would become a large unsigned
    // number that might pass as a multiple.
    if (AFacteur >= 0 && EstMultipleDeSequence(uint32_t(AFacteur)))
        return (APlace - ADecalage * pps) * (AFacteur / pps);
    return (APlace / pps - ADecalage) * AFacteur;
}

bool TRequetesPlacesSessionConseil::ConvertirEnPlacesDeSession(uint32_t ASession, uint32_t &APlace,
                                                               uint32_t &ADuree) {
    const TypeSessionConseil *s = Session(ASession);
    const int64_t ppsg = FGrille.GetPlacesParSequence();
    if (!s || ppsg == 0) return false;
    const int64_t pre = s->PlaceRelativeATav, ppss = s->PlacesParSequence, dpj = s->DureeParJour;
    // Signed 64-bit arithmetic lets a place before the session day go negative instead of
    // wrapping. The start is cut down and the end rounded up, so partly covered session places
    // count: with 4 timetable places for 2 session places and no offset, place 5 for 2 gives start
    // 2, end 4.
    const int64_t debut = (int64_t(APlace) - pre) * ppss / ppsg;
    const double x = double(int64_t(APlace) + int64_t(ADuree) - pre) * double(ppss) / double(ppsg);
    const int64_t fin = int64_t(x > 0 ? std::ceil(x) : std::trunc(x));
    if (debut >= dpj || fin <= 0) return false;
    const int64_t place = std::max<int64_t>(debut, 0);
    APlace = uint32_t(place);
    // Clipping shortens the duration: start -1 and end 2 become place 0 for 2. The minimum of 1
    // covers a zero duration.
    ADuree = uint32_t(std::max<int64_t>(1, std::min(fin, dpj) - place));
    return true;
}

// The within-day conversion is done once, before the weeks are walked, because it does not depend
// on the date; a placement outside the session day therefore gives an empty list at once.
TypeListePlaceEtDuree
TRequetesPlacesSessionConseil::PlacesDansLaSession(uint32_t ASession,
                                                   const TypePlaceEtDuree &APlacement) {
    TypeListePlaceEtDuree r;
    const TypeSessionConseil *s = Session(ASession);
    const uint32_t ppj = FGrille.GetPlacesParJour();
    if (!s || ppj == 0) return r;
    uint32_t place = APlacement.Place % ppj, duree = APlacement.Duree;
    if (!ConvertirEnPlacesDeSession(ASession, place, duree)) return r;
    const TDateTime debut = Jour(s->DateDebut), fin = Jour(s->DateFin);
    for (uint32_t semaine = 1; semaine <= 63; ++semaine) {
        if (!APlacement.Domaine.Contient(semaine)) continue;
        // The date needs the place in the whole week, not the within-day place computed above.
        const TDateTime date = FPlaces.DateDePlace(int32_t(APlacement.Place), int32_t(semaine));
        if (date < debut) continue;
        // Stopping here relies on the dates growing with the week number.
        if (date > fin) break;
        const int32_t rang = RangDansSession(*s, date);
        TypeDomaine d;
        d.AjouterCycle(semaine);
        // Rank 1 is session day 0: within-day place 2 on the third working day, with 8 places a
        // day, gives 2 + 2 * 8 = 18.
        r.Append(TypePlaceEtDuree::Create(place + uint32_t(std::max(rang - 1, 0)) * s->DureeParJour,
                                          duree, APlacement.Periode, d));
    }
    return r;
}

// Asks PlacesDansLaSession about a domain of one week, so an empty answer means that the date or
// the place lies outside the session.
bool TRequetesPlacesSessionConseil::ConvertirPlaceDeSemaine(uint32_t ASession, int32_t ASemaine,
                                                            uint32_t &APlace, uint32_t &ADuree) {
    if (ASemaine < 1) return false;
    TypeDomaine d;
    d.AjouterCycle(uint32_t(ASemaine));
    const TypeListePlaceEtDuree l = PlacesDansLaSession(
        ASession, TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, d));
    if (l.Count() != 1) return false;
    APlace = l.GetVal(0).Place;
    ADuree = l.GetVal(0).Duree;
    return true;
}

bool TRequetesPlacesSessionConseil::EstCoursALaDateDansSession(uint32_t ACours, uint32_t ASession,
                                                               TDateTime ADate) {
    const TypeSessionConseil *s = Session(ASession);
    uint32_t place = 0;
    if (!s || !PlaceDuCours(ACours, place)) return false;
    const TDateTime date = Jour(ADate);
    if (date < Jour(s->DateDebut) || date > Jour(s->DateFin) || !FDatesCycles.EstJourOuvre(date))
        return false;
    const TypeDomaine jour = FDatesCycles.DomaineEntreDates(date, date);
    if ((FCours.GetDomaineCours(ACours) * jour).EstVide()) return false;
    // Sharing the week is not enough: the course must also fall on that very day.
    return FPlaces.DateDePlace(int32_t(place), int32_t(jour.PremierCycle())) == date;
}

bool TRequetesPlacesSessionConseil::PlaceDuCoursALaDate(uint32_t ASession, uint32_t ACours,
                                                        TDateTime ADate, uint32_t &APlace,
                                                        uint32_t &ADuree) {
    const TypeSessionConseil *s = Session(ASession);
    const uint32_t ppj = FGrille.GetPlacesParJour();
    uint32_t place = 0;
    if (!s || ppj == 0 || !EstCoursALaDateDansSession(ACours, ASession, ADate) ||
        !PlaceDuCours(ACours, place))
        return false;
    // Converted in local copies, so the outputs keep their values when the conversion fails.
    uint32_t p = place % ppj, d = FCours.GetDuree(ACours);
    if (!ConvertirEnPlacesDeSession(ASession, p, d)) return false;
    APlace = p + uint32_t(std::max(RangDansSession(*s, Jour(ADate)) - 1, 0)) * s->DureeParJour;
    ADuree = d;
    return true;
}

// Unlike ConvertirEnPlacesDeSession, the duration is cut down: 3 places at 2 for 4 give 1. A start
// 2 places before the session day gives -1.
bool TRequetesPlacesSessionConseil::PlaceEtDureeDansSession(uint32_t ASession, uint32_t ACours,
                                                            int32_t &APlace, int32_t &ADuree) {
    const TypeSessionConseil *s = Session(ASession);
    const int64_t ppsg = FGrille.GetPlacesParSequence(), ppj = FGrille.GetPlacesParJour();
    uint32_t place = 0;
    if (!s || ppsg == 0 || ppj == 0 || !PlaceDuCours(ACours, place)) return false;
    const int64_t ppss = s->PlacesParSequence;
    ADuree = int32_t(int64_t(FCours.GetDuree(ACours)) * ppss / ppsg);
    APlace = int32_t((int64_t(place) % ppj - int64_t(s->PlaceRelativeATav)) * ppss / ppsg);
    return true;
}

TDateTime TRequetesPlacesSessionConseil::DateDeLaPlace(uint32_t APlace, uint32_t ASession) {
    const TypeSessionConseil *s = Session(ASession);
    if (!s || APlace >= s->PlacesDansSession)
        throw Exception(u"Argument invalide, place en dehors de la session conseil"_s);
    if (s->DureeParJour == 0) return 0;
    uint32_t k = APlace / s->DureeParJour;
    TDateTime d = Jour(s->DateDebut);
    const TDateTime fin = Jour(s->DateFin);
    // Passes k working days, then skips closed days. From a Friday with closed weekends, place 17
    // at 8 a day gives k = 2: Friday and Monday are passed and Tuesday is returned. Both loops
    // stop at the last day.
    for (; k > 0 && d < fin; d += 1)
        if (FDatesCycles.EstJourOuvre(d)) --k;
    while (!FDatesCycles.EstJourOuvre(d) && d < fin) d += 1;
    return d;
}

// An invalid place raises from DateDeLaPlace; the flag telling whether the date lies in the year
// is dropped.
int32_t TRequetesPlacesSessionConseil::SemaineDeLaPlace(uint32_t APlace, uint32_t ASession) {
    bool dansAnnee = false;
    return FDatesCycles.SemaineDeDateDansAnnee(DateDeLaPlace(APlace, ASession), dansAnnee);
}

bool TRequetesPlacesSessionConseil::PlaceDansGrilleDuConseil(uint32_t ACours, uint32_t ASession,
                                                             int32_t &ASemaine, int32_t &AJour,
                                                             int32_t &APlace, int32_t &ADuree) {
    const TypeSessionConseil *s = Session(ASession);
    const TypeCours *c = FCours.Get(ACours);
    const uint32_t joc = FGrille.GetJoursOuvresParCycle();
    if (!s || !c || s->PlacesParSequence == 0 || s->DureeParJour == 0 || joc == 0) return false;
    const double r = double(FGrille.GetPlacesParSequence()) / s->PlacesParSequence;
    const uint32_t p = c->Place;
    // Done before the other outputs are written, because it can raise.
    ASemaine = SemaineDeLaPlace(p, ASession);
    // With 4 timetable places for 2 session places, r is 2: place 11 at 8 a day is the fourth of
    // its day, 3 * 2 = 6, plus the offset.
    APlace = int32_t(std::ceil(r * (p % s->DureeParJour))) + int32_t(s->PlaceRelativeATav);
    // Session days are added to the cycle day of the start date and wrap at the number of working
    // days in a cycle.
    AJour = int32_t((p / s->DureeParJour +
                     uint32_t(std::max(FDatesCycles.JourDeCycleDeDate(s->DateDebut), 0))) %
                    joc);
    ADuree = std::max(1, int32_t(std::nearbyint(r * c->Duree)));
    return true;
}
