/*
 * Turns dates, times, year places and weekly-grid places into one another, and answers from there
 * whether a place is open, free or over a meal. Year places count from D() in steps of PPJ(); one
 * reaches the weekly grid through its date, which FDatesCycles maps to a week and a day of the
 * cycle. The open-place tests build on these conversions, and the searches and counts on those
 * tests. Times of day come either from the slot table or from slot durations, depending on the
 * method. The memo of closed weeks lives in FDatesCycles, not here, and OublierSemainesDesPlaces
 * makes chosen weeks be examined again.
 */
#include "school/requetes/RequetesPlaces.h"

#include "core/dates/Calendrier.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t DernierCycle = TypeDatesParCycle::DernierCycle;
constexpr double MillisecondesParJour = 86400000.0;

// The time of day to the millisecond.
int64_t Millisecondes(TDateTime AHeure) {
    // Rounding absorbs the binary error of day fractions, so times compare as exact integers:
    // 08:30 is stored as 0.354166... and gives 30600000. The date part is dropped, so a value of
    // exactly 1.0 gives 0, like midnight.
    return std::llround((AHeure - std::floor(AHeure)) * MillisecondesParJour);
}

} // namespace

TRequetesPlaces::TRequetesPlaces(TXiJourFerie &AJoursFeries, TXiLibelleHoraire &ALibellesHoraires,
                                 TXiJourDeCycle &AJoursDeCycle, TParametresGrille &AGrille,
                                 TParametresAnnee &AAnnee, TParametresConfiguration &AConfiguration,
                                 TRequetesDatesCycles &ADatesCycles, TRequetesDomaines &ADomaines)
    : FJoursFeries(AJoursFeries), FLibellesHoraires(ALibellesHoraires),
      FJoursDeCycle(AJoursDeCycle), FGrille(AGrille), FAnnee(AAnnee),
      FConfiguration(AConfiguration), FDatesCycles(ADatesCycles), FDomaines(ADomaines) {}

// At least 1, because the conversions divide by it and take remainders.
uint32_t TRequetesPlaces::PPJ() { return std::max(FGrille.GetPlacesParJour(), 1u); }

// Day 0 of the year places. The time of day is cut off so that differences with other truncated
// dates are whole days.
TDateTime TRequetesPlaces::D() { return std::trunc(FDatesCycles.DateDebutAnnee()); }

TDateTime TRequetesPlaces::DebutPlace(int32_t ASlot) {
    return FLibellesHoraires.GetHoraire(H_Debut, uint32_t(ASlot));
}

TDateTime TRequetesPlaces::FinPlace(int32_t ASlot) {
    return FLibellesHoraires.GetHoraire(H_Fin, uint32_t(ASlot));
}

// --- Conversions ---

TDateTime TRequetesPlaces::DateDePlaceAnnuelle(int32_t APlace) {
    // The unsigned division drops the slot: with 10 places a day, year place 25 is slot 5 of the
    // day D() + 2.
    return D() + uint32_t(APlace) / PPJ();
}

int32_t TRequetesPlaces::PremierePlaceAnnuelleDeDate(TDateTime ADate) {
    // Both dates are truncated, so the hour of ADate has no effect: D() + 3 at 14:00 gives 30 with
    // 10 places a day. A date before D() gives a negative place.
    return int32_t(std::trunc(ADate) - D()) * int32_t(PPJ());
}

int32_t TRequetesPlaces::DernierePlaceAnnuelleDeDate(TDateTime ADate) {
    return PremierePlaceAnnuelleDeDate(ADate) + int32_t(PPJ()) - 1;
}

TDateTime TRequetesPlaces::DateDePlace(int32_t APlace, int32_t ASemaine) {
    // The quotient is the day of the cycle; the slot plays no part in the date.
    return FDatesCycles.DateDuJourDeSemaine(int32_t(uint32_t(APlace) / PPJ()), ASemaine);
}

int32_t TRequetesPlaces::PlaceAnnuelleDePlace(int32_t APlace, int32_t ASemaine) {
    // The null date lies far before D(), so its place is a large negative number until the
    // absolute value is taken: with D() at 45000 and 10 places a day, -450000 becomes 450000, and
    // the slot is added after that.
    return std::abs(PremierePlaceAnnuelleDeDate(DateDePlace(APlace, ASemaine))) +
           int32_t(uint32_t(APlace) % PPJ());
}

