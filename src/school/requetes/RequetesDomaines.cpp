/*
 * Computes sets of weeks, numbered 1 to 62: weeks without a working day, weeks covered by calendar
 * periods, closed or locked weeks, weeks of months, and the weeks of a fortnightly course after a
 * shift. Dates become weeks through FDatesCycles, and the sets are then combined by union,
 * intersection and difference. Two results are kept between calls: the year's non-working weeks,
 * until InvaliderDomaineSemainesNonOuvreesAnnee or the recalculation drops them, and the closed
 * weeks by calendar rank, until CalculerDomainesClotures or ViderSemainesCloturees rewrites them.
 * A change to the data behind them calls for those methods.
 */
#include "school/requetes/RequetesDomaines.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t DernierCycle = TypeDatesParCycle::DernierCycle;

// Days ADe to AA of a 32-bit day mask; days from 32 on are never held.
uint32_t Jours(int32_t ADe, int32_t AA) {
    ADe = std::max(ADe, 0);
    AA = std::min(AA, 31);
    if (ADe > AA) return 0;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for day 31. Jours(1, 3)
    // gives 15 without its lowest bit, that is 14: bits 1, 2 and 3.
    const uint32_t haut = AA == 31 ? ~0u : (1u << (AA + 1)) - 1;
    return haut & ~((1u << ADe) - 1);
}

// A first week of 0 or less means no week and gives the empty domain; a last week past 62 is cut
// to 62.
TypeDomaine Semaines(int32_t ADe, int32_t AA) {
    TypeDomaine r;
    if (ADe >= 1) r.AjouterIntervalle(uint32_t(ADe), uint32_t(std::min(AA, DernierCycle)));
    return r;
}

} // namespace

TypeDomaine DomaineSemainesPassees(int32_t ASemaineCourante, TDateTime APremiereDate,
                                   TDateTime ADerniereDate) {
    // Cut to the day, so that the last date of the year still counts as inside it whatever the
    // hour.
    const TDateTime aujourdhui = std::trunc(Maintenant());
    if (aujourdhui < APremiereDate) return {};
    if (aujourdhui > ADerniereDate) return DomaineComplet;
    // The current week is not past: in week 10 the result is weeks 1 to 9.
    return Semaines(1, ASemaineCourante - 1);
}

TRequetesDomaines::TRequetesDomaines(TXiCalendrier &ACalendriers, TXiPeriodeCalendrier &APeriodes,
                                     TXiRelationAlternancePeriodeCalendrierCalendrier &ARelations,
                                     TXiJourFerie &AJoursFeries, TParametresAnnee &AAnnee,
                                     TParametresGrille &AGrille,
                                     TParametresConfiguration &AConfiguration,
                                     TRequetesDatesCycles &ADatesCycles)
    : FCalendriers(ACalendriers), FPeriodes(APeriodes), FRelations(ARelations),
      FJoursFeries(AJoursFeries), FAnnee(AAnnee), FGrille(AGrille), FConfiguration(AConfiguration),
      FDatesCycles(ADatesCycles) {}

TypeDomaine TRequetesDomaines::DomaineAnnee() { return Semaines(1, FDatesCycles.NombreSemaines()); }

// --- Weeks without a working day ---

