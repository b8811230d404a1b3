/*
 * Answers read-only questions about courses: the weeks they take, their dates, hour volumes,
 * closed weeks, calendar fit, selections, resources and structural checks. Every method is const
 * and reads shared tables by number. Weeks travel as TypeDomaine sets, where * intersects and -
 * removes. DomainePotentiel holds the weeks a course may use and DomaineCours those it has once
 * placed, so many answers depend on which one is read. A father course is often judged through its
 * children, and a child through its father. Methods that fill a list or set passed by reference
 * clear it first.
 */
#include "school/requetes/RequetesCours.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <cmath>

namespace {
// Replacement and historical courses. DomaineDuCoursPourCalcul clips their weeks to the requested
// domain and applies neither the calendar filter nor the rule for courses that cannot be split.
bool EstHorsCalcul(const TypeCours &ACours) {
    return ACours.StatutCours == EnseignementRemplacement ||
           ACours.StatutCours == EnseignementHistorique;
}

// Decides whether DomaineCours, rather than DomainePotentiel, gives the weeks of a course in
// counts and selections.
bool EstPlace(const TypeCours &ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

// Callers count on both ends being included: to drop what precedes week 5 they ask for weeks 1 to
// 4, then treat week 5 on its own.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
} // namespace

// Shared by the week counts, the hour volumes and the selection test, so that they all count a
// domain in the same way.
int32_t TRequetesCours::SemainesComptees(TypeDomaine ADomaine) const {
    return FDomaines.NombreSemainesOuvrees(ADomaine);
}

// --- Calculation domain ---

TypeDomaine TRequetesCours::DomaineDuCoursPourCalcul(uint32_t ACours, TypeDomaine ADomaine,
                                                     bool AEntierSiNonFractionnable,
                                                     bool ASansClotures) const {
    // An unknown course gives an empty domain, which callers read as nothing to calculate.
    const TypeCours *r = FCours.Get(ACours);
    return r ? DomaineDuCoursPourCalcul(*r, ADomaine, AEntierSiNonFractionnable, ASansClotures)
             : TypeDomaine();
}

// Clips the potential weeks to ADomaine, then passes them through the periods of the course's
// calendar, where ASansClotures decides how closed periods are treated. A course that cannot be
// split keeps its whole potential when AEntierSiNonFractionnable is set: with potential weeks 1 to
// 10 and ADomaine 5 to 6, it enters the calendar step with 1 to 10 instead of 5 to 6.
TypeDomaine TRequetesCours::DomaineDuCoursPourCalcul(const TypeCours &ACours, TypeDomaine ADomaine,
                                                     bool AEntierSiNonFractionnable,
                                                     bool ASansClotures) const {
    // Has to come first: these courses leave before the calendar step, and ADomaine clips them
    // even when they cannot be split.
    if (EstHorsCalcul(ACours)) return ACours.DomainePotentiel * ADomaine;
    const TypeDomaine v = !ACours.Fractionnable && AEntierSiNonFractionnable
                              ? ACours.DomainePotentiel
                              : ACours.DomainePotentiel * ADomaine;
    return FDomaines.DomaineDePeriodesCalendrierNonCloturees(ACours.NumeroCalendrier, v,
                                                             ASansClotures);
}

// --- Week counts and duration ---

int32_t TRequetesCours::NombreSemainesPotentiellesDuCours(const TypeCours &ACours,
                                                          TypeDomaine ADomaine) const {
    const int32_t n = SemainesComptees(ACours.DomainePotentiel * ADomaine);
    // A course with any other Periode than SemaineAB takes one week in two, rounded up: 7 weeks
    // give (7 + 1) / 2 = 4, 1 gives 1 and 0 gives 0.
    return ACours.Periode == TypeGenrePeriode::SemaineAB ? n : (n + 1) / 2;
}

int32_t TRequetesCours::NombreSemainesDuCours(const TypeCours &ACours, TypeDomaine ADomaine) const {
    // DomaineCours is taken as the weeks really held, so no halving applies here; only the
    // estimate for an unplaced course goes through the fortnight rule.
    if (EstPlace(ACours)) return SemainesComptees(ACours.DomaineCours * ADomaine);
    return NombreSemainesPotentiellesDuCours(ACours, ADomaine);
}

int32_t TRequetesCours::NombreSemainesDuCours(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    return r ? NombreSemainesDuCours(*r, ADomaine) : 0;
}

// Duree is a number of grid places; the grid turns it into the duration that VolumeHoraireDuCours
// uses as its base value.
double TRequetesCours::DureeDuCours(const TypeCours &ACours) const {
    return FGrille.DureeDePlaces(ACours.Duree);
}

double TRequetesCours::DureeDuCours(uint32_t ACours) const {
    const TypeCours *r = FCours.Get(ACours);
    return r ? DureeDuCours(*r) : 0.0;
}

// --- Dates ---

TDateTime TRequetesCours::DateDuCoursDansSemaine(uint32_t ACours, int32_t ASemaine, bool AFin,
                                                 bool AAvecHeure) const {
    // Tested before the conversion to uint32_t below, where a negative week would become a huge
    // number. 0.0 stands for "no date" throughout this method.
    if (ASemaine < 1) return 0.0;
    const TypeCours *r = FCours.Get(ACours);
    // The week must be one the course really holds; a week found only in DomainePotentiel gives no
    // date.
    if (!r || !r->DomaineCours.Contient(uint32_t(ASemaine))) return 0.0;
    const TypePlaceEtDuree pd = FCours.GetPlaceEtDuree(ACours);
    if (pd.Place == TXiCours::PlaceAucune) return 0.0;
    // For the end, the last place occupied is wanted, not the one after it: place 10 with a
    // duration of 4 gives 13. A zero duration keeps the starting place, which avoids stepping back
    // before it.
    const uint32_t place = AFin && pd.Duree > 0 ? pd.Place + pd.Duree - 1 : pd.Place;
    const int32_t annuelle = FPlaces.PlaceAnnuelleDePlace(int32_t(place), ASemaine);
    return AAvecHeure ? FPlaces.DateHeureDePlaceAnnuelle(annuelle, AFin)
                      : FPlaces.DateDePlaceAnnuelle(annuelle);
}

int32_t TRequetesCours::PlaceAnnuelleDuCoursADate(uint32_t ACours, TDateTime ADate) const {
    if (!FCours.Get(ACours)) return -1;
    // The integer part of a TDateTime is the day, so trunc drops the time before the week is
    // looked up. The week comes from the date alone: DomaineCours is not consulted, and only an
    // unknown course gives -1.
    const int32_t semaine = FDatesCycles.NumeroSemaineDeDate(std::trunc(ADate));
    return FPlaces.PlaceAnnuelleDePlace(int32_t(FCours.GetPlace(ACours)), semaine);
}

// Starts from the weeks the course holds and cuts both ends. Whole weeks outside the range go
// first; the two boundary weeks are then settled by the course's own day in them.
TypeDomaine TRequetesCours::DomaineDuCoursEntreDates(uint32_t ACours, TDateTime ADebut,
                                                     TDateTime AFin) const {
    // A range that misses the school year, or whose bounds are reversed, is answered before any
    // week number is computed.
    if (ADebut > FAnnee.GetDerniereDate() || FAnnee.GetPremiereDate() > AFin || ADebut > AFin)
        return {};
    const TypeCours *r = FCours.Get(ACours);
    if (!r || r->DomaineCours.EstVide()) return {};
    TypeDomaine d = r->DomaineCours;
    // A start before the year cuts nothing, as every week of the course already follows it.
    if (ADebut >= FDatesCycles.DateDebutAnnee()) {
        const int32_t s = FDatesCycles.NumeroSemaineDeDate(ADebut);
        // With ADebut in week 5, weeks 1 to 4 go. Week 5 stays unless the course's day in it comes
        // before ADebut, so a Monday course is dropped when the range opens on the Wednesday.
        if (s > 1) d.EnleverDomaine(Semaines(1, uint32_t(s - 1)));
        if (s >= 1 && d.Contient(uint32_t(s)) &&
            DateDuCoursDansSemaine(ACours, s, false, false) < ADebut)
            d.EnleverCycle(uint32_t(s));
    }
    if (FDatesCycles.DateFinAnnee() >= AFin) {
        const int32_t e = FDatesCycles.NumeroSemaineDeDate(AFin);
        // The mirror case: with AFin in week 10, weeks 11 to 62 go, and week 10 goes only if the
        // course falls after AFin. The test e < 62 avoids the reversed interval 63 to 62.
        if (e >= 1 && e < 62) d.EnleverDomaine(Semaines(uint32_t(e + 1), 62));
        if (e >= 1 && d.Contient(uint32_t(e)) &&
            DateDuCoursDansSemaine(ACours, e, false, false) > AFin)
            d.EnleverCycle(uint32_t(e));
    }
    return d;
}

// Union of the weeks found for each interval, so overlapping intervals do no harm. ADernier is the
// index of the last entry to read, not a count: 2 reads three entries, -1 reads none, and the
// span's size caps it. The other methods taking ADernier read their lists in the same way.
TypeDomaine TRequetesCours::DomaineDuCoursSurIntervalles(
    uint32_t ACours, std::span<const TypeIntervalDateTime> AIntervalles, int32_t ADernier) const {
    TypeDomaine r;
    for (int32_t i = 0; i <= ADernier && i < int32_t(AIntervalles.size()); ++i)
        r.AjouterDomaine(DomaineDuCoursEntreDates(ACours, AIntervalles[size_t(i)].DateDebut,
                                                  AIntervalles[size_t(i)].DateFin));
    return r;
}

void TRequetesCours::CoursEntreDates(TypeEnsembleCardinal &ACours, TypeEnsembleStatut AStatuts,
                                     TDateTime ADebut, TDateTime AFin) const {
    ACours.Clear();
    // The status test comes first because it is cheap, while the date test works out boundary
    // weeks for each course that reaches it.
    for (const uint32_t c : FCours)
        if (AStatuts.Contient(FCours.Get(c)->StatutCours) &&
            !DomaineDuCoursEntreDates(c, ADebut, AFin).EstVide())
            ACours.Add(c);
}

// Gives the weeks in which day AJour, counted from 0, lies within the effective dates. Week bounds
// alone are not enough, since the first and last weeks may be only partly covered.
TypeDomaine TRequetesCours::DomaineDuJourEntreDates(const TypeDateEffet &ADates,
                                                    int32_t AJour) const {
    if (FDateEffet.CouvreToutLAnnee(ADates)) return DomainePlein;
    // These defaults stand for a missing start date: the first day of week 1. A date of 0.0 means
    // that the side is open.
    int32_t s = 1, js = 0, e = 0, je = 0;
    if (ADates.DebutDateEffet != 0.0 &&
        !FDatesCycles.SemaineDeDate(ADates.DebutDateEffet, 0, s, js))
        return {};
    // With no end date, the range runs to the last working day of the year's last week, so a
    // working day is not cut from that week by the adjustment below.
    if (ADates.FinDateEffet == 0.0) {
        e = FDatesCycles.NombreSemaines();
        je = int32_t(FGrille.GetJoursOuvresParCycleMoins1());
    } else if (!FDatesCycles.SemaineDeDate(ADates.FinDateEffet, 1, e, je))
        return {};
    // Moves a bound inwards when AJour misses its partial week. If the dates run from day 3 of
    // week 5 to day 1 of week 10, day 0 starts in week 6 and still ends in week 10, while day 3
    // starts in week 5 and ends in week 9.
    if (AJour < js) ++s;
    if (AJour > je) --e;
    if (s <= 0) return DomainePlein;
    // The bounds cross when the dates hold no such day: from day 2 to day 3 of week 5, day 4 gives
    // s = 5 and e = 4, hence no week.
    if (s > e || s > 62) return {};
    return Semaines(uint32_t(s), uint32_t(std::min(e, 62)));
}

TypeDomaine TRequetesCours::DomaineDuCoursSelonDates(uint32_t ACours,
                                                     const TypeDateEffet &ADates) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return {};
    const uint32_t ppj = FGrille.GetPlacesParJour();
    // Places are numbered through the cycle, so with 10 places a day place 25 falls on day 25 / 10
    // = 2. An unplaced course is treated as being on day 0, and so is any course when the grid has
    // no places, which also avoids dividing by zero.
    const int32_t jour = EstPlace(*r) && ppj > 0 ? int32_t(FCours.GetPlace(ACours) / ppj) : 0;
    // The potential weeks are used even for a placed course; its place serves only to find the
    // day.
    return DomaineDuJourEntreDates(ADates, jour) * r->DomainePotentiel;
}