int32_t TRequetesPlaces::PlaceCycleDePlaceAnnuelle(int32_t APlace, int32_t &ASemaine,
                                                   bool &ATrouve) {
    // The slot is kept and only the day changes scale: slot 7 of a date whose Indice is 2 gives 27
    // with 10 places a day. A negative Indice means no such day, and the answer is then one past
    // the last place of the grid, so test ATrouve before using it as an index.
    TypeCycleEtIndice r;
    FDatesCycles.SemaineEtJourEtendus(DateDePlaceAnnuelle(APlace), r);
    ASemaine = r.Cycle;
    ATrouve = r.Indice >= 0;
    if (!ATrouve) return int32_t(FGrille.GetPlacesParCycle());
    return r.Indice * int32_t(PPJ()) + int32_t(uint32_t(APlace) % PPJ());
}

int32_t TRequetesPlaces::PremierePlaceAnnuelleDeSemaine(int32_t ASemaine) {
    return int32_t(FDatesCycles.PremierJourSemaine(ASemaine) - D()) * int32_t(PPJ());
}

int32_t TRequetesPlaces::DernierePlaceAnnuelleDeSemaine(int32_t ASemaine) {
    // The + 1 goes to the day after the week's last day and the - 1 steps back one slot: a last
    // day at D() + 6 gives 7 * 10 - 1 = 69 with 10 places a day.
    return int32_t(FDatesCycles.DernierJourSemaine(ASemaine) - D() + 1) * int32_t(PPJ()) - 1;
}

int32_t TRequetesPlaces::NombrePlacesSemaine(int32_t ASemaine) {
    return int32_t(FDatesCycles.DernierJourSemaine(ASemaine) -
                   FDatesCycles.PremierJourSemaine(ASemaine) + 1) *
           int32_t(PPJ());
}

int32_t TRequetesPlaces::SemaineDePlaceAnnuelle(int32_t APlace) {
    bool dansAnnee = false;
    // The in-year flag is dropped, so a caller cannot tell from the result that the date was
    // outside the year.
    return FDatesCycles.SemaineDeDateDansAnnee(DateDePlaceAnnuelle(APlace), dansAnnee);
}

TypeDomaine TRequetesPlaces::DomaineDePlaceAnnuelle(int32_t APlace) {
    int32_t semaine = 0;
    bool trouve = false;
    PlaceCycleDePlaceAnnuelle(APlace, semaine, trouve);
    TypeDomaine r;
    // The domain stays empty when the date is no working day, and the range is checked before the
    // week is converted to unsigned.
    if (trouve && semaine >= 1 && semaine <= DernierCycle) r.AjouterCycle(uint32_t(semaine));
    return r;
}

TypeDomaine TRequetesPlaces::DomaineDePlacesAnnuelles(int32_t APlace1, int32_t APlace2) {
    // Weeks are taken from the dates alone, so unlike DomaineDePlaceAnnuelle a span that starts on
    // a day without work still counts its week. A first week below 1 gives an empty domain, and
    // the last one is cut at DernierCycle.
    const int32_t w1 = SemaineDePlaceAnnuelle(APlace1), w2 = SemaineDePlaceAnnuelle(APlace2);
    TypeDomaine r;
    if (w1 >= 1) r.AjouterIntervalle(uint32_t(w1), uint32_t(std::min(w2, DernierCycle)));
    return r;
}

// Walks inwards from both ends until a place converts. When it returns false the output values
// mean nothing: they hold the last attempt, or stay untouched if APlace1 is above APlace2.
bool TRequetesPlaces::BornesPlacesDePlacesAnnuelles(int32_t APlace1, int32_t APlace2,
                                                    int32_t &APlaceCycle1, int32_t &APlaceCycle2,
                                                    int32_t &ASemaine1, int32_t &ASemaine2) {
    bool trouve1 = false, trouve2 = false;
    int32_t p = APlace1;
    for (; p <= APlace2 && !trouve1; ++p)
        APlaceCycle1 = PlaceCycleDePlaceAnnuelle(p, ASemaine1, trouve1);
    if (!trouve1) return false;
    // The loop adds 1 once more after the place that was found, hence p - 1. That place converts,
    // so the backward walk stops there at the latest.
    const int32_t premiere = p - 1;
    for (int32_t q = APlace2; q >= premiere && !trouve2; --q)
        APlaceCycle2 = PlaceCycleDePlaceAnnuelle(q, ASemaine2, trouve2);
    return trouve2;
}