TypeDomaine TRequetesDomaines::DomaineSemainesNonOuvreesAnnee() {
    // Computed on the first question and kept; changes to the holidays, the grid or the year's
    // dates show only after the flag is dropped.
    if (!FNonOuvreesValide) {
        FNonOuvreesAnnee =
            DomaineSemainesNonOuvrees(FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
        FNonOuvreesValide = true;
    }
    return FNonOuvreesAnnee;
}

// Tells whether a computed domain was dropped, false when there was none to drop.
bool TRequetesDomaines::InvaliderDomaineSemainesNonOuvreesAnnee() {
    const bool valide = FNonOuvreesValide;
    FNonOuvreesValide = false;
    return valide;
}

void TRequetesDomaines::RecalculerDomaineSemainesNonOuvreesAnnee(TypeDomaine &AAncien,
                                                                 TypeDomaine &ANouveau) {
    // Read before the flag falls, since the next lines overwrite the domain. An empty AAncien may
    // also mean that no valid one was held.
    AAncien = FNonOuvreesValide ? FNonOuvreesAnnee : TypeDomaine();
    FNonOuvreesValide = false;
    ANouveau = DomaineSemainesNonOuvreesAnnee();
}

int32_t TRequetesDomaines::NombreSemainesOuvrees(TypeDomaine ADomaine) {
    return (ADomaine - DomaineSemainesNonOuvreesAnnee()).NombreCycles();
}

// Clears from the masks the days from ADebut to AFin, both included. The ends are brought into the
// table, moved inwards past days off, then read as a week and a day index, which gives the bits to
// clear in the first week, the weeks between and the last week.
void TRequetesDomaines::RetirerIntervalle(const TypeCorrespondanceDatesCycles &C,
                                          TMasques &AMasques, TDateTime ADebut, TDateTime AFin) {
    const int32_t n = C.NombreCycles;
    if (n < 1) return;
    const int32_t j = int32_t(FGrille.GetJoursOuvresParCycle());
    const TDateTime premiere = C.PremiereDate;
    // Entries 0 to 385 only: later dates read the last one.
    const auto entree = [&](TDateTime ADate) {
        const double k =
            std::clamp(std::trunc(ADate - premiere), 0.0, double(NombreJoursCorrespondance - 1));
        return C.CycleEtIndiceParDate[size_t(k)];
    };
    // An interval wholly before or after the table ends up with d1 greater than d2 and clears
    // nothing.
    TDateTime d1 = std::min(std::max(ADebut, premiere), premiere + NombreJoursCorrespondance - 1);
    TDateTime d2 = std::min(AFin, C.BornesCycles[n].DateFin);
    if (d1 > d2) return;
    // Days off carry the index -1 and have no bit. The start moves forward to the next dated day,
    // and the end moves back below in the same way.
    TypeCycleEtIndice e1 = entree(d1);
    while (e1.Indice == -1 && d2 > d1) e1 = entree(d1 += 1);
    // Days off alone, such as a holiday on a weekend the grid does not work, clear nothing.
    if (e1.Indice == -1) return;
    TypeCycleEtIndice e2 =
        entree(d2 >= premiere + NombreJoursCorrespondance ? C.BornesCycles[n].DateFin : d2);
    while (e2.Indice == -1 && d2 > d1) e2 = entree(d2 -= 1);
    if (e2.Indice == -1) return;
    const auto retirer = [&](int32_t ACycle, uint32_t AJours) {
        // Keeps the index inside the masks, whatever week the table gives for a date.
        if (ACycle >= 1 && ACycle <= DernierCycle) AMasques[size_t(ACycle)] &= ~AJours;
    };
    if (e1.Cycle == e2.Cycle) {
        // With five days a week, a holiday from day 1 to day 3 clears 14 from a full mask of 31
        // and leaves 17: days 0 and 4.
        retirer(e1.Cycle, Jours(e1.Indice, e2.Indice));
        return;
    }
    if (e2.Cycle < e1.Cycle) return;
    // The first week loses its days from the start on, the weeks between lose all of theirs, and
    // the last week loses its days up to the end.
    retirer(e1.Cycle, Jours(e1.Indice, j - 1));
    for (int32_t c = e1.Cycle + 1; c < e2.Cycle; ++c) retirer(c, ~0u);
    retirer(e2.Cycle, Jours(0, e2.Indice));
}

// Holds one mask of working days per week: full at first, then stripped of the days outside the
// dates asked for, reread for irregular weeks, and stripped of public holidays. A week whose mask
// falls to 0 has no working day left.
TypeDomaine TRequetesDomaines::DomaineSemainesNonOuvrees(TDateTime ADebut, TDateTime AFin) {
    const int32_t j = int32_t(FGrille.GetJoursOuvresParCycle());
    // Five days a week give 31, one bit for each day index from 0 to 4.
    const uint32_t plein = Jours(0, j - 1);
    TypeCorrespondanceDatesCycles c;
    FDatesCycles.CalculerCorrespondance(ADebut, AFin, c);
    // The masks stop at week 62, so the count of weeks is cut to stay within them.
    const int32_t n = std::min(c.NombreCycles, DernierCycle);
    TMasques masques{};
    for (int32_t k = 1; k <= n; ++k) masques[size_t(k)] = plein;
    if (n >= 1) {
        // The table may start before ADebut, moved back to the first day of its week; those days
        // must not make the week look worked. When both dates are equal the interval is empty and
        // nothing is cleared.
        RetirerIntervalle(c, masques, c.PremiereDate, ADebut - 1);
        RetirerIntervalle(c, masques, AFin + 1, c.BornesCycles[n].DateFin);
    }
    // Masks are replaced here, not narrowed, so this step has to come before the public holidays:
    // after them it would bring their days back as worked.
    const TypeDomaine irreguliers = FDatesCycles.CyclesIrreguliers(ADebut, AFin);
    for (int32_t k = 1; k <= n; ++k) {
        if (!irreguliers.Contient(uint32_t(k))) continue;
        const QList<TDateTime> &dates = c.DateParCycleEtIndice[k];
        uint32_t m = 0;
        // A null date is a skipped day. Dates on days 0 and 2 alone give the mask 5.
        for (int32_t i = 0; i < std::min<int32_t>(j, 32) && i < dates.size(); ++i)
            if (dates[i] != 0.0 && !(dates[i] > c.DerniereDate)) m |= 1u << i;
        masques[size_t(k)] = m;
    }
    for (const uint32_t f : FJoursFeries)
        if (const TypeJourFerie *jour = FJoursFeries.Get(f))
            RetirerIntervalle(c, masques, jour->DateDebut, jour->DateFin);
    TypeDomaine r;
    // Runs to week 62, not to n: weeks past the table's last one kept a mask of 0 and are returned
    // as non-working too.
    for (int32_t k = 1; k <= DernierCycle; ++k)
        if (masques[size_t(k)] == 0) r.AjouterCycle(uint32_t(k));
    return r;
}

// --- Calendar periods ---

TypeDomaine TRequetesDomaines::DomaineDePeriodesCalendrier(TypeDomaine ADomaine,
                                                           uint32_t ACalendrier) {
    // Periods that touch ADomaine are added whole, not cut to it: asking for week 3 with a period
    // of weeks 1 to 10 gives weeks 1 to 10.
    TypeDomaine r;
    const bool predefinie = FPeriodes.Get(FPeriodes.NumeroPeriodePredefinie()) != nullptr;
    // Read in place: the course changes call this once or twice per course.
    const auto ajouter = [&](uint32_t APeriode) {
        const TypeDomaine d = FPeriodes.GetExistant(APeriode).DomainePeriode;
        if (APeriode != FPeriodes.NumeroPeriodePredefinie() && !d.EstDisjoint(ADomaine))
            r.AjouterDomaine(d);
    };
    if (!ADomaine.EstVide()) {
        if (ACalendrier != 0) {
            const TypeEnsembleCardinal periodes =
                FRelations.PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAvec);
            // A single period gives the complete domain as long as the predefined period exists;
            // with several, the predefined one is passed over by ajouter and the others decide.
            if (periodes.Count() == 1)
                r = predefinie ? DomaineComplet : TypeDomaine();
            else
                for (const uint32_t p : periodes) ajouter(p);
        } else if (FPeriodes.NombreArticles() == 1) {
            if (predefinie) r = DomaineComplet;
        } else
            for (const uint32_t p : FPeriodes) ajouter(p);
    }
    // Periods that cover the whole year count as no restriction, so the weeks after the year's
    // last one are added as well.
    if (r >= DomaineAnnee()) r = DomaineComplet;
    return r;
}