// --- Hour volumes ---

double TRequetesCours::VolumeHoraireHebdomadaire(uint32_t ACours, double AValeur,
                                                 TypeDomaine ADomaine,
                                                 TypeDomaine ADomaineReference,
                                                 uint32_t AAlternance) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return 0.0;
    // AlternanceDuCours is a marker meaning the course's own alternation; any other value replaces
    // it for this calculation.
    const uint32_t alternance =
        AAlternance == AlternanceDuCours ? r->NumeroAlternance : AAlternance;
    const TypeAlternance *alt = FAlternances.Get(alternance);
    const TypeDomaine potentiel = r->DomainePotentiel;
    // The weeks counted in the numerator c must belong to the course, to the requested domain and
    // to the reference domain at once.
    const TypeDomaine commun = potentiel * ADomaine * ADomaineReference;
    // The result is AValeur * (a / b) * (c / d): a / b scales the value by the course's frequency
    // over its potential weeks, and c / d by the share of ADomaine the course covers. All four
    // start at 0, so an unknown alternation falls through to the week counts.
    double a = alt ? alt->Numerateur : 0, b = 0, c = 0, d = 0;
    if (a >= 1) {
        const uint32_t k = r->NumeroCalendrier;
        b = FRequetesAlternance.NumerateurAlternanceHebdomadaire(potentiel, k);
        c = FRequetesAlternance.NumerateurAlternanceHebdomadaire(commun, k);
        d = FRequetesAlternance.NumerateurAlternanceHebdomadaire(ADomaine, k);
    }
    // When the common weeks weigh as much as the potential ones, b and c cancel out and the result
    // is AValeur * a / d. Setting both to 1 also keeps the case b = c = 0 out of the week-count
    // branch.
    if (a >= 1 && d >= 1 && b == c)
        b = c = 1;
    else if (a == 0 || b == 0 || c == 0 || d == 0) {
        // If one figure is missing, all four are recomputed from week counts, as alternation
        // figures and week counts cannot be mixed in one ratio. Example: a value of 2 for a
        // fortnightly course with 30 potential weeks, over 10 weeks that it covers, gives a = 15,
        // b = 30, c = d = 10, so 2 * 15 / 30 * 10 / 10 = 1.
        a = NombreSemainesPotentiellesDuCours(*r, DomainePlein);
        b = SemainesComptees(potentiel);
        c = SemainesComptees(commun);
        d = SemainesComptees(ADomaine);
    }
    // b or d is still 0 when the course or ADomaine has no counted week; the volume is then 0
    // rather than a division by zero.
    if (b == 0 || d == 0) return 0.0;
    return AValeur * a / b * c / d;
}