int32_t TRequetesPlaces::JourDeSemaineDePlace(int32_t APlace, int32_t ASemaine) {
    return FGrille.IndiceJourDeDate(DateDePlace(APlace, ASemaine));
}

int32_t TRequetesPlaces::JourDeSemaineDeJourCycle(int32_t AJour, int32_t ASemaine) {
    return FGrille.IndiceJourDeDate(FDatesCycles.DateDuJourDeSemaine(AJour, ASemaine));
}

void TRequetesPlaces::DecoderDateDePlace(int32_t APlace, int32_t ASemaine, int32_t &AAnnee,
                                         int32_t &AMois, int32_t &AJour) {
    TMethodesCalendrier::DecoderDate(DateDePlace(APlace, ASemaine), AAnnee, AMois, AJour);
}

TDateTime TRequetesPlaces::DateDansDomaine(TDateTime ADate, TypeDomaine ADomaine) {
    if (ADomaine.EstVide()) return ADate;
    bool dansAnnee = false;
    const int32_t w = FDatesCycles.SemaineDeDateDansAnnee(ADate, dansAnnee);
    // A date outside the year is first brought to the year's start or end, and this moved date is
    // what comes back if its week is in the domain.
    if (!dansAnnee) ADate = w == 1 ? FDatesCycles.DateDebutAnnee() : FDatesCycles.DateFinAnnee();
    if (w >= 0 && ADomaine.Contient(uint32_t(w))) return ADate;
    // Week w has just been refused, so the search begins after it. With weeks 5 and 9 in the
    // domain, a date in week 6 gives the first day of week 9, and one in week 12 falls through to
    // the last day of week 9.
    for (int32_t c = std::max(w + 1, 1); c <= DernierCycle; ++c)
        if (ADomaine.Contient(uint32_t(c))) return FDatesCycles.PremierJourSemaine(c);
    return FDatesCycles.DernierJourSemaine(ADomaine.DernierCycle());
}

// --- Half-days and open places ---

TypeDemiJournee TRequetesPlaces::DemiJourneeDePlace(int32_t APlace) {
    // GetPlaceDemiJourneeAbsence is the first afternoon slot: with a value of 5, slots 0 to 4 are
    // the morning.
    return uint32_t(APlace) % PPJ() < FGrille.GetPlaceDemiJourneeAbsence()
               ? TypeDemiJournee::Matin
               : TypeDemiJournee::ApresMidi;
}

TypeDemiJournee TRequetesPlaces::DemiJourneeDePlaceAnnuelle(int32_t APlace) {
    // A year place and a grid place share the same remainder by PPJ, so the same test serves both.
    return DemiJourneeDePlace(APlace);
}

int32_t TRequetesPlaces::DebutDemiJourneeDePlaceAnnuelle(int32_t APlace) {
    // Dividing then multiplying removes the slot: 27 gives 20 with 10 places a day, and the answer
    // becomes 25 if the afternoon starts at slot 5.
    const int32_t debut = int32_t(uint32_t(APlace) / PPJ() * PPJ());
    return DemiJourneeDePlaceAnnuelle(APlace) == TypeDemiJournee::ApresMidi
               ? debut + int32_t(FGrille.GetPlaceDemiJourneeAbsence())
               : debut;
}

bool TRequetesPlaces::EstDemiJourneeLibreDePlace(int32_t APlace) {
    return FJoursDeCycle.EstDemiJourneeLibre(DemiJourneeDePlace(APlace),
                                             int32_t(uint32_t(APlace) / PPJ()));
}

bool TRequetesPlaces::EstPlaceLibreParDemiJournee(int32_t APlace) {
    const int32_t jour = int32_t(uint32_t(APlace) / PPJ());
    const uint32_t place = uint32_t(APlace) % PPJ();
    const bool matin = FJoursDeCycle.EstDemiJourneeLibre(TypeDemiJournee::Matin, jour);
    const bool apresMidi = FJoursDeCycle.EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, jour);
    // Slots between the two half-board bounds are free only when both half-days are. With bounds 4
    // and 6 and only the morning free, slots 0 to 3 are free but 4 and 5 are not.
    return (matin && place < FGrille.GetDebutDemiPension()) ||
           (apresMidi && place >= FGrille.GetFinDemiPension()) || (matin && apresMidi);
}