// Entry 0 holds the union of all calendars and entry r the closed weeks of the calendar of rank r.
// Entries go by rank, not by number, so adding, removing or reordering calendars makes the table
// out of date.
void TRequetesDomaines::CalculerDomainesClotures() {
    const int32_t k = FCalendriers.NombreArticles();
    if (FClotures.size() != k + 1) FClotures.resize(k + 1);
    FClotures[0] = {};
    for (int32_t rang = 1; rang <= k; ++rang) {
        const uint32_t c = FCalendriers.NumeroParRang(rang);
        if (c == 0) continue;
        TypeDomaine clos;
        for (const uint32_t p :
             FRelations.PeriodesDuCalendrier(c, TypeModePeriodePredefinie::mppAutomatique))
            if (FPeriodes.Get(p) && FPeriodes.EstCloturee(p))
                clos.AjouterDomaine(FPeriodes.DomaineDePeriode(p));
        FClotures[rang] = clos;
        FClotures[0].AjouterDomaine(clos);
    }
    FCloturesCalculees = true;
}

void TRequetesDomaines::ViderSemainesCloturees() {
    // Fills and resizes at once, one entry per calendar and one for the union. The flag below is
    // set so that the next question reads these empty entries instead of computing the closures
    // again.
    FClotures.fill(TypeDomaine(), FCalendriers.NombreArticles() + 1);
    FCloturesCalculees = true;
}

