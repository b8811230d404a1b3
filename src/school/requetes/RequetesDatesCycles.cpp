/*
 * Maps the dates of the school year to numbered weeks and day indices, and back. Actualiser
 * computes the table on first need through Calculer, which walks the calendar day by day, skips
 * closed and masked days and obeys dates tied to a given cycle day. The other queries read that
 * table, and for weeks outside it count open days with AvancerSemaine or ReculerSemaine. The
 * table, the open days and the set of weeks with skipped days are shared state that stays in use
 * until Invalider is called, so a change to the grid, the year, the holidays or the tied dates
 * must be followed by that call.
 */
#include "school/requetes/RequetesDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/EnsembleDateTime.h"

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(RequetesDatesCycles, RS_AucunJourOuvre, "Aucun jour ouvré dans la semaine")
TAV_RESSOURCE(RequetesDatesCycles, RS_DateChoisieEstFerie, "Le %s est un jour férié.")
TAV_RESSOURCE(RequetesDatesCycles, RS_DateChoisieNEstPasOuvre, "Le %s n'est pas un jour ouvré.")
TAV_RESSOURCE(RequetesDatesCycles, RS_DateChoisieNEstPasUnJourComprisDansLAnnee,
              "Le %s est en dehors de l'année scolaire.")

namespace {

constexpr int32_t DernierCycle = TypeDatesParCycle::DernierCycle;
// Index of the last day the table holds, its first date being index 0.
constexpr int32_t DernierJourTable = NombreJoursCorrespondance - 1;

TDateTime Jour(TDateTime ADate) { return std::trunc(ADate); }

// Weeks are numbered from 1, so slot 0 of the arrays by week is not a valid week.
bool EstSemaineDeTable(int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= DernierCycle; }

} // namespace

bool TRequetesDatesCycles::TJoursOuvres::EstOuvre(TDateTime ADate) const {
    // The set of working days is indexed from the first day of the week, not from the calendar's
    // own numbering. If the week starts on day 2, a date on day 1 gives -1, hence position 6.
    int32_t position = TMethodesCalendrier::JourDeLaSemaine(ADate) - PremierJour;
    if (position < 0) position += 7;
    // The binary search needs Masquees sorted and made of whole days, as DatesFeriesMasquees
    // delivers it; a date with a time in it would not match a masked one.
    return Jours.Contient(TypeJourSemaine(position)) &&
           !std::binary_search(Masquees.begin(), Masquees.end(), ADate);
}

TRequetesDatesCycles::TRequetesDatesCycles(TXiJourDeCycle &AJoursDeCycle,
                                           TXiDateDeJourCycle &ADatesDeJoursCycle,
                                           TXiJourFerie &AJoursFeries, TParametresGrille &AGrille,
                                           TParametresAnnee &AAnnee)
    : FJoursDeCycle(AJoursDeCycle), FDatesDeJoursCycle(ADatesDeJoursCycle),
      FJoursFeries(AJoursFeries), FGrille(AGrille), FAnnee(AAnnee) {}

bool TRequetesDatesCycles::Invalider() {
    // The former state is returned, so a caller can tell whether a computed table was dropped. The
    // caches by slot depend on the same weeks and go with it.
    const bool valide = FValide;
    FValide = false;
    FSemainesFermeesParPlace.clear();
    FSemainesExamineesParPlace.clear();
    return valide;
}

void TRequetesDatesCycles::Actualiser() {
    if (FValide) return;
    // Set first: a question asked while the table is computed reads it as it stands
    // rather than starting a second computation.
    FValide = true;
    try {
        // The open days are stored before the walk because the methods that count outside the
        // table use the same FJours later.
        FJours = LireJoursOuvres(DatesMasquees());
        Calculer(FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(), FCorrespondance, {}, FJours);
        FSemainesAJoursSautes.Vider();
        if (EstEnCycle()) {
            // Tied dates can make the count jump, which leaves days of a week without a date. Such
            // weeks are noted here so that counting methods look at their real dates instead of
            // assuming a full week of j days.
            const int32_t j = JoursParCycle();
            for (const auto &[date, jour] :
                 DatesImposees(FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(), j)) {
                const int32_t w = SemaineEtJourDeDate(date).Cycle;
                if (!EstSemaineDeTable(w)) continue;
                FSemainesAJoursSautes.AjouterCycle(uint32_t(w));
                // The jump may have cut the preceding week short. Its last day, index j - 1, then
                // has no date, and that week is noted as well.
                if (w >= 2 && FCorrespondance.DateParCycleEtIndice[w - 1].value(j - 1) == 0.0)
                    FSemainesAJoursSautes.AjouterCycle(uint32_t(w - 1));
            }
        }
    } catch (...) {
        // Without this a failed computation would pass for a valid table, and later questions
        // would read half-filled data.
        FValide = false;
        throw;
    }
}

int32_t TRequetesDatesCycles::JoursParCycle() { return int32_t(FGrille.GetJoursOuvresParCycle()); }

TRequetesDatesCycles::TJoursOuvres
TRequetesDatesCycles::LireJoursOuvres(QList<TDateTime> AMasquees) {
    TJoursOuvres r;
    const uint32_t premier = FGrille.GetPremierJourSemaine();
    // A first day numbered above 7 is brought back by 7, so 8 becomes 1, in line with the weekday
    // numbers EstOuvre subtracts it from.
    r.PremierJour = int32_t(premier > 7 ? premier - 7 : premier);
    r.Jours = FGrille.GetSetOfJoursOuvres();
    for (int32_t j = 0; j <= 6; ++j) r.ParSemaine += r.Jours.Contient(TypeJourSemaine(j)) ? 1 : 0;
    r.Masquees = std::move(AMasquees);
    return r;
}

std::vector<std::pair<TDateTime, int32_t>>
TRequetesDatesCycles::DatesImposees(TDateTime ADebut, TDateTime AFin, int32_t AJoursParCycle) {
    std::vector<std::pair<TDateTime, int32_t>> r;
    for (const TDateTime date : FDatesDeJoursCycle.DatesEntre(ADebut, AFin)) {
        const int32_t jour =
            FJoursDeCycle.IndiceDeNumero(FDatesDeJoursCycle.JourDeCycleDeDate(date));
        // A day the week never reaches would make the catch-up endless: such a date is
        // taken as not tied.
        if (jour >= 0 && jour < AJoursParCycle) r.emplace_back(Jour(date), jour);
    }
    // Calculer goes through this list once, in step with the calendar, and relies on ascending
    // dates.
    std::sort(r.begin(), r.end());
    return r;
}