// A father's volume is the sum of its children's, each with its own duration and alternation. The
// father's own duration is not added, which would count the same hours twice, and a father without
// children gives 0.
double TRequetesCours::VolumeHoraireDuCours(uint32_t ACours, TypeDomaine ADomaine) const {
    const auto volume = [&](uint32_t c) {
        return VolumeHoraireHebdomadaire(c, DureeDuCours(c), ADomaine, DomainePlein);
    };
    if (!FCours.EstCoursPere(ACours)) return volume(ACours);
    double r = 0.0;
    for (const uint32_t f : FCours.CoursFilsDe(ACours)) r += volume(f);
    return r;
}

// --- Closed weeks and periods ---

TypeDomaine TRequetesCours::DomaineClotureDuCours(uint32_t ACours) const {
    // Closure concerns only normal courses here; for any other status the answer is empty, and
    // EstCoursCloture is therefore false.
    const TypeCours *r = FCours.Get(ACours);
    if (!r || r->StatutCours != EnseignementNormal) return {};
    return FDomaines.DomaineClotureCalendrier(r->NumeroCalendrier) * r->DomainePotentiel;
}

// A single closed week among the potential ones is enough; the course need not be closed
// throughout.
bool TRequetesCours::EstCoursCloture(uint32_t ACours) const {
    return !DomaineClotureDuCours(ACours).EstVide();
}

// An alternation can be carried by the course or by one of its resource relations, so both are
// searched. Looking at courses alone would miss an alternation used just for one resource.
bool TRequetesCours::EstAlternanceUtiliseeParCoursCloture(uint32_t AAlternance) const {
    for (const uint32_t c : FCours.CoursDeAlternance(AAlternance))
        if (EstCoursCloture(c)) return true;
    for (const uint32_t rel : FRelationsCours.RelationsDeLAlternance(AAlternance))
        if (EstCoursCloture(FRelationsCours.Get(rel)->NumeroCours)) return true;
    return false;
}

bool TRequetesCours::EstPeriodeDuCalendrierDuCours(uint32_t ACours, uint32_t APeriode) const {
    const TypeCours *r = FCours.Get(ACours);
    return r && FRelationsCalendrier.EstPeriodeDuCalendrier(APeriode, r->NumeroCalendrier);
}

// Two conditions per period: it belongs to the course's calendar, and it shares at least one week
// with the potential domain. A period of the right calendar in which the course cannot take place
// does not count.
bool TRequetesCours::EstCoursDansPeriodes(uint32_t ACours, std::span<const uint32_t> APeriodes,
                                          int32_t ADernier) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return false;
    for (int32_t i = 0; i <= ADernier && i < int32_t(APeriodes.size()); ++i) {
        const uint32_t p = APeriodes[size_t(i)];
        if (FRelationsCalendrier.EstPeriodeDuCalendrier(p, r->NumeroCalendrier) &&
            !FPeriodes.DomaineDePeriode(p).EstDisjoint(r->DomainePotentiel))
            return true;
    }
    return false;
}

// --- Calendar compatibility ---

bool TRequetesCours::EstDomaineDuCalendrier(TypeDomaine ADomaine, uint32_t ACalendrier) const {
    // Calendar 0 means no calendar, hence no periods to match: only the full domain is accepted.
    if (ACalendrier == 0) return ADomaine == DomainePlein;
    // A domain belongs to the calendar when passing it through the calendar's periods gives it
    // back unchanged.
    return FDomaines.DomaineDePeriodesCalendrier(ADomaine, ACalendrier) == ADomaine;
}

// Judges one course without its family. The potential domain and the domain of each resource
// relation must both fit the calendar, since a course that fits may still hold a resource on weeks
// that do not. Courses that are not normal are accepted without a check.
bool TRequetesCours::EstSeulCompatible(uint32_t ACours, const TypeCours &ARecord,
                                       uint32_t ACalendrier) const {
    if (ARecord.StatutCours != EnseignementNormal) return true;
    if (!EstDomaineDuCalendrier(ARecord.DomainePotentiel, ACalendrier)) return false;
    for (const uint32_t rel : FRelationsCours.RelationsDuCours(ACours))
        if (!EstDomaineDuCalendrier(FRelationsCours.GetExistant(rel).DomaineRelation, ACalendrier))
            return false;
    return true;
}

// Each child is judged on its own domains, never back through its father.
bool TRequetesCours::EstPereCompatible(uint32_t APere, uint32_t ACalendrier) const {
    for (const uint32_t f : FCours.CoursFilsDe(APere))
        if (!EstSeulCompatible(f, FCours.GetExistant(f), ACalendrier)) return false;
    return EstSeulCompatible(APere, FCours.GetExistant(APere), ACalendrier);
}