TypeDomaine TRequetesDomaines::DomaineClotureCalendrier(uint32_t ACalendrier) {
    if (!FCloturesCalculees) CalculerDomainesClotures();
    // The number of calendars may have changed since the table was filled; a rank outside it reads
    // as nothing closed.
    const auto entree = [&](int32_t ARang) {
        return ARang >= 0 && ARang < FClotures.size() ? FClotures[ARang] : TypeDomaine();
    };
    const int32_t k = FCalendriers.NombreArticles();
    TypeDomaine clos;
    if (ACalendrier != 0) {
        int32_t rang = 0; // a missing calendar reads the union of all
        for (int32_t r = 1; r <= k && rang == 0; ++r)
            if (FCalendriers.NumeroParRang(r) == ACalendrier) rang = r;
        clos = entree(rang);
    } else if (k > 0) {
        // Without a calendar, a week is closed only if it is so for all of them, unlike the union
        // in entry 0. With weeks 1 to 5 closed in one calendar and 1 to 3 in the other, the result
        // is 1 to 3.
        clos = entree(1);
        for (int32_t r = 2; r <= k; ++r) clos.Intersecter(entree(r));
    }
    return clos;
}

TypeDomaine TRequetesDomaines::DomaineDePeriodesCalendrierNonCloturees(uint32_t ACalendrier,
                                                                       TypeDomaine ADomaine,
                                                                       bool AAvecClotures) {
    // Closed weeks are taken from the question, not from the answer. With weeks 1 to 5 closed,
    // asking for 4 to 8 leaves 6 to 8, and a period of weeks 1 to 10 still comes back whole.
    const TypeDomaine clos = AAvecClotures ? DomaineClotureCalendrier(ACalendrier) : TypeDomaine();
    return DomaineDePeriodesCalendrier(ADomaine - clos, ACalendrier);
}

TDomaineDynArray TRequetesDomaines::GetDomainesPeriodesCalendrier(uint32_t ACalendrier) {
    TDomaineDynArray r;
    for (const uint32_t p :
         FRelations.PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAutomatique))
        r.append(FPeriodes.DomaineDePeriode(p));
    return r;
}

// --- Locks and frequencies ---

TypeDomaine TRequetesDomaines::DomaineNonVerrouille(TypeDomaine ADomaine) {
    return ADomaine - FConfiguration.GetDomaineVerrouCycles();
}

// Follows today's date, so the answer moves on by itself from week to week; empty while automatic
// locking is off.
TypeDomaine TRequetesDomaines::DomaineVerrouAutomatique() {
    if (!FConfiguration.GetClotureAutomatiqueVerrouCycles()) return {};
    return DomaineSemainesPassees(FDatesCycles.SemaineDuJour(), FAnnee.GetPremiereDate(),
                                  FAnnee.GetDerniereDate());
}

// Number 1 reads the first frequency, any other number the second.
TypeDomaine TRequetesDomaines::Frequence(int32_t ANumero) {
    return FAnnee.GetDomaineFrequence(ANumero == 1 ? TypeFrequencePlace::QZ1
                                                   : TypeFrequencePlace::QZ2);
}

bool TRequetesDomaines::PeriodeDansUneFrequence(uint32_t APeriode) {
    const TypeDomaine d = FPeriodes.DomaineDePeriode(APeriode);
    // The period has to fit wholly within one frequency; one that spreads over both does not
    // qualify.
    return d <= Frequence(1) || d <= Frequence(2);
}

// Without a calendar, the candidates are the periods of the whole table.
TypeEnsembleCardinal TRequetesDomaines::PeriodesCandidates(uint32_t ACalendrier) {
    if (ACalendrier != 0)
        return FRelations.PeriodesDuCalendrier(ACalendrier, TypeModePeriodePredefinie::mppAvec);
    TypeEnsembleCardinal r;
    for (const uint32_t p : FPeriodes) r.Add(p);
    return r;
}

bool TRequetesDomaines::PeriodesDansUneFrequence(TypeEnsembleCardinal &APeriodes,
                                                 uint32_t ACalendrier) {
    // The caller's set is emptied first, so earlier contents never mix with the answer.
    APeriodes.Clear();
    for (const uint32_t p : PeriodesCandidates(ACalendrier))
        if (PeriodeDansUneFrequence(p)) APeriodes.Add(p);
    return APeriodes.Count() > 0;
}