void TRequetesDatesCycles::CalculerCorrespondance(TDateTime APremiereDate, TDateTime ADerniereDate,
                                                  TypeCorrespondanceDatesCycles &ACorrespondance,
                                                  TypeOptionsCorrespondanceDatesCycles AOptions) {
    // Fills the caller's table with open days read afresh; neither FCorrespondance nor FJours is
    // touched.
    Calculer(APremiereDate, ADerniereDate, ACorrespondance, AOptions,
             LireJoursOuvres(DatesMasquees()));
}

// Walks the calendar from the first date and gives open days the next index, starting a new week
// after index j - 1. With j = 5 and Monday to Friday open, the first five open days are (1, 0) to
// (1, 4) and the following Monday is (2, 0). Closed days take the current week with index -1. The
// bounds of weeks are contiguous, so closed days after a week's last open day belong to that week.
void TRequetesDatesCycles::Calculer(TDateTime APremiereDate, TDateTime ADerniereDate,
                                    TypeCorrespondanceDatesCycles &C,
                                    TypeOptionsCorrespondanceDatesCycles AOptions,
                                    const TJoursOuvres &AJours) {
    const TDateTime f = Jour(APremiereDate);
    const TDateTime l = Jour(ADerniereDate);
    const int32_t j = JoursParCycle();
    const bool ouvres = AJours.ParSemaine > 0 && j >= 1;
    // Weeks of the cycle match calendar weeks when nothing is masked and j is a multiple of the
    // working days per week, such as 5 or 10 for 5.
    const bool aligne = ouvres && AJours.Masquees.isEmpty() && j % AJours.ParSemaine == 0;
    C.PremiereDate = f;
    if (aligne) {
        int32_t ecart = TMethodesCalendrier::JourDeLaSemaine(f) - AJours.PremierJour;
        // The table then starts on the week's first day, on or before the year's first date. If
        // weeks start on day 1 and the year on day 4, it begins 3 days earlier. In the other cases
        // it begins on the year's first date itself.
        if (ecart < 0) ecart += 7;
        C.PremiereDate = f - ecart;
    }
    C.DerniereDate = l;
    C.CycleEtIndiceParDate.fill(TypeCycleEtIndice::Create(1, -1));
    for (int32_t c = 1; c <= DernierCycle; ++c) {
        C.DateParCycleEtIndice[c] = QList<TDateTime>(std::max(j, 0), 0.0);
        C.BornesCycles[c].Vider();
    }
    // Set by hand because marquer ignores week 1: that week starts at the table's first date even
    // when the date is closed.
    C.BornesCycles[1].DateDebut = C.PremiereDate;
    C.NombreCycles = 0;
    // Without a working day the walk would never end: the table keeps no dated day.
    if (!ouvres) return;

    std::vector<std::pair<TDateTime, int32_t>> imposees;
    if (EstEnCycle() && !AOptions.Contient(ocdcSansDatesDeJoursCycle))
        imposees = DatesImposees(f, l, j);
    auto imposee = imposees.cbegin();

    // These values make the first open day come out as week 1, day 0 after a single call to
    // avancer.
    int32_t w = 0, d = -1;
    bool derniereVue = false;
    const auto marquer = [&](TDateTime x) {
        if (w < 2) return;
        if (w <= DernierCycle) C.BornesCycles[w].DateDebut = x;
        // Starting a week closes the preceding one on the day before. The test is made separately
        // for each, so that the last week of the table still gets its end when the walk enters the
        // week after it.
        if (w - 1 <= DernierCycle) C.BornesCycles[w - 1].DateFin = x - 1;
    };
    const auto avancer = [&] {
        // The week number moves on when the index wraps to 0. This needs j of at least 1, which
        // the return above ensures.
        d = (d + 1) % j;
        if (d == 0) ++w;
    };
    TDateTime x = C.PremiereDate;
    for (int32_t k = 0;; ++k, x += 1) {
        if (!AJours.EstOuvre(x)) {
            // Closed days met before the first open one have w at 0 and are attached to week 1.
            if (k <= DernierJourTable) C.CycleEtIndiceParDate[k] = {std::max(1, w), -1};
        } else {
            // A week begins at x whenever this day moves the count to a new week, whether
            // by its own step or by the catch-up to a tied day: a tied day above 0 on what
            // would have been day 0 starts its week too.
            const int32_t semaine = w;
            // The day's own step comes first, then the catch-up for a tied date. Tied dates that
            // fell on closed days are passed over, since the walk has moved beyond them.
            avancer();
            while (imposee != imposees.cend() && imposee->first < x) ++imposee;
            if (imposee != imposees.cend() && imposee->first == x) {
                // Days jumped over stay in the table with date 0.0. With j = 5, a date that would
                // be day 1 but is tied to day 3 leaves days 1 and 2 empty. The loop ends because
                // DatesImposees keeps indices below j, and own step and catch-up together cross
                // into a new week at most once.
                while (d != imposee->second) {
                    if (w <= DernierCycle) C.DateParCycleEtIndice[w][d] = 0.0;
                    avancer();
                }
            }
            if (k <= DernierJourTable) C.CycleEtIndiceParDate[k] = {w, d};
            if (w <= DernierCycle) C.DateParCycleEtIndice[w][d] = x;
            if (w != semaine) marquer(x);
        }
        if (x == l) {
            derniereVue = true;
            C.NombreCycles = std::clamp(w, 1, DernierCycle);
        }
        // The walk continues past the year's last date until both the weeks and the days of the
        // table are full. Leaving sooner would lose either the end of the last week or the entries
        // by date.
        if (w > DernierCycle && k + 1 >= NombreJoursCorrespondance) break;
    }
    // A last date the walk never met still names a week of the table, so that
    // DateFinAnnee reads one.
    if (!derniereVue) C.NombreCycles = l < C.PremiereDate ? 1 : DernierCycle;
}

int32_t TRequetesDatesCycles::NombreSemaines() {
    Actualiser();
    return FCorrespondance.NombreCycles;
}

TDateTime TRequetesDatesCycles::DateDebutAnnee() {
    Actualiser();
    // This is the table's first date, which can precede DebutAnnee when the table is aligned on
    // calendar weeks.
    return FCorrespondance.BornesCycles[1].DateDebut;
}