bool TRequetesCours::EstCoursCompatibleCalendrier(uint32_t ACours, uint32_t ACalendrier) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return false;
    if (r->StatutCours != EnseignementNormal) return true;
    switch (r->Parente) {
    // A child hands the question to its father, which examines itself and all its children, so one
    // child that does not fit makes the calendar incompatible for the whole family.
    case CoursFils: return EstPereCompatible(r->NumeroCoursPere, ACalendrier);
    case CoursPere: return EstPereCompatible(ACours, ACalendrier);
    default: return EstSeulCompatible(ACours, *r, ACalendrier);
    }
}

// --- Domains by resource set ---

void TRequetesCours::DomainesDuCoursParRessources(TypeListeDomaine &ADomaines, uint32_t ACours,
                                                  TypeDomaine ADomaine) const {
    ADomaines.Clear();
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return;
    // With no calendar defined, or for a course that is not normal, there are no periods to split
    // by: the list gets one domain, which may be empty.
    if (r->StatutCours != EnseignementNormal || FCalendriers.NombreArticles() == 0) {
        ADomaines.Append(ADomaine * r->DomainePotentiel);
        return;
    }
    TDomaineParEnsembleRessources domaines(30);
    // Read once, as the same relations are compared with every period below.
    const TCardinalDynArray relations = FRelationsCours.RelationsDuCours(ACours);
    for (const uint32_t p : FRelationsCalendrier.PeriodesDuCalendrier(
             r->NumeroCalendrier, TypeModePeriodePredefinie::mppAvec)) {
        // The weeks of the period are clipped to ADomaine only, not to the course's potential
        // domain.
        const TypeDomaine w = FPeriodes.DomaineDePeriode(p) * ADomaine;
        if (w.EstVide()) continue;
        TypeEnsembleGenreRessourceEtNumero ressources;
        for (const uint32_t rel : relations) {
            const TypeRelationCoursRessource &relation = FRelationsCours.GetExistant(rel);
            // A resource belongs to the period as soon as its relation touches one of these weeks,
            // even if it is absent from the others.
            if (!relation.DomaineRelation.EstDisjoint(w))
                ressources.Add(
                    TypeGenreRessourceEtNumero(relation.GenreRessource, relation.NumeroRessource));
        }
        // The resource set is the key: periods with the same resources are gathered under one
        // domain. A period without any resource is added too, under the empty set.
        domaines.AddDomaine(ressources, w);
    }
    for (const TypeDomaine &d : domaines.ListeDomaines()) ADomaines.Append(d);
}

// --- Constancy ---

bool TRequetesCours::EstCoursConstantSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    // An unknown course counts as constant, so it does not stop a caller that looks for
    // exceptions.
    if (!r) return true;
    // Weeks that no one works are left out on both sides.
    const TypeDomaine u = ADomaine - FDomaines.DomaineSemainesNonOuvreesAnnee();
    // All or nothing: with weeks 1 to 10 in u, a course on 1 to 10 or on 20 to 30 passes, while
    // one on 1 to 5 fails.
    const auto entierOuRien = [&](TypeDomaine ADomaineTeste) {
        const TypeDomaine w = ADomaineTeste * u;
        return w.EstVide() || w == u;
    };
    // A father is constant only if its children are too. A child passed in directly is examined
    // alone.
    TCardinalDynArray familles{ACours};
    if (r->Parente == CoursPere) familles.append(FCours.CoursFilsDe(ACours));
    for (const uint32_t n : familles) {
        const TypeCours *c = FCours.Get(n);
        if (!c || !entierOuRien(c->DomainePotentiel)) return false;
        const TypeDomaine potentiel = c->DomainePotentiel * u;
        for (const uint32_t rel : FRelationsCours.RelationsDuCours(n)) {
            // Resources are compared with the weeks of their own course, not with u. A teacher on
            // weeks 1 to 5 of a course held on 1 to 10 makes it not constant; a teacher outside
            // those weeks altogether changes nothing.
            const TypeDomaine w = FRelationsCours.GetExistant(rel).DomaineRelation * potentiel;
            if (!w.EstVide() && w != potentiel) return false;
        }
    }
    return true;
}

bool TRequetesCours::CoursNonConstantsSurDomaine(std::span<const uint32_t> ACours,
                                                 TypeDomaine ADomaine, uint32_t ACalendrier) const {
    for (const uint32_t n : ACours) {
        const TypeCours *c = FCours.Get(n);
        // Children are skipped because their father's check already includes them. Unknown courses
        // are skipped as well, whereas calendar 0 below means no filter on the calendar.
        if (!c || c->StatutCours != EnseignementNormal || c->Parente == CoursFils) continue;
        if (ACalendrier != 0 && c->NumeroCalendrier != ACalendrier) continue;
        if (!EstCoursConstantSurDomaine(n, ADomaine)) return true;
    }
    return false;
}

// --- Overflow and balance ---

bool TRequetesCours::DepasseDomaine(const TypeCours &ACours, TypeDomaine ADomaine) const {
    // Only normal and historical courses can overflow; the status also decides below whether
    // non-worked weeks are forgiven.
    const bool normal = ACours.StatutCours == EnseignementNormal;
    if (!normal && ACours.StatutCours != EnseignementHistorique) return false;
    // Overflowing means being partly inside. With ADomaine 1 to 10, a course on 8 to 12 overflows
    // through weeks 11 and 12, but one on 20 to 25 does not.
    if (ACours.DomainePotentiel.EstDisjoint(ADomaine)) return false;
    TypeDomaine hors = ACours.DomainePotentiel - ADomaine;
    // For a normal course, a week that no one works does not count as an overflow; a historical
    // course keeps such weeks in the comparison.
    if (normal) hors.EnleverDomaine(FDomaines.DomaineSemainesNonOuvreesAnnee());
    return !hors.EstVide();
}

bool TRequetesCours::DepasseDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    return r && DepasseDomaine(*r, ADomaine);
}

// Tests potential weeks, placed or not. Unknown courses are ignored, so an empty list gives true.
bool TRequetesCours::CoursInclusDansDomaine(std::span<const uint32_t> ACours, int32_t ADernier,
                                            TypeDomaine ADomaine) const {
    for (int32_t i = 0; i <= ADernier && i < int32_t(ACours.size()); ++i)
        if (const TypeCours *r = FCours.Get(ACours[size_t(i)]);
            r && !(r->DomainePotentiel <= ADomaine))
            return false;
    return true;
}