TypeDomaine TRequetesDomaines::DomainePeriodesDansUneFrequence(uint32_t ACalendrier) {
    TypeEnsembleCardinal periodes;
    PeriodesDansUneFrequence(periodes, ACalendrier);
    TypeDomaine r;
    for (const uint32_t p : periodes) r.AjouterDomaine(FPeriodes.DomaineDePeriode(p));
    return r;
}

bool TRequetesDomaines::PeriodeNonOuvree(uint32_t APeriode) {
    // Every week of the period has to be non-working; one worked week is enough to make it false.
    return FPeriodes.DomaineDePeriode(APeriode) <= DomaineSemainesNonOuvreesAnnee();
}

bool TRequetesDomaines::PeriodesNonOuvrees(TypeEnsembleCardinal &APeriodes, uint32_t ACalendrier) {
    APeriodes.Clear();
    for (const uint32_t p : PeriodesCandidates(ACalendrier))
        if (PeriodeNonOuvree(p)) APeriodes.Add(p);
    return APeriodes.Count() > 0;
}

// Gives 0 when the domain meets the first frequency alone, 1 for the second alone, 2 for both and
// 3 for neither.
int32_t TRequetesDomaines::GenreFrequenceDomaine(TypeDomaine ADomaine) {
    const bool a = !ADomaine.EstDisjoint(Frequence(1));
    const bool b = !ADomaine.EstDisjoint(Frequence(2));
    return a ? (b ? 2 : 0) : (b ? 1 : 3);
}

uint32_t TRequetesDomaines::CalendrierDePeriode(uint32_t APeriode) {
    // The predefined period skips the links and takes the first calendar, which also serves a
    // period linked to none.
    if (APeriode == 0 || APeriode != FPeriodes.NumeroPeriodePredefinie()) {
        // Sorted: the first is the lowest, 0 for a link to the default calendar.
        const TypeEnsembleCardinal calendriers = FRelations.CalendriersDePeriode(APeriode);
        if (calendriers.Count() > 0) return calendriers.Items().first();
    }
    return FCalendriers.PremierCalendrier();
}

// --- Months ---

uint16_t TRequetesDomaines::MoisCouvertsParDomaine(TypeDomaine ADomaine) {
    uint16_t r = 0;
    if (ADomaine.EstVide()) return r;
    // Month m is bit m and bit 0 stays unused: months 1 and 3 give 2 + 8 = 10. A month counts when
    // all its weeks are in the domain, weeks shared with a neighbouring month included.
    for (int32_t m = 1; m <= 13; ++m) {
        int32_t premiere = 0, derniere = 0;
        FDatesCycles.SemainesDuMois(m, premiere, derniere, true);
        if (Semaines(premiere, derniere) <= ADomaine) r |= uint16_t(1u << m);
    }
    return r;
}

TypeDomaine TRequetesDomaines::DomaineDeMois(uint16_t AMois) {
    TypeDomaine r;
    // A month past the calendar year after the first week's has no date: left out.
    const int32_t mois = TMethodesCalendrier::Mois(FDatesCycles.DateDebutAnnee());
    // The mask has bits 1 to 15 for months. A year starting in September allows all 15, since 9 +
    // 15 - 1 is 23; one starting in December stops at month 13, as 12 + 13 - 1 is 24.
    for (int32_t m = 1; m <= 15 && mois + m - 1 <= 24; ++m) {
        if (!(AMois & (1u << m))) continue;
        int32_t premiere = 0, derniere = 0;
        FDatesCycles.SemainesDuMois(m, premiere, derniere, true);
        r.AjouterDomaine(Semaines(premiere, derniere));
    }
    return r;
}

// --- Shift of a fortnightly course ---