TDateTime TRequetesDatesCycles::DateFinAnnee() {
    Actualiser();
    const int32_t n = FCorrespondance.NombreCycles;
    // End of the week holding the year's last date, so it may lie after FinAnnee. Without a
    // working day the number of weeks is 0 and the answer is 0.0.
    return EstSemaineDeTable(n) ? FCorrespondance.BornesCycles[n].DateFin : 0.0;
}

// DebutAnnee and FinAnnee are the year's set dates without time, whereas DateDebutAnnee and
// DateFinAnnee are the bounds of whole weeks in the table.
TDateTime TRequetesDatesCycles::DebutAnnee() { return Jour(FAnnee.GetPremiereDate()); }

TDateTime TRequetesDatesCycles::FinAnnee() { return Jour(FAnnee.GetDerniereDate()); }

// --- Weeks of a date ---

TypeCycleEtIndice TRequetesDatesCycles::SemaineEtJourDeDate(TDateTime ADate) {
    Actualiser();
    // The offset from the first date of week 1 is the index in the table by date. Outside it both
    // fields are -1; a closed day inside it has a real week and index -1.
    const double k = Jour(ADate) - FCorrespondance.BornesCycles[1].DateDebut;
    if (k < 0 || k > DernierJourTable) return TypeCycleEtIndice::Create(-1, -1);
    return FCorrespondance.CycleEtIndiceParDate[size_t(k)];
}

bool TRequetesDatesCycles::SemaineDeDate(TDateTime ADate, uint8_t AMode, int32_t &ASemaine,
                                         int32_t &AJour) {
    ASemaine = -1;
    AJour = -1;
    // AMode sets what happens on a closed day: 0 looks forward, 1 looks backward, another value
    // takes the date as it is. A Saturday after a normal week thus gives Monday in mode 0 and
    // Friday in mode 1.
    const TDateTime s = DateDebutAnnee();
    const TDateTime e = DateFinAnnee();
    TDateTime x = Jour(ADate);
    const auto lire = [&] {
        const TypeCycleEtIndice r = SemaineEtJourDeDate(x);
        ASemaine = r.Cycle;
        AJour = r.Indice;
        return r.Indice != -1;
    };
    switch (AMode) {
    case 0:
        // A date beyond the end the search moves towards fails at once, while one beyond the
        // opposite end is first brought to the table's bound.
        if (x > e) return false;
        x = std::max(x, s);
        while (!lire() && x < e) x += 1;
        break;
    case 1:
        if (x < s) return false;
        x = std::min(x, e);
        while (!lire() && x > s) x -= 1;
        break;
    default:
        if (x < s || x > e) return false;
        lire();
    }
    // False can come with a week filled in: a closed day read in the exact mode leaves ASemaine
    // set and AJour at -1.
    return AJour != -1;
}

int32_t TRequetesDatesCycles::JourDeCycleDeDate(TDateTime ADate) {
    int32_t semaine = 0, jour = 0;
    // Takes the nearest cycle day on or before the date. The 0 returned when there is none cannot
    // be told from a real day 0.
    return SemaineDeDate(ADate, 1, semaine, jour) ? jour : 0;
}

bool TRequetesDatesCycles::SemaineEtJourEtendus(TDateTime ADate, TypeCycleEtIndice &AResultat) {
    // The table answers for cycle days within its weeks. Beyond them the week is numbered by
    // extension, and the index is obtained by counting open days from the week's first date.
    if (SemaineDeDate(ADate, 2, AResultat.Cycle, AResultat.Indice)) return true;
    const TDateTime x = Jour(ADate);
    AResultat.Cycle = NumeroSemaineDeDate(x);
    AResultat.Indice = -1;
    if (!FJours.EstOuvre(x)) return false;
    // The week's first date is day 0 whether it works or not.
    int32_t jour = 0;
    for (TDateTime d = PremierJourSemaine(AResultat.Cycle) + 1; d <= x; d += 1)
        if (FJours.EstOuvre(d)) ++jour;
    AResultat.Indice = jour;
    return true;
}

TDateTime TRequetesDatesCycles::AvancerSemaine(TDateTime ADate) {
    // Moves by as many open days as a cycle has, which leads from one week's first open day to the
    // next one's. ADate must be a whole day, and callers run VerifierJoursOuvres beforehand: with
    // no working weekday the inner loop would not end.
    Actualiser();
    for (int32_t n = JoursParCycle(); n > 0; --n) {
        ADate += 1;
        while (!FJours.EstOuvre(ADate)) ADate += 1;
    }
    return ADate;
}

TDateTime TRequetesDatesCycles::ReculerSemaine(TDateTime ADate) {
    // Mirror of AvancerSemaine, under the same conditions.
    Actualiser();
    for (int32_t n = JoursParCycle(); n > 0; --n) {
        ADate -= 1;
        while (!FJours.EstOuvre(ADate)) ADate -= 1;
    }
    return ADate;
}

int32_t TRequetesDatesCycles::NumeroSemaineDans(const TypeCorrespondanceDatesCycles &C,
                                                TDateTime ADate) {
    const TDateTime x = Jour(ADate);
    const TDateTime s = C.BornesCycles[1].DateDebut;
    // Closed days have a week too, so a date within the table is read directly.
    if (x >= s && x <= s + DernierJourTable) return C.CycleEtIndiceParDate[size_t(x - s)].Cycle;
    VerifierJoursOuvres();
    if (x < s) {
        // Going back from the table's start, the week before 1 is 0, then -1 and so on. Counting
        // stops at the first week start on or before the date.
        TDateTime curseur = s;
        int32_t semaine = C.CycleEtIndiceParDate[0].Cycle;
        do {
            --semaine;
            curseur = ReculerSemaine(curseur);
        } while (curseur > x);
        return semaine;
    }
    int32_t semaine = C.CycleEtIndiceParDate[DernierJourTable].Cycle;
    // The table may stop in the middle of a week. The walk back finds the last day of the
    // preceding week, so that p + 1 is the start of the last one and whole weeks can be added from
    // there.
    int32_t p = DernierJourTable - 1;
    while (p >= 0 && C.CycleEtIndiceParDate[size_t(p)].Cycle != semaine - 1) --p;
    TDateTime curseur = C.PremiereDate + p + 1;
    do {
        curseur = AvancerSemaine(curseur);
        // A week is counted when its start is reached, so a date equal to that start belongs to
        // the new week.
        if (x >= curseur) ++semaine;
    } while (curseur < x);
    return semaine;
}