// Answers for a child only, by examining its father over the father's potential weeks; any other
// course gives an empty domain.
TypeDomaine TRequetesCours::DomaineDesequilibreQuinzaines(uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r || r->Parente != CoursFils) return {};
    const TypeCours *pere = FCours.Get(r->NumeroCoursPere);
    if (!pere) return {};
    return SemainesSansFrequenceDesFils(r->NumeroCoursPere, *pere, pere->DomainePotentiel,
                                        ADomaine);
}

TypeDomaine TRequetesCours::DomaineChoixSemaineImpossible(uint32_t ACours,
                                                          TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return {};
    // Uses the weeks really held instead of the potential ones. A course that is not a father
    // comes back empty from the shared method, so no test is needed here.
    return SemainesSansFrequenceDesFils(ACours, *r, r->DomaineCours, ADomaine);
}

TypeDomaine TRequetesCours::ResiduIlliciteDuPere(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours *r = FCours.Get(ACours);
    if (!r) return {};
    // Accepts either end of the family: a child leads to its father, any other course stands for
    // itself.
    const uint32_t pere = r->Parente == CoursFils ? r->NumeroCoursPere : ACours;
    const TypeCours *p = pere == ACours ? r : FCours.Get(pere);
    if (!p) return {};
    return SemainesSansFrequenceDesFils(pere, *p, p->DomainePotentiel, ADomaine);
}

// Finds weeks in which a father held every week would leave a child without its own A or B week.
// If p is only week 5 and that is an A week, a B child has nowhere to go and week 5 is returned;
// if p also holds a B week, both kinds are served and the result is empty.
TypeDomaine TRequetesCours::SemainesSansFrequenceDesFils(uint32_t APere, const TypeCours &ARecord,
                                                         TypeDomaine ASemaines,
                                                         TypeDomaine ADomaine) const {
    if (ARecord.Parente != CoursPere || ARecord.Periode != TypeGenrePeriode::SemaineAB) return {};
    TypeDomaine periodes;
    for (const TypeDomaine &d : FDomaines.GetDomainesPeriodesCalendrier(ARecord.NumeroCalendrier))
        periodes.AjouterDomaine(d);
    // Weeks outside the calendar's periods are removed before the A and B split, so they cannot
    // pass for an available week.
    const TypeDomaine p = ASemaines * ADomaine * periodes;
    const TypeDomaine p1 = p * FAnnee.GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    const TypeDomaine p2 = p * FAnnee.GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB);
    for (const uint32_t f : FCours.CoursFilsDe(APere)) {
        const TypeGenrePeriode genre = FCours.GetExistant(f).Periode;
        // One unserved child is enough, and the whole of p is returned, not just the weeks of one
        // kind.
        if ((genre == TypeGenrePeriode::SemaineA && p1.EstVide()) ||
            (genre == TypeGenrePeriode::SemaineB && p2.EstVide()))
            return p;
    }
    return {};
}

// --- Selections ---

void TRequetesCours::CoursSurDomaine(TypeEnsembleCardinal &ACours, TypeEnsembleStatut AStatuts,
                                     TypeParentesCours AExclues, TypeDomaine ADomaine) const {
    ACours.Clear();
    // An empty domain means no filter on weeks, the same as the full one, and not "no course".
    const bool toutes = ADomaine.EstVide() || ADomaine == DomainePlein;
    for (const uint32_t n : FCours.TousLesNumeros()) {
        const TypeCours *c = FCours.Get(n);
        if (!c || !AStatuts.Contient(c->StatutCours) || AExclues.Contient(c->Parente)) continue;
        if (!toutes) {
            // A placed course is judged on the weeks it holds, so it is left out when only its
            // potential weeks meet ADomaine.
            const TypeDomaine semaines = EstPlace(*c) ? c->DomaineCours : c->DomainePotentiel;
            if (semaines.EstDisjoint(ADomaine)) continue;
        }
        ACours.Add(n);
    }
}

bool TRequetesCours::CalendrierAvecPeriodes(uint32_t ACalendrier,
                                            std::span<const uint32_t> APeriodes,
                                            int32_t ADernier) const {
    for (int32_t i = 0; i <= ADernier && i < int32_t(APeriodes.size()); ++i)
        if (FRelationsCalendrier.EstPeriodeDuCalendrier(APeriodes[size_t(i)], ACalendrier))
            return true;
    return false;
}

void TRequetesCours::CoursSelonCriteres(TypeEnsembleCardinal &ACours, bool AExtraitsSeulement,
                                        TypeEnsembleStatut AStatuts, TypeParentesCours AExclues,
                                        TypeDomaine ADomaine, std::span<const uint32_t> APeriodes,
                                        int32_t ADernier) const {
    ACours.Clear();
    const bool toutes = ADomaine.EstVide() || ADomaine == DomainePlein;
    for (const uint32_t n : FCours.TousLesNumeros()) {
        const TypeCours *c = FCours.Get(n);
        if (!c || !AStatuts.Contient(c->StatutCours) || AExclues.Contient(c->Parente)) continue;
        if (AExtraitsSeulement && !c->EstExtrait) continue;
        // Wider than CoursSurDomaine: potential weeks are enough even for a placed course, and the
        // weeks it holds are a second chance when the potential ones miss ADomaine.
        if (!toutes && c->DomainePotentiel.EstDisjoint(ADomaine) &&
            !(EstPlace(*c) && !c->DomaineCours.EstDisjoint(ADomaine)))
            continue;
        // -1 means no filter on periods. It must be tested here because CalendrierAvecPeriodes
        // answers false for an empty list, which would reject every course.
        if (ADernier != -1 && !CalendrierAvecPeriodes(c->NumeroCalendrier, APeriodes, ADernier))
            continue;
        ACours.Add(n);
    }
}

void TRequetesCours::CoursDesMatieres(TypeEnsembleCardinal &ACours,
                                      std::span<const uint32_t> AMatieres, int32_t ADernier,
                                      bool AAvecPeres, bool AAvecFils) const {
    // Simple courses are taken whatever the flags; fathers and children each need theirs. Both
    // searches below go through this filter, so they keep the same status and family rules.
    const auto prendre = [&](uint32_t ANumero) {
        const TypeCours *c = FCours.Get(ANumero);
        if (!c || c->StatutCours != EnseignementNormal) return;
        if (c->Parente == CoursSimple || (c->Parente == CoursPere && AAvecPeres) ||
            (c->Parente == CoursFils && AAvecFils))
            ACours.Add(ANumero);
    };
    ACours.Clear();
    for (int32_t i = 0; i <= ADernier && i < int32_t(AMatieres.size()); ++i) {
        const uint32_t matiere = AMatieres[size_t(i)];
        for (const uint32_t c : FCours.CoursDeMatiere(matiere)) prendre(c);
        // A teacher's relation can carry a subject other than the course's, so the course list
        // alone would miss those courses. A course met in both searches is still one member of the
        // set.
        for (const uint32_t rel : FRelationsCours.RelationsDeLaMatiere(matiere)) {
            const TypeRelationCoursRessource &r = FRelationsCours.GetExistant(rel);
            if (r.GenreRessource == TypeGenreRessource::Professeur) prendre(r.NumeroCours);
        }
    }
}