bool TRequetesPlaces::EstDemiJourneeLibreDePlaceAnnuelle(int32_t APlace) {
    int32_t semaine = 0, jour = 0;
    // The order matters: jour is usable only once SemaineDeDate has succeeded, and a date it
    // refuses is never in a free half-day.
    return FDatesCycles.SemaineDeDate(DateDePlaceAnnuelle(APlace), 2, semaine, jour) &&
           FJoursDeCycle.EstDemiJourneeLibre(DemiJourneeDePlaceAnnuelle(APlace), jour);
}

bool TRequetesPlaces::EstPlaceAnnuelleDeCycle(int32_t APlace) {
    return FDatesCycles.EstJourDeCycle(DateDePlaceAnnuelle(APlace));
}

bool TRequetesPlaces::EstPlaceAnnuelleOuvree(int32_t APlace) {
    return FDatesCycles.EstJourOuvre(DateDePlaceAnnuelle(APlace));
}

bool TRequetesPlaces::EstPlaceAnnuelleEnDemiJourneeLibre(int32_t APlace) {
    return EstPlaceAnnuelleOuvree(APlace) && EstDemiJourneeLibreDePlaceAnnuelle(APlace);
}

bool TRequetesPlaces::EstPlaceAnnuelleOuvrable(int32_t APlace, bool AExclureDemiJourneesLibres) {
    return EstPlaceAnnuelleOuvree(APlace) &&
           !(AExclureDemiJourneesLibres && EstDemiJourneeLibreDePlaceAnnuelle(APlace));
}

// Tests the places one by one, both ends included; a span whose end is before its start counts 0.
int32_t TRequetesPlaces::NombrePlacesAnnuellesOuvrables(int32_t APlace1, int32_t APlace2,
                                                        bool AExclureDemiJourneesLibres) {
    int32_t r = 0;
    for (int32_t p = APlace1; p <= APlace2; ++p)
        if (EstPlaceAnnuelleOuvrable(p, AExclureDemiJourneesLibres)) ++r;
    return r;
}

TypeDomaine TRequetesPlaces::SemainesFermeesDePlace(int32_t APlace, TypeDomaine ADomaine) {
    // Weeks without any working day are closed for every place, so they are answered without the
    // memo. A place outside the grid gets only these, and must return before it indexes the
    // arrays.
    TypeDomaine r = ADomaine * FDomaines.DomaineSemainesNonOuvreesAnnee();
    const uint32_t places = FGrille.GetPlacesParCycle();
    if (APlace < 0 || uint32_t(APlace) >= places) return r;
    // In TMG_CycleSansFeries mode only the week numbered NombreSemaines() is looked up by date;
    // otherwise every requested week not already known as closed is.
    TypeDomaine candidates =
        FGrille.GetGrillesTavEnCycle() == TMG_CycleSansFeries
            ? ADomaine * TypeDomaine::FromArray({FDatesCycles.NombreSemaines()})
            : ADomaine - r;
    TDomaineDynArray &examinees = FDatesCycles.SemainesExamineesParPlace();
    TDomaineDynArray &fermees = FDatesCycles.SemainesFermeesParPlace();
    // A change in the number of places per cycle makes the old indexes meaningless, so the whole
    // memo is started afresh. This must come before e and f are bound, since they refer to
    // elements of these arrays.
    if (examinees.size() != qsizetype(places)) examinees = TDomaineDynArray(places);
    if (fermees.size() != qsizetype(places)) fermees = TDomaineDynArray(places);
    TypeDomaine &e = examinees[APlace];
    TypeDomaine &f = fermees[APlace];
    // A closed bit counts only together with its examined bit. With weeks 1 to 4 asked, e = {1, 2}
    // and f = {2}, week 2 is answered at once and only 3 and 4 remain to look up.
    r.AjouterDomaine(candidates * e * f);
    candidates.EnleverDomaine(e);
    TypeDomaine nouvelles;
    const int32_t jour = int32_t(uint32_t(APlace) / PPJ());
    for (const int32_t w : candidates.ToDynArray()) {
        const TDateTime date = FDatesCycles.DateDuJourDeSemaine(jour, w);
        // A date outside the year counts as closed, and is tested first so that EstFerie is asked
        // only about dates within it.
        if (!FAnnee.EstDansAnnee(date) || FJoursFeries.EstFerie(date))
            nouvelles.AjouterCycle(uint32_t(w));
    }
    r.AjouterDomaine(nouvelles);
    e.AjouterDomaine(candidates);
    // The weeks just examined are cleared before the new closures are added, because
    // OublierSemainesDesPlaces leaves old bits in f. Without this a week that has reopened would
    // still be read as closed.
    f = (f - candidates) + nouvelles;
    return r;
}