int32_t TRequetesDatesCycles::NumeroSemaineDeDate(TDateTime ADate) {
    Actualiser();
    return NumeroSemaineDans(FCorrespondance, ADate);
}

int32_t TRequetesDatesCycles::NumeroSemaineDepuis(TDateTime ADate, TDateTime APremiereDate) {
    // Needed although another table is built: it fills FJours, which both Calculer and the
    // counting outside the table use. The shared table is left as it is.
    Actualiser();
    TypeCorrespondanceDatesCycles c;
    Calculer(APremiereDate, Jour(APremiereDate) + DernierJourTable, c, {}, FJours);
    return NumeroSemaineDans(c, ADate);
}

int32_t TRequetesDatesCycles::SemaineDeDateDansAnnee(TDateTime ADate, bool &ADansAnnee) {
    const TDateTime debut = DebutAnnee(), fin = FinAnnee();
    const TDateTime x = Jour(ADate);
    ADansAnnee = debut <= x && x <= fin;
    // A date outside the year takes the week of the nearest bound; ADansAnnee is how the caller
    // learns of it.
    return SemaineEtJourDeDate(std::max(debut, std::min(x, fin))).Cycle;
}

int32_t TRequetesDatesCycles::SemaineDeLaDate(TDateTime ADate) {
    return NumeroSemaineDeDate(ADate);
}

int32_t TRequetesDatesCycles::SemaineDuJour() {
    bool dansAnnee = false;
    return SemaineDeDateDansAnnee(Maintenant(), dansAnnee);
}

int32_t TRequetesDatesCycles::SemaineCalendaireDeDate(TDateTime ADate, bool &ADansAnnee) {
    const TDateTime debut = DebutAnnee(), fin = FinAnnee();
    const TDateTime x = Jour(ADate);
    ADansAnnee = debut <= x && x <= fin;
    // Unlike the other week queries, this one numbers calendar weeks from the table's first date
    // and ignores the length of the cycle. Dates before the year give 1, later ones the week of
    // its last date.
    if (x < debut) return 1;
    return TMethodesCalendrier::NumeroSemaine(std::min(x, fin), DateDebutAnnee());
}

// --- Dates of a week ---

TDateTime TRequetesDatesCycles::PremierJourSemaine(int32_t ASemaine) {
    Actualiser();
    if (EstSemaineDeTable(ASemaine)) return FCorrespondance.BornesCycles[ASemaine].DateDebut;
    VerifierJoursOuvres();
    if (ASemaine <= 0) {
        TDateTime d = FCorrespondance.PremiereDate;
        // Week 0 is one step before the table and week -2 is three, hence 1 - ASemaine. The 64-bit
        // type keeps that subtraction from overflowing for very low numbers.
        for (int64_t n = 1 - int64_t(ASemaine); n > 0; --n) d = ReculerSemaine(d);
        return d;
    }
    TDateTime d = FCorrespondance.BornesCycles[DernierCycle].DateDebut;
    for (int64_t n = int64_t(ASemaine) - DernierCycle; n > 0; --n) d = AvancerSemaine(d);
    return d;
}

TDateTime TRequetesDatesCycles::DernierJourSemaine(int32_t ASemaine) {
    Actualiser();
    if (EstSemaineDeTable(ASemaine)) return FCorrespondance.BornesCycles[ASemaine].DateFin;
    // Outside the table no end is stored, so it is the day before the next week starts. For week 0
    // this gives the day before week 1.
    return PremierJourSemaine(ASemaine + 1) - 1;
}