void TRequetesCours::CoursEnCoEnseignementNonPartage(TypeEnsembleCardinal &ACours) const {
    ACours.Clear();
    for (const uint32_t n : FCours.TousLesNumeros()) {
        const TypeCours *c = FCours.Get(n);
        // Both the requested and the actual distribution mode must be empty; a course with either
        // one set is not a candidate.
        if (!c || c->StatutCours != EnseignementNormal ||
            c->ModeRepartition != TypeModeRepartition::Aucun ||
            c->ModeRepartitionReel != TypeModeRepartition::Aucun)
            continue;
        if (FRelationsCours.EstRessourcePartageeEnCoEnseignement(n, DomainePlein)) continue;
        if (FRelationsCours.ProfesseursSimultanesDansCours(n, DomainePlein)) ACours.Add(n);
    }
}

// True when the record must be left out, judged alone without its family. The tests run from the
// calendar to the weeks available, then to the weeks held, and the first failure decides.
bool TRequetesCours::EstRecordHorsSelection(const TypeCours &ARecord,
                                            std::span<const uint32_t> APeriodes, int32_t ADernier,
                                            TypeDomaine ADomaine, bool AIgnorerNombreSemaines,
                                            bool AGarderPlacesSansSemaines,
                                            bool ASansPeriodesCloturees) const {
    if (ADernier != -1 && !CalendrierAvecPeriodes(ARecord.NumeroCalendrier, APeriodes, ADernier))
        return true;
    // Passing false clips the weeks to ADomaine even for a course that cannot be split, so a
    // course outside ADomaine cannot get in through its whole potential.
    const TypeDomaine calcul =
        DomaineDuCoursPourCalcul(ARecord, ADomaine, false, ASansPeriodesCloturees);
    if (calcul.EstVide()) return true;
    if (!AIgnorerNombreSemaines && SemainesComptees(calcul) == 0) return true;
    // A placed course must also hold one of the calculated weeks. AGarderPlacesSansSemaines spares
    // just the one whose DomaineCours is empty; one that holds weeks elsewhere is still left out.
    return EstPlace(ARecord) && ARecord.DomaineCours.EstDisjoint(calcul) &&
           (!AGarderPlacesSansSemaines || !ARecord.DomaineCours.EstVide());
}

bool TRequetesCours::EstCoursHorsSelection(uint32_t ACours, std::span<const uint32_t> APeriodes,
                                           int32_t ADernier, TypeDomaine ADomaine,
                                           bool AIgnorerNombreSemaines,
                                           bool AGarderPlacesSansSemaines,
                                           bool ASansPeriodesCloturees) const {
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return true;
    const auto hors = [&](const TypeCours &ARecord) {
        return EstRecordHorsSelection(ARecord, APeriodes, ADernier, ADomaine,
                                      AIgnorerNombreSemaines, AGarderPlacesSansSemaines,
                                      ASansPeriodesCloturees);
    };
    // The record's own failure settles the matter; the family can only exclude a course that
    // passed by itself.
    if (hors(*c)) return true;
    switch (c->Parente) {
    case CoursPere:
        // A father stays if at least one child does, so a father without children is left out. The
        // children are tested through hors and not through this method, which would send each of
        // them back to its father.
        for (const uint32_t fils : FCours.CoursFilsDe(ACours))
            if (const TypeCours *f = FCours.Get(fils); f && !hors(*f)) return false;
        return true;
    case CoursFils:
        // A child stays only if its father does. The father is judged with fixed flags, whatever
        // the caller asked: placed courses without weeks are not spared, and closed periods are
        // excluded.
        return EstCoursHorsSelection(c->NumeroCoursPere, APeriodes, ADernier, ADomaine,
                                     AIgnorerNombreSemaines, false, true);
    default: return false;
    }
}

namespace {
// Accepts a null pointer and answers false for it, so callers can pass the result of a lookup
// directly.
bool EstPermanenceTenue(const TypeCours *ACours) {
    return ACours && ACours->EstPermanence &&
           (ACours->StatutCours == EnseignementNormal ||
            ACours->StatutCours == EnseignementRemplacement);
}
} // namespace

bool TRequetesCours::ContientCoursPermanence(std::span<const uint32_t> ACours,
                                             int32_t ADernier) const {
    for (int32_t i = 0; i <= ADernier && i < int32_t(ACours.size()); ++i)
        if (EstPermanenceTenue(FCours.Get(ACours[size_t(i)]))) return true;
    return false;
}

// Not the opposite of ContientCoursPermanence: a mixed list gives true for both and an empty one
// false for both. An unknown course counts here as outside supervision.
bool TRequetesCours::ContientCoursHorsPermanence(std::span<const uint32_t> ACours,
                                                 int32_t ADernier) const {
    for (int32_t i = 0; i <= ADernier && i < int32_t(ACours.size()); ++i)
        if (!EstPermanenceTenue(FCours.Get(ACours[size_t(i)]))) return true;
    return false;
}

// --- Resources of a course ---

void TRequetesCours::ClassesDuCours(TypeEnsembleCardinal &AClasses, uint32_t ACours,
                                    TypeDomaine ADomaine) const {
    AClasses.Clear();
    for (const uint32_t classe : FRelationsCours.RessourcesDuCours(
             ACours, TypeGenreRessource::Classe, ADomaine, false, true))
        AClasses.Add(classe);
    // A part of a class stands for its class, so a course given to two parts of one class yields
    // that class once.
    for (const uint32_t partie : FRelationsCours.RessourcesDuCours(
             ACours, TypeGenreRessource::PartieDivision, ADomaine, false, true))
        AClasses.Add(FPartiesDeClasse.GetNumeroClasse(partie));
}

bool TRequetesCours::EstCoursDeLEtablissement(uint32_t ACours, uint32_t AEtablissement) const {
    TypeEnsembleCardinal classes;
    ClassesDuCours(classes, ACours, DomainePlein);
    for (const uint32_t classe : classes)
        if (const TypeClasse *c = FClasses.Get(classe);
            c && c->NumeroEtablissementBase == AEtablissement)
            return true;
    return false;
}