TypeDomaine TRequetesPlaces::DomaineFerieDePlace(int32_t APlace, TypeDomaine ADomaine) {
    return SemainesFermeesDePlace(APlace, ADomaine);
}

void TRequetesPlaces::OublierSemainesDesPlaces(TypeDomaine ASemaines) {
    // Only the examined bits go. The closed bits may stay, since SemainesFermeesDePlace reads them
    // only for examined weeks and rewrites them at the next lookup.
    for (TypeDomaine &e : FDatesCycles.SemainesExamineesParPlace()) e.EnleverDomaine(ASemaines);
}

// --- Searches ---

int32_t TRequetesPlaces::PlaceAnnuelleSuivante(int32_t APlace, bool AExclure, bool AOuvre) {
    const int32_t borne = DernierePlaceAnnuelleDeDate(FAnnee.GetDerniereDate());
    const auto jourValide = [&](int32_t q) {
        return AOuvre ? EstPlaceAnnuelleOuvree(q) : EstPlaceAnnuelleDeCycle(q);
    };
    // With AExclure the place must be on an open day whatever AOuvre says, while jourValide alone
    // decides whether the loop may skip a whole day.
    const auto valide = [&](int32_t q) {
        return AExclure ? EstPlaceAnnuelleOuvrable(q, true) : jourValide(q);
    };
    // d must remain the date of q at each step, since the day jump starts from it. If D() is a
    // Monday with 10 places a day and week-ends are outside the cycle, a search from Friday's last
    // place, 49, tries 50, 60, then Monday's 70.
    int32_t q = APlace + 1;
    TDateTime d = DateDePlaceAnnuelle(q);
    while (!(valide(q) || q >= borne)) {
        const int32_t avant = q;
        if (AExclure && EstPlaceAnnuelleEnDemiJourneeLibre(q)) d = DateDePlaceAnnuelle(++q);
        if (!jourValide(q)) q = PremierePlaceAnnuelleDeDate(d += 1);
        // A day of a cycle that is a public holiday, searched for open places outside free
        // half-days without asking for an open day, moves neither step: go on a place.
        if (q == avant) d = DateDePlaceAnnuelle(++q);
    }
    // A day step may pass the bound: nothing found answers the bound itself.
    return valide(q) ? q : borne;
}

int32_t TRequetesPlaces::PlaceAnnuellePrecedente(int32_t APlace, bool AExclure, bool AOuvre) {
    const int32_t borne =
        PremierePlaceAnnuelleDeDate(FAnnee.GetPremiereDate()) +
        int32_t(AExclure ? FGrille.GetPlaceDemiJourneeAbsence() : FGrille.GetPlacesParJourMoins1());
    const auto jourValide = [&](int32_t q) {
        return AOuvre ? EstPlaceAnnuelleOuvree(q) : EstPlaceAnnuelleDeCycle(q);
    };
    const auto valide = [&](int32_t q) {
        return AExclure ? EstPlaceAnnuelleOuvrable(q, true) : jourValide(q);
    };
    int32_t q = APlace - 1;
    TDateTime d = DateDePlaceAnnuelle(q);
    while (!(valide(q) || q < borne)) {
        const int32_t avant = q;
        if (AExclure && EstPlaceAnnuelleEnDemiJourneeLibre(q)) d = DateDePlaceAnnuelle(--q);
        // Lands on the last slot of the previous day, so that no later slot of that day is missed:
        // from 69 on a Sunday the tries are 59, then 49 on Friday, with 10 places a day.
        if (!jourValide(q)) q = PremierePlaceAnnuelleDeDate(d -= 1) + int32_t(PPJ()) - 1;
        if (q == avant) d = DateDePlaceAnnuelle(--q);
    }
    return q;
}

// PlaceAnnuelleSuivante starts at APlace + 1, so the place itself has to be tested here first. The
// other wrappers below do the same in their own direction.
int32_t TRequetesPlaces::PlaceAnnuelleDeCycleSuivante(int32_t APlace) {
    return EstPlaceAnnuelleDeCycle(APlace) ? APlace : PlaceAnnuelleSuivante(APlace, false, false);
}