void TRequetesDomaines::DecalerDomainesQuinzaines(int32_t ADecalage, TypeDomaine AExclus,
                                                  TypeDomaine AReference, TypeDomaine AFrequence1,
                                                  TypeDomaine AFrequence2, TypeDomaine ADomaine1,
                                                  TypeDomaine ADomaine2, TypeDomaine &AResultat1,
                                                  TypeDomaine &AResultat2) {
    // A week w of the course goes to w - ADecalage: a positive shift moves it earlier and bares
    // weeks at the end, a negative one moves it later and bares weeks at the start. The first two
    // blocks fill the bared ends by carrying on the alternation, and the last loop moves the weeks
    // themselves. Excluded weeks receive nothing.
    const TypeDomaine libres = DomaineComplet - AExclus;
    // The domains come in by value, so clearing the results does no harm when the caller passes
    // the same variables for both.
    AResultat1 = AResultat2 = {};
    const int32_t ecart = std::abs(ADecalage);
    // Whether the course's alternation runs on from the exposed end where kind K starts.
    const auto seProlonge = [&](int32_t K, int32_t p, int32_t q) {
        // Here p and q are the weeks of the two frequencies at the end being filled. The
        // alternation runs on if the course holds that week, or if it lies entirely in the other
        // frequency and fills it.
        return K == 1 ? ADomaine1.Contient(uint32_t(p)) ||
                            (ADomaine1.EstVide() && ADomaine2 == AFrequence2)
                      : ADomaine2.Contient(uint32_t(q)) ||
                            (ADomaine2.EstVide() && ADomaine1 == AFrequence1);
    };

    if (ADecalage <= 0) {
        const int32_t p = AFrequence1.PremierCycle(), q = AFrequence2.PremierCycle();
        // K is the frequency that starts first. When one is empty it is the other, and when both
        // are, the parity of the shift decides.
        const int32_t K = p && q ? (p < q ? 1 : 2) : q ? 2 : p ? 1 : ecart % 2 + 1;
        if (seProlonge(K, p, q)) {
            // The number of weeks to fill at the start, one more when the reference does not hold
            // week 1.
            const int32_t s = AReference.Contient(1) ? ecart : ecart + 1;
            // Chosen by parity so that kind K follows the filled weeks. With K = 1, two weeks take
            // kinds 1, 2 and three take 2, 1, 2, so that kind 1 comes next in both cases.
            const int32_t premier = s % 2 == K - 1 ? 1 : 2;
            bool second = false;
            for (int32_t w = 1; w <= std::min(s, DernierCycle); ++w) {
                // An excluded week is passed over before the kind changes, so the alternation
                // counts free weeks only.
                if (!libres.Contient(uint32_t(w))) continue;
                // 3 - premier is the other kind, 2 for 1 and 1 for 2.
                const int32_t genre = second ? 3 - premier : premier;
                if (genre == 1 && (ADomaine1.Contient(uint32_t(p)) || (!second && p == 0)))
                    AResultat1.AjouterCycle(uint32_t(w));
                if (genre == 2 && (ADomaine2.Contient(uint32_t(q)) || (!second && q == 0)))
                    AResultat2.AjouterCycle(uint32_t(w));
                // Turns even when the week went to neither result, so a course of one frequency
                // still gets every second free week.
                second = !second;
            }
        }
    }

    const int32_t l = AReference.DernierCycle();
    // The end is filled only when the free weeks reach at least the last week of the reference.
    if (libres.DernierCycle() >= l) {
        const int32_t p = AFrequence1.DernierCycle(), q = AFrequence2.DernierCycle();
        // At this end K is the frequency that finishes last, and the filling starts with the other
        // kind.
        const int32_t K = p && q ? (p < q ? 2 : 1) : q ? 2 : p ? 1 : 2;
        if (seProlonge(K, p, q)) {
            const int32_t premier = K == 2 ? 1 : 2;
            bool second = false;
            const int32_t fin = std::min(libres.DernierCycle(), DernierCycle);
            // Starts just after the place the last reference week moves to and runs to the last
            // free week. With l = 40 and a shift of 2, week 40 goes to 38 and the filling starts
            // at 39.
            for (int32_t w = std::max(0, l - ADecalage) + 1; w <= fin; ++w) {
                if (w < 1 || !libres.Contient(uint32_t(w))) continue;
                const int32_t genre = second ? 3 - premier : premier;
                if (genre == 1 && (p == 0 || ADomaine1.Contient(uint32_t(p))))
                    AResultat1.AjouterCycle(uint32_t(w));
                if (genre == 2 && (q == 0 || ADomaine2.Contient(uint32_t(q))))
                    AResultat2.AjouterCycle(uint32_t(w));
                second = !second;
            }
        }
    }

    for (int32_t w = 1; w <= l; ++w) {
        // With a shift of 2, week 10 goes to 8; with -2, to 12. Weeks that land before 1, after 62
        // or on an excluded week are lost, and the others join those added at the ends.
        const int32_t t = w - ADecalage;
        if (t < 1 || t > DernierCycle || t > l - ADecalage || !libres.Contient(uint32_t(t)))
            continue;
        if (ADomaine1.Contient(uint32_t(w))) AResultat1.AjouterCycle(uint32_t(t));
        if (ADomaine2.Contient(uint32_t(w))) AResultat2.AjouterCycle(uint32_t(t));
    }
}