bool TRequetesCours::EstProfesseurDeLEtablissement(uint32_t AProfesseur,
                                                   uint32_t AEtablissement) const {
    // The reserved teacher is ruled out at once, whatever courses it is attached to.
    if (AProfesseur == FProfesseurs.PremierProfesseurReserve()) return false;
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementHistorique};
    for (const uint32_t cours : FRelationsCours.CoursDeRessource(
             TypeGenreRessource::Professeur, AProfesseur, statuts, DomainePlein, {}, false))
        if (EstCoursDeLEtablissement(cours, AEtablissement)) return true;
    return false;
}

// Gathers the course's own site, on request, and those of its rooms over the potential weeks
// within ADomaine. Site 0 means none and is not added, so an empty result is possible.
void TRequetesCours::SitesDuCours(TypeEnsembleCardinal &ASites, uint32_t ACours,
                                  TypeDomaine ADomaine, bool AAvecSitePropre) const {
    ASites.Clear();
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return;
    if (AAvecSitePropre && c->NumeroSite != 0) ASites.Add(c->NumeroSite);
    for (const uint32_t salle : FRelationsCours.RessourcesDuCours(
             ACours, TypeGenreRessource::Salle, c->DomainePotentiel * ADomaine, false, true))
        if (const uint32_t site = FSalles.GetNumeroSite(salle)) ASites.Add(site);
}

uint32_t TRequetesCours::SiteDuCours(uint32_t ACours, TypeDomaine ADomaine,
                                     bool &APlusieursSites) const {
    APlusieursSites = false;
    const TypeCours *c = FCours.Get(ACours);
    if (!c) return 0;
    TypeEnsembleCardinal sites;
    SitesDuCours(sites, ACours, ADomaine, true);
    APlusieursSites = sites.Count() > 1;
    // The course's own site takes priority over its rooms. With own site 3 and a room on site 5,
    // the result is 3 and APlusieursSites is true. Without an own site, the first one in the set
    // is returned.
    if (c->NumeroSite != 0) return c->NumeroSite;
    return sites.Count() > 0 ? sites[0] : 0;
}

bool TRequetesCours::ExisteCoursDuProfesseurReserve() const {
    const uint32_t nonDesigne = FProfesseurs.NumeroProfesseurNonDesigne();
    // 0 means there is no such teacher, so the relations are not searched for it.
    return nonDesigne != 0 &&
           !FRelationsCours.RelationsDeRessource(nonDesigne, TypeGenreRessource::Professeur)
                .isEmpty();
}

// --- Structural checks ---

bool TRequetesCours::EstCoursCollectif(uint32_t ACours, TypeDomaine ADomaine) const {
    using G = TypeGenreRessource;
    // Two teachers are enough by themselves. Otherwise classes and parts are added together, so
    // one class plus one part makes the course collective.
    if (FRelationsCours.NombreRessourcesDuCours(ACours, G::Professeur, ADomaine, true) >= 2)
        return true;
    return FRelationsCours.NombreRessourcesDuCours(ACours, G::Classe, ADomaine, true) +
               FRelationsCours.NombreRessourcesDuCours(ACours, G::PartieDivision, ADomaine, true) >
           1;
}

bool TRequetesCours::ProfesseurIncoherentDansFils(uint32_t APere, TypeDomaine ADomaine) const {
    using P = TypeGenrePeriode;
    const TypeCours *pere = FCours.Get(APere);
    if (!pere || pere->Parente != CoursPere) return false;
    QList<P> sortes;
    // A father held every week is checked once for A weeks and once for B weeks, as its children
    // may differ between them. Any other father gets a single pass, in which SemaineQ turns off
    // the filter on the children's Periode.
    if (pere->Periode == P::SemaineAB)
        sortes = {P::SemaineA, P::SemaineB};
    else
        sortes = {P::SemaineQ};
    for (const uint32_t professeur : FRelationsCours.RessourcesDuCours(
             APere, TypeGenreRessource::Professeur, ADomaine, false, true)) {
        const TCardinalDynArray fils = FRelationsCours.CoursFilsAvecRessource(
            APere, TypeGenreRessource::Professeur, professeur, ADomaine);
        for (const P sorte : sortes) {
            TypeEnsembleCardinal places;
            for (const uint32_t f : fils) {
                const TypeCours *c = FCours.Get(f);
                if (!c) continue;
                // A child held every week counts in both passes; an A child counts only in the A
                // pass.
                if (sorte != P::SemaineQ && c->Periode != sorte && c->Periode != P::SemaineAB)
                    continue;
                // A damaged duration reaches past the cycle: its places stop at the
                // cycle's last, already more than the father can have.
                const uint32_t n = FGrille.GetPlacesParCycle();
                // Places go into a set, so children taking place at the same time count once. The
                // duration is tested by subtraction because Place + Duree could wrap around with a
                // damaged value.
                for (uint32_t p = c->Place; p < n && p - c->Place < c->Duree; ++p) places.Add(p);
            }
            // The teacher must fill exactly the father's duration. For a father of 4 places,
            // children at 10 and 12 lasting 2 each give 4 places and agree; two children both at
            // 10 give 2 and do not.
            if (uint32_t(places.Count()) != pere->Duree) return true;
        }
    }
    return false;
}

bool TRequetesCours::ExisteFilsAvecPartieNonAutomatique(uint32_t APere,
                                                        TypeDomaine ADomaine) const {
    for (const uint32_t fils : FCours.CoursFilsDe(APere))
        for (const uint32_t partie : FRelationsCours.RessourcesDuCours(
                 fils, TypeGenreRessource::PartieDivision, ADomaine, false, true))
            switch (FPartiesDeClasse.GetGenerationAutomatique(partie)) {
            // The kinds listed are the accepted ones, manual splitting included. Any other kind,
            // even one added later, makes the answer true.
            case GAPDedoublement:
            case GAPUnTiersDeuxTiers:
            case GAPFillesGarcons:
            case GAPDedoublementManuel:
            case GAPEleve: break;
            default: return true;
            }
    return false;
}

// Adds up all the reasons as bits instead of stopping at the first, so a caller can show them
// together; 0 means no refusal. The course must exist.
uint8_t TRequetesCours::RaisonsRefusCoEnseignement(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours &c = FCours.GetExistant(ACours);
    uint8_t raisons = 0;
    if (!FRelationsCours.ProfesseursSimultanesDansCours(ACours, ADomaine))
        raisons |= RefusCoEnseignementSansProfesseursSimultanes;
    if (c.Parente == CoursPere) raisons |= RefusCoEnseignementCoursPere;
    if (c.ModeRepartition != TypeModeRepartition::Aucun) raisons |= RefusCoEnseignementRepartition;
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    for (const uint32_t rel :
         FRelationsCours.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur)) {
        const uint32_t m = FRelationsCours.GetExistant(rel).NumeroMatiere;
        // A teacher may carry the course's subject or the reserved empty one; a different subject
        // refuses co-teaching. One such teacher sets the bit, so the search stops there.
        if (m != c.NumeroMatiere && m != reservee) {
            raisons |= RefusCoEnseignementMatiereDeProfesseur;
            break;
        }
    }
    if (c.StatutCours != EnseignementNormal && c.StatutCours != EnseignementHistorique)
        raisons |= RefusCoEnseignementStatut;
    return raisons;
}