int32_t TRequetesPlaces::PlaceAnnuelleOuvreeSuivante(int32_t APlace) {
    return EstPlaceAnnuelleOuvree(APlace) ? APlace : PlaceAnnuelleSuivante(APlace, false, true);
}

int32_t TRequetesPlaces::PlaceAnnuelleOuvrableSuivante(int32_t APlace, bool AExclure) {
    // Without AExclure this test is just EstPlaceAnnuelleOuvree, which is also what the search
    // checks when AOuvre is true, so both use the same rule.
    return EstPlaceAnnuelleOuvrable(APlace, AExclure)
               ? APlace
               : PlaceAnnuelleSuivante(APlace, AExclure, true);
}

int32_t TRequetesPlaces::PlaceAnnuelleDeCyclePrecedente(int32_t APlace) {
    return EstPlaceAnnuelleDeCycle(APlace) ? APlace : PlaceAnnuellePrecedente(APlace, false, false);
}

int32_t TRequetesPlaces::PlaceAnnuelleOuvreePrecedente(int32_t APlace) {
    return EstPlaceAnnuelleOuvree(APlace) ? APlace : PlaceAnnuellePrecedente(APlace, false, true);
}

int32_t TRequetesPlaces::PlaceAnnuelleOuvrablePrecedente(int32_t APlace, bool AExclure) {
    return EstPlaceAnnuelleOuvrable(APlace, AExclure)
               ? APlace
               : PlaceAnnuellePrecedente(APlace, AExclure, true);
}

// --- Times of day ---

int32_t TRequetesPlaces::PlaceDeHeure(TDateTime AHeure, bool &AHorsGrille) {
    // Set before the two early returns so that a time before the first slot or from the end of the
    // last one is reported, although a slot is still given.
    AHorsGrille = true;
    // Whole seconds of the time of day, as its text in the long time format reads back.
    const int64_t t = Millisecondes(AHeure) / 1000 * 1000;
    const int32_t ppj = int32_t(PPJ());
    if (t < Millisecondes(DebutPlace(0))) return 0;
    if (t >= Millisecondes(FinPlace(ppj - 1))) return ppj - 1;
    AHorsGrille = false;
    // A gap between two slots belongs to the earlier one: with slots 08:00-08:55 and 09:00-09:55,
    // 08:57 gives slot 0. For the last slot its own end decides. Slot 0 starts at or before t
    // here, and the last slot that does so always passes.
    for (int32_t k = 0; k < ppj; ++k)
        if (Millisecondes(DebutPlace(k)) <= t &&
            (t < Millisecondes(DebutPlace(k + 1)) || t < Millisecondes(FinPlace(k))))
            return k;
    return -1;
}

int32_t TRequetesPlaces::PlaceAnnuelleDeDateHeure(TDateTime ADateHeure) {
    bool hors = false;
    // The out-of-grid flag is dropped: a time before or after the day's slots silently gives the
    // first or last place of that date.
    return PremierePlaceAnnuelleDeDate(ADateHeure) + PlaceDeHeure(ADateHeure, hors);
}

int32_t TRequetesPlaces::PlaceAnnuelleDeDateHeureArrondie(TDateTime ADateHeure, bool AParDefaut,
                                                          bool &AHorsGrille) {
    AHorsGrille = false;
    const int32_t p = PremierePlaceAnnuelleDeDate(ADateHeure);
    // A date before the year start returns its negative place without any time check, and
    // AHorsGrille stays false.
    if (p < 0) return p;
    const TypeIntervalDateTime journee = HorairesDeLaJournee();
    const int64_t t = Millisecondes(ADateHeure);
    if (t < Millisecondes(journee.DateDebut) || t > Millisecondes(journee.DateFin)) {
        AHorsGrille = true;
        return p;
    }
    const double minutes = double(t - Millisecondes(DebutPlace(0))) / 60000.0;
    if (minutes < 1) return p;
    const double q = minutes / std::max<double>(FGrille.GetDureePlaceEnMinutes(), 1);
    // Slots are counted by duration here, not from the table. With 60-minute slots from 08:00,
    // 09:20 is 80 minutes in, or 1.33 slots: rounded down with AParDefaut it gives slot 1,
    // otherwise slot 2. An exact 09:00 gives 1 both ways, and the result never passes the day's
    // last slot.
    const int32_t k = AParDefaut ? int32_t(std::floor(q)) : std::max(int32_t(std::ceil(q)), 1);
    return p + std::min(k, int32_t(PPJ()) - 1);
}