int32_t TRequetesDatesCycles::SemaineDesBornes(TDateTime ADate) {
    Actualiser();
    const TDateTime x = Jour(ADate);
    const auto &b = FCorrespondance.BornesCycles;
    if (x < b[1].DateDebut || x > b[DernierCycle].DateFin) return 0;
    // The weeks follow each other without gap: the last one starting on or before x.
    int32_t bas = 1, haut = DernierCycle;
    while (bas < haut) {
        // The middle is rounded up. With bas 4 and haut 5 it is 5; rounded down it would be 4, and
        // bas = milieu would repeat without progress.
        const int32_t milieu = (bas + haut + 1) / 2;
        if (b[milieu].DateDebut <= x)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    return bas;
}

TDateTime TRequetesDatesCycles::PremierJourDeSemaineDeDate(TDateTime ADate) {
    // Week 0 means the date is outside the table, and the bounds are then counted from its nearest
    // edge.
    if (const int32_t w = SemaineDesBornes(ADate)) return FCorrespondance.BornesCycles[w].DateDebut;
    return BornesSemaineHorsTable(ADate).DateDebut;
}

TDateTime TRequetesDatesCycles::DernierJourDeSemaineDeDate(TDateTime ADate) {
    if (const int32_t w = SemaineDesBornes(ADate)) return FCorrespondance.BornesCycles[w].DateFin;
    return BornesSemaineHorsTable(ADate).DateFin;
}

TypeBornesCycle TRequetesDatesCycles::BornesSemaineHorsTable(TDateTime ADate) {
    VerifierJoursOuvres();
    const TDateTime x = Jour(ADate);
    TypeBornesCycle r;
    // The weeks before the table are counted back from its first date, which need not be a
    // working day: stepping forward again from a week's start would not land on the next
    // one's, so each week ends where the start met before it begins.
    if (x < FCorrespondance.BornesCycles[1].DateDebut) {
        TDateTime suivant = FCorrespondance.BornesCycles[1].DateDebut;
        TDateTime curseur = ReculerSemaine(suivant);
        while (curseur > x) {
            suivant = curseur;
            curseur = ReculerSemaine(curseur);
        }
        r.DateDebut = curseur;
        r.DateFin = suivant - 1;
        return r;
    }
    // After the table two successive week starts are kept, until the date lies before the second
    // one; the week ends the day before it.
    TDateTime curseur = FCorrespondance.BornesCycles[DernierCycle].DateDebut;
    TDateTime suivant = AvancerSemaine(curseur);
    while (suivant <= x) {
        curseur = suivant;
        suivant = AvancerSemaine(suivant);
    }
    r.DateDebut = curseur;
    r.DateFin = suivant - 1;
    return r;
}

TDateTime TRequetesDatesCycles::DateDuJourDeSemaine(int32_t AJour, int32_t ASemaine) {
    // Out of range arguments are brought to a bound: a week below 1 gives the table's first date,
    // one above it the end of its last week, and a day outside the cycle the week's first or last
    // date.
    if (ASemaine < 1) return DateDebutAnnee();
    if (ASemaine > DernierCycle) return DernierJourSemaine(DernierCycle);
    Actualiser();
    const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
    if (AJour < 0) return PremierJourSemaine(ASemaine);
    if (AJour >= dates.size()) return DernierJourSemaine(ASemaine);
    // 0.0 for a day that a tied date made the count skip; callers that need a real date use
    // DateDuJourDeSemaineOuVoisin.
    return dates[AJour];
}

TDateTime TRequetesDatesCycles::DateDuJourDeSemaineOuVoisin(int32_t AJour, int32_t ASemaine) {
    const TDateTime r = DateDuJourDeSemaine(AJour, ASemaine);
    if (r != 0.0 || !EstSemaineDeTable(ASemaine)) return r;
    const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
    const auto premier =
        std::find_if(dates.begin(), dates.end(), [](TDateTime d) { return d != 0.0; });
    // A missing day before the week's first dated one gives that first date; a missing day after
    // it gives the week's last dated one. If only days 2 and 3 are dated, day 1 leads to day 2 and
    // day 4 to day 3.
    return premier != dates.end() && AJour >= premier - dates.begin()
               ? DernierJourOuvreDeSemaine(ASemaine)
               : PremierJourOuvreDeSemaine(ASemaine);
}

TDateTime TRequetesDatesCycles::DateDuJourDeCycle(int32_t ASemaine, int32_t AJour) {
    VerifierJoursOuvres();
    if (EstSemaineDeTable(ASemaine)) return DateDuJourDeSemaine(AJour, ASemaine);
    // Outside the table the first date counts as day 0, and AJour open days are added to it.
    TDateTime d = PremierJourSemaine(ASemaine);
    for (int32_t n = AJour; n > 0; --n) {
        d += 1;
        while (!FJours.EstOuvre(d)) d += 1;
    }
    return d;
}

TDateTime TRequetesDatesCycles::PremierJourOuvreDeSemaine(int32_t ASemaine) {
    Actualiser();
    if (!EstSemaineDeTable(ASemaine)) return PremierJourSemaine(ASemaine);
    const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
    // Skipped days hold 0.0 and are passed over. A week without a dated day gives 0.0.
    for (const TDateTime d : dates)
        if (d != 0.0) return d;
    return dates.isEmpty() ? 0.0 : dates.last();
}

TDateTime TRequetesDatesCycles::DernierJourOuvreDeSemaine(int32_t ASemaine) {
    Actualiser();
    if (EstSemaineDeTable(ASemaine)) {
        const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
        for (auto d = dates.crbegin(); d != dates.crend(); ++d)
            if (*d != 0.0) return *d;
        return 0.0;
    }
    // Outside the table the week's last date may be closed, so the search goes back to an open
    // one. DernierJourSemaine has already thrown if no weekday works.
    TDateTime d = DernierJourSemaine(ASemaine);
    while (!FJours.EstOuvre(d)) d -= 1;
    return d;
}

bool TRequetesDatesCycles::JourDeSemaineUtilise(int32_t ASemaine, int32_t AJour) {
    Actualiser();
    if (!EstSemaineDeTable(ASemaine)) return false;
    const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
    return AJour >= 0 && AJour < dates.size() && dates[AJour] != 0.0;
}

TIntegerDynArray TRequetesDatesCycles::JoursUtilisesDeSemaine(int32_t ASemaine) {
    TIntegerDynArray r;
    for (int32_t jour = 0; jour < JoursParCycle(); ++jour)
        if (JourDeSemaineUtilise(ASemaine, jour)) r.append(jour);
    return r;
}

// --- Grid modes and masked dates ---

bool TRequetesDatesCycles::EstEnCycle() {
    // Tied dates are taken into account in these two modes; the second one also masks long
    // holidays.
    const TypeModeGrillesTav mode = FGrille.GetGrillesTavEnCycle();
    return mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries;
}

bool TRequetesDatesCycles::EstCalqueSurSemaines() {
    // True when cycle weeks and calendar weeks advance together: nothing masked, no tied date
    // within the year, and a cycle as long as the working week.
    if (!DatesMasquees().isEmpty()) return false;
    if (EstEnCycle() && FDatesDeJoursCycle.DatesEntre(DebutAnnee(), FinAnnee()).Count() > 0)
        return false;
    return JoursParCycle() == int32_t(FGrille.GetNombreJoursOuvresParSemaine());
}

QList<TDateTime> TRequetesDatesCycles::DatesMasquees() {
    return FGrille.GetGrillesTavEnCycle() == TMG_CycleSansFeries ? DatesFeriesMasquees()
                                                                 : QList<TDateTime>();
}

QList<TDateTime> TRequetesDatesCycles::DatesFeriesMasquees() {
    QList<TDateTime> r;
    if (FGrille.GetGrillesTavEnCycle() != TMG_CycleSansFeries) return r;
    const int32_t seuil = FGrille.GetSeuilFeriesAMasquer();
    for (const TypeIntervalDateTime &p :
         FJoursFeries.PeriodesDeJoursFeries(FJoursFeries.TousLesNumeros())) {
        const TDateTime debut = Jour(p.DateDebut), fin = Jour(p.DateFin);
        // A holiday period is masked as a whole or not at all, according to the working days it
        // contains. With a threshold of 3, a period of 5 working days disappears from the cycle,
        // weekends included, while a single day off keeps its place.
        if (int64_t(FGrille.NombreJoursOuvresEntre(debut, fin)) < seuil) continue;
        for (TDateTime d = debut; d <= fin; d += 1) r.append(d);
    }
    // Periods may overlap and come in another order, whereas EstOuvre searches this list by
    // halves.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

TIntegerDynArray TRequetesDatesCycles::SemainesAJoursSautes() {
    Actualiser();
    return FSemainesAJoursSautes.ToDynArray();
}

TypeDomaine TRequetesDatesCycles::CyclesIrreguliers(TDateTime ADebut, TDateTime AFin) {
    TypeDomaine r;
    const TypeEnsembleDateTime dates = FDatesDeJoursCycle.DatesEntre(ADebut, AFin);
    if (dates.Count() == 0) return r;
    Actualiser();
    TypeCorrespondanceDatesCycles c;
    // The weeks are numbered from ADebut and not from the year's start, so a table is built for
    // this call. It uses the shared open days, which is why Actualiser comes first.
    Calculer(ADebut, Jour(ADebut) + DernierJourTable, c, {}, FJours);
    const auto semaine = [&](TDateTime d) {
        // Dates before ADebut fall on 0, a number removed at the end, and those past the last week
        // fall on that week.
        return std::clamp(NumeroSemaineDans(c, d), 0, DernierCycle);
    };
    const int32_t j = JoursParCycle();
    for (const TDateTime d : dates) {
        const int32_t w = semaine(d);
        r.AjouterCycle(uint32_t(w));
        // A week ended early by the tied date has lost days as well.
        if (w >= 2 && c.DateParCycleEtIndice[w - 1].value(j - 1) == 0.0)
            r.AjouterCycle(uint32_t(w - 1));
    }
    // When neither bound is one of the year's own, all the weeks of the interval are added, tied
    // dates or not.
    if (Jour(ADebut) != DebutAnnee() && Jour(AFin) != FinAnnee())
        r.AjouterIntervalle(uint32_t(std::max(semaine(ADebut), 1)), uint32_t(semaine(AFin)));
    r.EnleverCycle(0);
    return r;
}

void TRequetesDatesCycles::VerifierJoursOuvres() {
    // Guards the methods that step from one open day to the next, whose loops would not end
    // without a working weekday. The grid is read directly, so the table need not be computed.
    if (FGrille.GetSetOfJoursOuvres().EstVide())
        throw Exception(ChargerChaineRessourceTraduite(RequetesDatesCycles_RS_AucunJourOuvre));
}

// --- Working days ---

bool TRequetesDatesCycles::EstJourDeCycle(TDateTime ADate) {
    const TDateTime x = Jour(ADate);
    int32_t semaine = 0, jour = 0;
    // The year's own dates are tested as well because the table's weeks can extend beyond them on
    // both sides.
    return DebutAnnee() <= x && x <= FinAnnee() && SemaineDeDate(x, 2, semaine, jour);
}

bool TRequetesDatesCycles::EstJourOuvre(TDateTime ADate) {
    // A holiday that is not masked keeps its index in the cycle, so it is a cycle day without
    // being an open one.
    return EstJourDeCycle(ADate) && !FJoursFeries.EstFerie(Jour(ADate));
}

bool TRequetesDatesCycles::EstDemiJourneeDeCycle(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    const TDateTime x = Jour(ADate);
    int32_t semaine = 0, jour = 0;
    // The order matters: SemaineDeDate supplies the day index that the half-day test then uses.
    return DebutAnnee() <= x && x <= FinAnnee() && SemaineDeDate(x, 2, semaine, jour) &&
           !FJoursDeCycle.EstDemiJourneeLibre(ADemiJournee, jour);
}

bool TRequetesDatesCycles::EstDemiJourneeOuvree(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    return EstDemiJourneeDeCycle(ADate, ADemiJournee) && !FJoursFeries.EstFerie(Jour(ADate));
}

int32_t TRequetesDatesCycles::JoursDatesDeSemaine(int32_t ASemaine, int32_t ADe, int32_t AA) {
    // Reads the table without refreshing it, so the caller must already have gone through
    // Actualiser.
    if (!EstSemaineDeTable(ASemaine)) return 0;
    const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[ASemaine];
    int32_t r = 0;
    for (int32_t k = std::max(ADe, 0); k <= AA && k < dates.size(); ++k)
        if (dates[k] != 0.0) ++r;
    return r;
}

int32_t TRequetesDatesCycles::NombreJoursDeCycleEntreDates(TDateTime ADate1, TDateTime ADate2) {
    TDateTime d1 = std::max(Jour(ADate1), DateDebutAnnee());
    TDateTime d2 = std::min(Jour(ADate2), DateFinAnnee());
    if (d1 > d2) return 0;
    // Both ends are moved inward to cycle days; if they meet without finding one, the count is 0.
    TypeCycleEtIndice r1 = SemaineEtJourDeDate(d1);
    while (r1.Indice == -1 && d2 > d1) r1 = SemaineEtJourDeDate(d1 += 1);
    if (r1.Indice == -1) return 0;
    TypeCycleEtIndice r2 = SemaineEtJourDeDate(d2);
    while (r2.Indice == -1 && d2 > d1) r2 = SemaineEtJourDeDate(d2 -= 1);
    if (r2.Indice == -1) return 0;
    const int32_t w1 = r1.Cycle, w2 = r2.Cycle;
    if (w1 == w2) return JoursDatesDeSemaine(w1, r1.Indice, r2.Indice);
    const int32_t j = JoursParCycle();
    const TypeDomaine &sautes = FSemainesAJoursSautes;
    // The first week counts from its day to the end, the last one up to its day, and those between
    // in full. With 5 days, week 2 day 3 to week 4 day 1 gives 2 + 2 + 5 = 9. Weeks with skipped
    // days are counted from their dates instead.
    int32_t r =
        sautes.Contient(uint32_t(w1)) ? JoursDatesDeSemaine(w1, r1.Indice, j - 1) : j - r1.Indice;
    r += sautes.Contient(uint32_t(w2)) ? JoursDatesDeSemaine(w2, 0, r2.Indice) : r2.Indice + 1;
    for (int32_t c = w1 + 1; c < w2; ++c)
        r += sautes.Contient(uint32_t(c)) ? JoursDatesDeSemaine(c, 0, j - 1) : j;
    return r;
}

int32_t TRequetesDatesCycles::NombreJoursOuvresEntreDates(TDateTime ADate1, TDateTime ADate2) {
    // The dates may come in either order and may lie outside the year. Holidays are not consulted,
    // so one that is not masked counts as a day.
    TDateTime lo = std::min(Jour(ADate1), Jour(ADate2));
    TDateTime hi = std::max(Jour(ADate1), Jour(ADate2));
    TypeCycleEtIndice r1, r2;
    while (!SemaineEtJourEtendus(lo, r1))
        if ((lo += 1) > hi) return 0;
    while (hi > lo && !SemaineEtJourEtendus(hi, r2)) hi -= 1;
    // When the upper end came down to the lower one, r2 may still describe a closed day or
    // nothing, so the first result is used.
    if (hi == lo) r2 = r1;
    const int32_t j = JoursParCycle();
    const int32_t w1 = r1.Cycle, w2 = r2.Cycle;
    // Counts as if all weeks were full; the loop below then takes off the days without a date in
    // the weeks known to have some.
    int32_t r = w1 == w2 ? r2.Indice - r1.Indice + 1
                         : j - r1.Indice + (w2 > w1 + 1 ? (w2 - w1 - 1) * j : 0) + r2.Indice + 1;
    for (const int32_t c : FSemainesAJoursSautes.ToDynArray()) {
        if (c < w1 || c > w2) continue;
        const int32_t de = c == w1 ? r1.Indice : 0, a = c == w2 ? r2.Indice : j - 1;
        const QList<TDateTime> &dates = FCorrespondance.DateParCycleEtIndice[c];
        for (int32_t k = de; k <= a && k < dates.size(); ++k)
            if (dates[k] == 0.0) --r;
    }
    return r;
}

// Within the year a step lands on a day of a cycle, outside it on a working weekday.
TDateTime TRequetesDatesCycles::DeplacerJoursDeCycle(TDateTime ADate, int32_t ANombre,
                                                     double APas) {
    // With no working weekday there is no day to land on outside the year.
    if (FGrille.GetSetOfJoursOuvres().EstVide()) return ADate;
    // Inside the year the tied dates and masked days count through the table, whereas beyond it
    // the grid's weekdays decide.
    const auto estJour = [&](TDateTime d) {
        return DebutAnnee() <= d && d <= FinAnnee() ? EstJourDeCycle(d) : FGrille.EstJourOuvre(d);
    };
    // A count of 0 or less returns the date unchanged, even if it is not a cycle day.
    for (int32_t n = ANombre; n > 0; --n) {
        ADate += APas;
        while (!estJour(ADate)) ADate += APas;
    }
    return ADate;
}

TDateTime TRequetesDatesCycles::AvancerJoursDeCycle(TDateTime ADate, int32_t ANombre) {
    return DeplacerJoursDeCycle(ADate, ANombre, 1);
}

TDateTime TRequetesDatesCycles::ReculerJoursDeCycle(TDateTime ADate, int32_t ANombre) {
    return DeplacerJoursDeCycle(ADate, ANombre, -1);
}

// Each step goes on over the days that are not open, up to the year's bound it heads for.
TDateTime TRequetesDatesCycles::DeplacerJoursOuvres(TDateTime ADate, int32_t ANombre, double APas) {
    const TDateTime borne = APas > 0 ? FinAnnee() : DebutAnnee();
    const auto avant = [&](TDateTime d) { return APas > 0 ? d < borne : d > borne; };
    // A date already at or past the bound it heads for does not move and is simply brought into
    // the year.
    if (avant(ADate) && ANombre != 0)
        for (int32_t n = ANombre; n > 0; --n) {
            ADate += APas;
            while (!EstJourOuvre(ADate) && (avant(ADate) || ADate == borne)) ADate += APas;
        }
    // A step may pass the bound when the last days are closed, and the remaining ones then go on
    // day by day, since nothing outside the year is open. The result is brought back here.
    return FAnnee.BornerDate(ADate);
}

TDateTime TRequetesDatesCycles::AvancerJoursOuvres(TDateTime ADate, int32_t ANombre) {
    return DeplacerJoursOuvres(ADate, ANombre, 1);
}

TDateTime TRequetesDatesCycles::ReculerJoursOuvres(TDateTime ADate, int32_t ANombre) {
    return DeplacerJoursOuvres(ADate, ANombre, -1);
}

TDateTime TRequetesDatesCycles::AjusterDateChoisie(TDateTime ADate, bool AVersLePasse,
                                                   bool AAvecMessage, QString &AMessage,
                                                   TDateTime AMinimum, TDateTime AMaximum) {
    AMessage.clear();
    // AMinimum decides for both bounds: at 0.0 the year's dates apply and AMaximum is not read.
    const TDateTime min = AMinimum == 0.0 ? DebutAnnee() : AMinimum;
    const TDateTime max = AMinimum == 0.0 ? FinAnnee() : AMaximum;
    const TChaineRessource *raison = nullptr;
    // The first reason found wins, so a holiday outside the year is reported as outside the year.
    if (!FAnnee.EstDansAnnee(ADate))
        raison = &RequetesDatesCycles_RS_DateChoisieNEstPasUnJourComprisDansLAnnee;
    else if (FJoursFeries.EstFerie(ADate))
        raison = &RequetesDatesCycles_RS_DateChoisieEstFerie;
    else if (!FGrille.GetJoursOuvres(TypeIndiceJoursOuvres(FGrille.IndiceJourDeDate(ADate))))
        raison = &RequetesDatesCycles_RS_DateChoisieNEstPasOuvre;
    // An acceptable date is returned without its time and without being compared with the bounds.
    // The empty date 0.0 also comes back as it is, with no message.
    if (!raison || ADate == 0.0) return Jour(ADate);
    if (AAvecMessage)
        AMessage = Format(ChargerChaineRessourceTraduite(*raison),
                          FormaterDate(ParametresLocale().FormatDateCourt, ADate));
    const auto dansBornes = [&](TDateTime d) { return !(d < min) && !(d > max); };
    const TDateTime d0 = std::max(min, std::min(Jour(ADate), max));
    TDateTime d = d0;
    const double pas = AVersLePasse ? -1 : 1;
    while (!EstJourOuvre(d) && dansBornes(d)) d += pas;
    // The preferred direction ran out of its bounds, so the search starts again from the same day
    // the other way.
    if (!dansBornes(d)) {
        d = d0;
        while (!EstJourOuvre(d) && dansBornes(d)) d -= pas;
    }
    return Jour(d);
}

TDateTime TRequetesDatesCycles::AjusterDateChoisieSansMessage(TDateTime ADate, bool AVersLePasse,
                                                              TDateTime AMinimum,
                                                              TDateTime AMaximum) {
    QString message;
    return AjusterDateChoisie(ADate, AVersLePasse, false, message, AMinimum, AMaximum);
}

TDateTime TRequetesDatesCycles::DateApresJoursOuvres(TDateTime ADate, int32_t ANombre) {
    if (ANombre <= 0 || FGrille.GetSetOfJoursOuvres().EstVide()) return ADate;
    const TDateTime debut = DebutAnnee(), fin = FinAnnee();
    const auto compte = [&](TDateTime d) {
        const TDateTime x = Jour(d);
        // Holidays count within the year only; outside it a working weekday is enough. Unlike
        // AvancerJoursOuvres, the result is not held to the year. With Monday to Friday open, one
        // day after an ordinary Friday is Monday.
        return debut <= x && x <= fin ? EstJourOuvre(x) : FGrille.EstJourOuvre(x);
    };
    TDateTime d = ADate;
    for (int32_t n = ANombre; n > 0;) {
        d += 1;
        if (compte(d)) --n;
    }
    return d;
}

TDateTime TRequetesDatesCycles::DateValideProche(TDateTime ADate, bool AVersLePasse,
                                                 TDateTime AMinimum, TDateTime AMaximum) {
    const TDateTime min = AMinimum == 0.0 ? DebutAnnee() : Jour(AMinimum);
    const TDateTime max = AMinimum == 0.0 ? FinAnnee() : Jour(AMaximum);
    const TDateTime x = Jour(ADate);
    // std::clamp requires ordered bounds, so reversed ones return the day itself.
    if (min > max) return x;
    const TDateTime depart = std::clamp(x, min, max);
    // The other way when the first finds none, as AjusterDateChoisie does.
    for (const double pas : {AVersLePasse ? -1.0 : 1.0, AVersLePasse ? 1.0 : -1.0})
        for (TDateTime d = depart; min <= d && d <= max; d += pas)
            if (EstJourOuvre(d)) return d;
    // No open day within the bounds: the starting day is returned even though it is closed.
    return depart;
}

// --- Months, the current week and domains ---

void TRequetesDatesCycles::SemainesDuMois(int32_t AMois, int32_t &APremiere, int32_t &ADerniere,
                                          bool ABorner) {
    VerifierJoursOuvres();
    const TDateTime debut = DateDebutAnnee();
    int32_t annee = 0, mois = 0, jour = 0;
    TMethodesCalendrier::DecoderDate(debut, annee, mois, jour);
    // AMois is counted from the month in which the table starts, that month being 1. From
    // September, 5 gives 9 + 4 = 13, hence January of the next year. The year is carried over
    // once, so the sum must not exceed 24.
    mois += AMois - 1;
    if (mois > 12) {
        mois -= 12;
        ++annee;
    }
    const TDateTime d1 = TMethodesCalendrier::EncoderDate(annee, mois, 1);
    const TDateTime d2 = mois == 12 ? TMethodesCalendrier::EncoderDate(annee + 1, 1, 1) - 1
                                    : TMethodesCalendrier::EncoderDate(annee, mois + 1, 1) - 1;
    // A month wholly before the table has no week of its own; with ABorner it is given week 1.
    if (d2 < debut && ABorner) {
        APremiere = ADerniere = 1;
        return;
    }
    APremiere = d1 < debut && ABorner ? 1 : NumeroSemaineDeDate(d1);
    ADerniere = NumeroSemaineDeDate(d2);
    if (ABorner) {
        APremiere = std::clamp(APremiere, 1, DernierCycle);
        ADerniere = std::clamp(ADerniere, 1, DernierCycle);
    }
}

TDateTime TRequetesDatesCycles::DebutSemaineDuJour() {
    // The week may begin before the year or end after it, so the bound is brought into the year
    // here and in FinSemaineDuJour.
    return FAnnee.BornerDate(PremierJourSemaine(SemaineDuJour()));
}

TDateTime TRequetesDatesCycles::FinSemaineDuJour() {
    return FAnnee.BornerDate(DernierJourSemaine(SemaineDuJour()));
}

void TRequetesDatesCycles::BornesDuDomaine(TypeDomaine ADomaine, TDateTime &APremiere,
                                           TDateTime &ADerniere) {
    // The first and last weeks of the domain are cut at the year's dates, since the table's weeks
    // may go beyond them. Gaps inside the domain are not seen; IntervallesDuDomaine treats the
    // pieces separately.
    APremiere = std::max(DebutAnnee(), PremierJourSemaine(ADomaine.PremierCycle()));
    ADerniere = std::min(FinAnnee(), DernierJourSemaine(ADomaine.DernierCycle()));
}

TypeIntervalDateTime TRequetesDatesCycles::IntervalleDuDomaine(TypeDomaine ADomaine) {
    TypeIntervalDateTime r;
    BornesDuDomaine(ADomaine, r.DateDebut, r.DateFin);
    return r;
}

TypeListeIntervalDatetime TRequetesDatesCycles::IntervallesDuDomaine(TypeDomaine ADomaine) {
    TypeListeIntervalDatetime r;
    // Left early so that no bound is asked of a domain without weeks.
    if (ADomaine.EstVide()) return r;
    for (const TypeDomaine suite : DecouperEnIntervalles(ADomaine))
        r.Append(IntervalleDuDomaine(suite));
    return r;
}

TypeDomaine TRequetesDatesCycles::DomaineEntreDates(TDateTime APremiere, TDateTime ADerniere) {
    const TDateTime s = DateDebutAnnee(), e = DateFinAnnee();
    // The dates are put in order, then widened to whole weeks: from a Wednesday to the next
    // Tuesday, both weeks are returned in full.
    const TDateTime a = Jour(std::min(APremiere, ADerniere));
    const TDateTime b = Jour(std::max(APremiere, ADerniere));
    TypeDomaine r;
    // Nothing is clipped: one date outside the table's weeks empties the whole result. A date
    // inside them but outside the year is accepted and takes the week of the nearest year date.
    if (a < s || b > e) return r;
    bool dansAnnee = false;
    const int32_t w1 = SemaineDeDateDansAnnee(a, dansAnnee);
    const int32_t w2 = SemaineDeDateDansAnnee(b, dansAnnee);
    if (w1 >= 1) r.AjouterIntervalle(uint32_t(w1), uint32_t(std::min(w2, DernierCycle)));
    return r;
}

TypeDomaine TRequetesDatesCycles::DomaineDeIntervalle(const TypeIntervalDateTime &AIntervalle) {
    return DomaineEntreDates(AIntervalle.DateDebut, AIntervalle.DateFin);
}

TypeDomaine
TRequetesDatesCycles::DomaineDesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles) {
    TypeDomaine r;
    // The intervals may overlap, as weeks are merged into one set; an interval that reaches
    // outside the table adds nothing.
    for (const TypeIntervalDateTime &i : AIntervalles) r.AjouterDomaine(DomaineDeIntervalle(i));
    return r;
}