bool TRequetesCours::EstCoEnseignementPossible(uint32_t ACours, TypeDomaine ADomaine) const {
    return RaisonsRefusCoEnseignement(ACours, ADomaine) == 0;
}

bool TRequetesCours::EstCoursHeterogeneSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                  bool AAvecSalles, uint32_t ACalendrier) const {
    if (ADomaine.EstVide()) return false;
    const TypeCours &c = FCours.GetExistant(ACours);
    // The calendar changes the rule: with 0 the course must be normal, while with a given calendar
    // only the match counts and the status is not looked at.
    if (ACalendrier == 0 ? c.StatutCours != EnseignementNormal : ACalendrier != c.NumeroCalendrier)
        return false;
    // A child is judged with its whole family. Calendar 0 is passed on, so the father must be a
    // normal course even if the caller named a calendar.
    if (c.Parente == CoursFils)
        return EstCoursHeterogeneSurDomaine(c.NumeroCoursPere, ADomaine, AAvecSalles, 0);
    TCardinalDynArray membres;
    if (c.Parente == CoursPere) membres = FCours.CoursFilsDe(ACours);
    membres.append(ACours);
    for (const uint32_t m : membres) {
        const TypeCours *membre = FCours.Get(m);
        if (!membre) continue;
        const TypeDomaine v = membre->DomainePotentiel * ADomaine;
        if (v.EstVide()) continue;
        // A member covers all of ADomaine or none of it: for weeks 1 to 10, one on 1 to 5 makes
        // the course heterogeneous and one on 20 to 30 is skipped. Unlike
        // EstCoursConstantSurDomaine, non-worked weeks are not set aside.
        if (v != ADomaine) return true;
        for (const uint32_t rel : FRelationsCours.RelationsDuCours(m)) {
            const TypeRelationCoursRessource &r = FRelationsCours.GetExistant(rel);
            if (r.GenreRessource == TypeGenreRessource::Salle && !AAvecSalles) continue;
            const TypeDomaine d = r.DomaineRelation * v;
            // A resource present on some of the member's weeks but not all is a difference. Rooms
            // reach this test only when AAvecSalles is set.
            if (!d.EstVide() && d != v) return true;
        }
    }
    return false;
}

bool TRequetesCours::EstCoursHeterogeneSurDomaine(std::span<const uint32_t> ACours,
                                                  TypeDomaine ADomaine, bool AAvecSalles,
                                                  uint32_t ACalendrier) const {
    for (const uint32_t c : ACours)
        if (EstCoursHeterogeneSurDomaine(c, ADomaine, AAvecSalles, ACalendrier)) return true;
    return false;
}

int32_t TRequetesCours::DiagnosticPereCoEnseignement(uint32_t ACours, TypeDomaine ADomaine) const {
    using G = TypeGenreRessource;
    using P = TypeGenrePeriode;
    // Returns the number of the first condition that fails, or 0 if all hold: 1 not a father, 2
    // teachers lacking, 3 a child with another duration or period, 4 another domain, 5 closed
    // weeks. The order of the tests therefore decides which cause is reported.
    if (FCours.GetParente(ACours) != CoursPere) return 1;
    const TypeCours &pere = FCours.GetExistant(ACours);
    const TCardinalDynArray fils = FCours.CoursFilsDe(ACours);
    if (FRelationsCours.NombreRessourcesDuCours(ACours, G::Professeur, ADomaine, true) < 2)
        return 2;
    // Two teachers on the father are not enough: each child needs at least one of its own.
    for (const uint32_t f : fils)
        if (FRelationsCours.NombreRessourcesDuCours(f, G::Professeur, ADomaine, true) == 0)
            return 2;
    // Children of a SemaineQ father are expected on SemaineA; for other fathers, the children must
    // have the same period.
    const P periode = pere.Periode == P::SemaineQ ? P::SemaineA : pere.Periode;
    for (const uint32_t f : fils) {
        const TypeCours *c = FCours.Get(f);
        if (!c || c->Duree != pere.Duree || c->Periode != periode) return 3;
    }
    if (pere.DomainePotentiel != ADomaine) return 4;
    if (!(FDomaines.DomaineClotureCalendrier(pere.NumeroCalendrier) * pere.DomainePotentiel)
             .EstVide())
        return 5;
    return 0;
}

bool TRequetesCours::ProfesseurPartageAvecFrere(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    // An unknown course, or one that is not a child, gives true although it has no siblings to
    // compare.
    if (!c || c->Parente != CoursFils) return true;
    const TCardinalDynArray professeurs = FRelationsCours.RessourcesDuCours(
        ACours, TypeGenreRessource::Professeur, DomainePlein, false, true);
    if (professeurs.isEmpty()) return false;
    for (const uint32_t frere : FCours.CoursFreres(ACours))
        if (FRelationsCours.NumeroRelationCoursRessource(frere, TypeGenreRessource::Professeur,
                                                         professeurs.front()) != 0)
            return true;
    return false;
}

// The place in the family decides first: a father has groups by nature and a child has none,
// whatever its relations. Group relations are read for other courses only.
bool TRequetesCours::EstCoursAvecGroupes(const TypeCours &ARecord, uint32_t ACours) const {
    switch (ARecord.Parente) {
    case CoursPere: return true;
    case CoursFils: return false;
    default:
        return !FRelationsCours.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe)
                    .isEmpty();
    }
}

bool TRequetesCours::EstCoursAvecGroupesOuParties(const TypeCours &ARecord, uint32_t ACours) const {
    return EstCoursAvecGroupes(ARecord, ACours) ||
           (ARecord.Parente == CoursSimple &&
            !FRelationsCours.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::PartieDivision)
                 .isEmpty());
}

// Compares duration and period only, not weeks or resources. A father without children gives true,
// and a child that cannot be found gives false.
bool TRequetesCours::EstPereAFilsHomogenes(uint32_t ACours) const {
    const TypeCours *pere = FCours.Get(ACours);
    if (!pere || pere->Parente != CoursPere) return false;
    for (const uint32_t f : FCours.CoursFilsDe(ACours)) {
        const TypeCours *c = FCours.Get(f);
        if (!c || c->Duree != pere->Duree || FCours.GetPeriode(f) != pere->Periode) return false;
    }
    return true;
}