TDateTime TRequetesPlaces::DateHeureDePlaceAnnuelle(int32_t APlace, bool AFin) {
    const uint32_t place = uint32_t(APlace) % PPJ();
    const QString libelle = AFin ? FLibellesHoraires.GetStrHoraireFinPlace(place)
                                 : FLibellesHoraires.GetStrHoraireDebutPlace(place);
    // For "08h30", h is 2, the left part gives 8 and the rest 30, so 510 minutes are added to the
    // date. Without an h, left(-1) returns the whole text, which is read as hours with 0 minutes.
    const qsizetype h = libelle.indexOf(u'h');
    const int32_t heures = libelle.left(h).toInt();
    const int32_t minutes = h < 0 ? 0 : libelle.mid(h + 1).toInt();
    return DateDePlaceAnnuelle(APlace) + (heures * 60 + minutes) / 1440.0;
}

TypeIntervalDateTime TRequetesPlaces::HorairesDeLaJournee() {
    const TDateTime debut = DebutPlace(0);
    const TDateTime fin = debut + FGrille.DureeDePlaces(PPJ());
    // The end is held at one millisecond before midnight: a day from 08:00 lasting 16 hours would
    // end at 1.0, which Millisecondes turns into 0, and PlaceAnnuelleDeDateHeureArrondie would
    // then find each time out of the grid.
    return {debut, std::min(fin, (MillisecondesParJour - 1) / MillisecondesParJour)};
}

TDateTime TRequetesPlaces::HeureDePlace(int32_t APlace, bool AFinDeJournee) {
    const int32_t ppj = int32_t(PPJ());
    // APlace equal to PPJ is accepted and gives the end of the day; anything above falls back to
    // its start.
    if (APlace == 0 || APlace > ppj) return DebutPlace(0);
    // With AFinDeJournee the last slot answers its end instead of its start: for ten one-hour
    // slots from 08:00, place 9 gives 18:00 rather than 17:00.
    const int32_t n = APlace + (AFinDeJournee && APlace == ppj - 1 ? 1 : 0);
    return DebutPlace(0) + FGrille.DureeDePlaces(n);
}

TDateTime TRequetesPlaces::DateHeureDePlaceAnnuelleCalculee(int32_t APlace, bool AFinDeJournee) {
    // The time comes from slot durations, whereas DateHeureDePlaceAnnuelle reads the slot's label,
    // so the two may differ when labels do not follow the durations.
    return DateDePlaceAnnuelle(APlace) +
           HeureDePlace(int32_t(uint32_t(APlace) % PPJ()), AFinDeJournee);
}

// Looks for the first place starting at 10:00 or later, on a sequence boundary if AAligner, then
// keeps n whole sequences after it. A day with fewer than n sequences gives 0.
void TRequetesPlaces::PlaceMiJourneeParDefaut(bool AAligner, int32_t &APlace) {
    const int32_t n = FGrille.SequencesDeDuree(0.25);
    const int32_t sequences = int32_t(FGrille.GetSequencesParJour());
    const int32_t parSequence = std::max<int32_t>(int32_t(FGrille.GetPlacesParSequence()), 1);
    APlace = 0;
    if (sequences < n) return;
    const int32_t ppj = int32_t(PPJ());
    int32_t k = 0;
    for (; k <= ppj; ++k) {
        const TDateTime debut = DebutPlace(k);
        // A start of exactly 0 is passed over and never chosen.
        if (debut == 0.0) continue;
        // The small margin keeps a 10:00 start, whose product by 24 may fall just under 10, from
        // being read as 9 hours.
        if (std::floor(debut * 24 + 1e-9) >= 10 && (!AAligner || k % parSequence == 0)) break;
    }
    // A place past the start of the last sequence, or none found, is replaced by one near the
    // middle. With 10 sequences of 2 places and n = 6, finding none gives 20 / 2 - 1 = 9, which
    // the next line brings down to (10 - 6) * 2 = 8.
    APlace = k > (sequences - 1) * parSequence ? sequences * parSequence / 2 - 1 : k;
    APlace = std::min(APlace, (sequences - n) * parSequence);
}

void TRequetesPlaces::PlacesCommunesDemiPension(int32_t &APremiere, int32_t &ADerniere) {
    APremiere = 0;
    ADerniere = int32_t(PPJ());
    bool premier = true;
    for (TServicesDP s = 0; s <= 3; ++s) {
        if (!FGrille.GetServiceDemiPensionActif(s)) continue;
        const int32_t debut = int32_t(FGrille.GetDebutServiceDemiPension(s));
        const int32_t fin = int32_t(FGrille.GetFinServiceDemiPension(s));
        // The first active service replaces the whole-day default and the others narrow it: 4-6
        // and 5-7 give 5-6. Services that do not overlap, such as 4-5 and 6-7, give a first place
        // above the last.
        APremiere = premier ? debut : std::max(APremiere, debut);
        ADerniere = premier ? fin : std::min(ADerniere, fin);
        premier = false;
    }
}

int32_t TRequetesPlaces::DecalerPlaceAnnuelleDansJour(int32_t APlace, int32_t ADecalage,
                                                      bool AAutoriserAvant) {
    const int32_t ppj = int32_t(PPJ());
    const int32_t place = int32_t(uint32_t(APlace) % PPJ());
    const int32_t debut = APlace - place;
    // With 10 places a day, place 27 moved by 5 stops at 30, and moved by -9 stops at 20, or at 19
    // with AAutoriserAvant.
    const int32_t decalee = ADecalage >= 0 ? std::min(place + ADecalage, ppj)
                                           : std::max(place + ADecalage, AAutoriserAvant ? -1 : 0);
    return debut + decalee;
}

bool TRequetesPlaces::PlacesAnnuellesCouvrentRepas(int32_t APlace1, int32_t APlace2,
                                                   TypeGenreRepasEleve ARepas, bool AEntierement) {
    if (APlace2 < APlace1) return false;
    int32_t place1 = 0, place2 = 0, w1 = 0, w2 = 0;
    // The ends are brought in to working days first, so the loops below can run over weeks and
    // days of the cycle. A span without any working day covers no meal.
    if (!BornesPlacesDePlacesAnnuelles(APlace1, APlace2, place1, place2, w1, w2)) return false;
    const int32_t ppj = int32_t(PPJ());
    const int32_t jour1 = place1 / ppj, slot1 = place1 % ppj;
    const int32_t jour2 = place2 / ppj, slot2 = place2 % ppj;
    const int32_t debutDP = int32_t(FGrille.GetDebutDemiPension());
    // GetFinDemiPension is exclusive, so the last half-board slot is one before it, but never
    // before the first: bounds 4 and 6 give slots 4 to 5.
    const int32_t finDP = std::max(debutDP, int32_t(FGrille.GetFinDemiPension()) - 1);
    bool horsGrille = false;
    const int32_t repas = PlaceDeHeure(
        FConfiguration.GetHeureLimitePriseEnCompteAbsenceDemiPension(ARepas), horsGrille);
    const int32_t dernierJour = int32_t(FGrille.GetJoursOuvresParCycleMoins1());
    for (int32_t w = w1; w <= w2; ++w)
        for (int32_t d = w == w1 ? jour1 : 0;
             d <= (w == w2 ? std::min(jour2, dernierJour) : dernierJour); ++d) {
            // Days skipped in that week and closed days serve no meal and cannot make the span
            // count.
            if (!FDatesCycles.JourDeSemaineUtilise(w, d) ||
                !FDatesCycles.EstJourOuvre(FDatesCycles.DateDuJourDeSemaine(d, w)))
                continue;
            // In a week strictly between the two ends each day is covered from first to last slot,
            // so one open day is enough for any meal.
            if (w > w1 && w < w2) return true;
            // Only the first and last days of the span are partial; a day between them runs over
            // all its slots.
            const int32_t a = w == w1 && d == jour1 ? slot1 : 0;
            const int32_t b = w == w2 && d == jour2 ? slot2 : ppj - 1;
            if (a > b) continue;
            if (ARepas == RepasMidi) {
                // With half-board slots 4 to 5, a span over slots 3 to 4 touches the midday meal
                // but does not cover it entirely.
                if (AEntierement ? a <= debutDP && finDP <= b : a <= finDP && debutDP <= b)
                    return true;
            } else if (b == ppj - 1 || (!horsGrille && repas < ppj - 1 && a <= repas && repas <= b))
                return true;
        }
    return false;
}
