/*
 * Measures pupils' absences along a year-long numbering of grid places, where a day is a run of
 * PPJ() consecutive places cut into morning and afternoon. The counting methods first clip an
 * absence to the requested span, with an open absence ending at a place derived from now, then
 * pull the dates in to working days and ask FaitsDeLaDate which half-days count on each date.
 * Report-card figures build on those raw and pro-rata counts, and pupil totals build on the
 * report-card figures. Amounts circulate in hundredths of a half-day until the pupil total divides
 * by 100. The object holds only references to its collaborators, so answers follow their current
 * state.
 */
#include "school/stages/RequetesAbsenceEleve.h"

#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/stages/RequetesStage.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/RequetesDispense.h"
#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr TypeDemiJournee Matin = TypeDemiJournee::Matin;
constexpr TypeDemiJournee ApresMidi = TypeDemiJournee::ApresMidi;
// Widened to 64 bits so that a place plus one can be compared with it without wrapping.
constexpr int64_t PlaceMaximale = int64_t(PlaceFinAbsenceOuverte);

const TypeEnsembleStatut StatutsCoursDEleve{EnseignementNormal, EnseignementRemplacement,
                                            EnseignementHistorique};

// Picks the bit matching the flag: true tests bit 1, false tests bit 0. A filter of 3 therefore
// accepts both values and a filter of 0 rejects both.
bool PasseFiltre(TypeFiltreAbsence AFiltre, bool AValeur) {
    return (AFiltre & (AValeur ? 2 : 1)) != 0;
}

// ANumerateur / ADenominateur (ADenominateur > 0) to the nearest integer, halves to even.
int64_t ArrondiPair(int64_t ANumerateur, int64_t ADenominateur) {
    // Integer division truncates toward zero, so a negative remainder is brought back into [0,
    // ADenominateur) and the quotient lowered. With -5/2, q goes from -2 to -3 and r from -1 to 1.
    int64_t q = ANumerateur / ADenominateur, r = ANumerateur % ADenominateur;
    if (r < 0) {
        r += ADenominateur;
        --q;
    }
    // An exact half goes up only from an odd quotient: 5/2 stays at 2, 7/2 goes from 3 to 4, and
    // -5/2 goes from -3 to -2.
    if (2 * r > ADenominateur || (2 * r == ADenominateur && (q & 1) != 0)) ++q;
    return q;
}

// The last date moved back and the first moved forward over closed days; false when the last
// falls before the first.
bool RamenerAuxJoursOuvres(TRequetesDatesCycles &ADates, TDateTime &ADebut, TDateTime &AFin,
                           bool &ADebutDeplace, bool &AFinDeplacee) {
    ADebutDeplace = AFinDeplacee = false;
    // The end has to be settled first: the loop on the start stops at AFin at the latest, and that
    // is a working day only because AFin has already been moved back to one.
    if (!ADates.EstJourOuvre(AFin)) {
        // The flags tell the caller that its first or last place no longer lies on the returned
        // date and must be recomputed from it.
        AFinDeplacee = true;
        while (!ADates.EstJourOuvre(AFin) && AFin >= ADebut) AFin -= 1;
        if (AFin < ADebut) return false;
    }
    if (!ADates.EstJourOuvre(ADebut)) {
        ADebutDeplace = true;
        while (!ADates.EstJourOuvre(ADebut) && ADebut < AFin) ADebut += 1;
    }
    return true;
}

// An absence's effective end where many are read at once: an open absence's end depends only
// on now, so it is computed once.
class TFinOuverte {
public:
    // The computed end is kept for the life of the object, so an instance belongs inside a single
    // query. Kept longer, it would go on answering with an old value of now.
    explicit TFinOuverte(std::function<uint32_t()> ACalculer) : FCalculer(std::move(ACalculer)) {}
    uint32_t Fin(const TypeAbsenceEleve &AAbsence) {
        if (!TXiAbsenceEleve::EstAbsenceOuverte(AAbsence)) return AAbsence.PlaceFin;
        // Computed at the first open absence met, so a list holding only closed absences never
        // pays for the walk back from now.
        if (!FFin) FFin = FCalculer();
        return *FFin;
    }

private:
    std::function<uint32_t()> FCalculer;
    std::optional<uint32_t> FFin;
};

} // namespace

// What one date gives a pupil's half-days: those that count, those that never count because
// free, those spent on an internship.
struct TRequetesAbsenceEleve::TFaitsDemiJournees {
    TypeSetDemiJournee Comptees;
    TypeSetDemiJournee LibresExclues;
    TypeSetDemiJournee Stage;
    // Both exclusions win over Comptees: a half-day with a course still does not count when it is
    // an excluded free one or falls on an internship.
    bool Compte(TypeDemiJournee ADemiJournee) const {
        return Comptees.Contient(ADemiJournee) && !LibresExclues.Contient(ADemiJournee) &&
               !Stage.Contient(ADemiJournee);
    }
};

// The collaborators are kept by reference, not owned, so each of them must outlive this object.
TRequetesAbsenceEleve::TRequetesAbsenceEleve(
    TXiAbsenceEleve &AAbsences, TXiMotifAbsenceEleve &AMotifs, TXiCours &ACours,
    TXiJourDeCycle &AJoursDeCycle, TParametresAbsenceEleve &AParametres, TParametresGrille &AGrille,
    TRequetesCoursDEleve &ACoursDEleve, TRequetesPlaces &APlaces, TRequetesDispense &ADispenses,
    TRequetesStage &AStages, TRequetesEmploiDuTemps &AEmploiDuTemps,
    TRequetesDatesCycles &ADatesCycles, TXiRelationDocJointEleveEvenementVS &ADocuments)
    : FAbsences(AAbsences), FMotifs(AMotifs), FCours(ACours), FJoursDeCycle(AJoursDeCycle),
      FParametres(AParametres), FGrille(AGrille), FCoursDEleve(ACoursDEleve), FPlaces(APlaces),
      FDispenses(ADispenses), FStages(AStages), FEmploiDuTemps(AEmploiDuTemps),
      FDatesCycles(ADatesCycles), FDocuments(ADocuments) {}

// At least 1, because the result is used as a divisor and a modulus throughout; a grid reporting
// zero places per day would otherwise divide by zero.
int64_t TRequetesAbsenceEleve::PPJ() const {
    return std::max<int64_t>(FGrille.GetPlacesParJour(), 1);
}

int64_t TRequetesAbsenceEleve::PremierePlace(TDateTime ADate) {
    return FPlaces.PremierePlaceAnnuelleDeDate(ADate);
}

// --- ends ---

bool TRequetesAbsenceEleve::EstPlaceOuvree(int64_t APlace) {
    // The day must be a working one in both cases. A free half-day closes the place only when
    // absences on free half-days are not counted.
    if (!FDatesCycles.EstJourOuvre(FPlaces.DateDePlaceAnnuelle(int32_t(APlace)))) return false;
    return FParametres.AbsencesSurDemiJourneesLibres() ||
           !FPlaces.EstDemiJourneeLibreDePlaceAnnuelle(int32_t(APlace));
}

// Walks back from the place of now until a place is open. With 10 places per day, place 37 on a
// closed day jumps to 37 / 10 * 10 - 1 = 29, the last place of the day before, while a free
// half-day is left one place at a time.
uint32_t TRequetesAbsenceEleve::PlaceFinOuverte() {
    int64_t p = FPlaces.PlaceAnnuelleDeDateHeure(Maintenant());
    const int64_t ppj = PPJ();
    while (p > 0 && !EstPlaceOuvree(p)) {
        // A closed day is passed at once rather than place by place.
        if (!FDatesCycles.EstJourOuvre(FPlaces.DateDePlaceAnnuelle(int32_t(p))))
            p = p / ppj * ppj - 1;
        else
            --p;
    }
    // The walk stops at place 0 without testing whether it is open, and the jump over a closed
    // first day gives -1. Negative results become 0 before the unsigned conversion, which would
    // otherwise turn them into a huge place.
    return uint32_t(std::max<int64_t>(p, 0));
}

// For an open absence the result can lie before PlaceDebut, when the absence starts later than
// now. Callers have to compare the two ends before using them as a span.
uint32_t TRequetesAbsenceEleve::PlaceFinEffective(const TypeAbsenceEleve &AAbsence) {
    return TXiAbsenceEleve::EstAbsenceOuverte(AAbsence) ? PlaceFinOuverte() : AAbsence.PlaceFin;
}

uint32_t TRequetesAbsenceEleve::PlaceFinEffectiveDAbsence(uint32_t AAbsence) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    // 0 is also a valid place, so this answer alone does not tell a missing absence from one
    // ending at the first place.
    return r ? PlaceFinEffective(*r) : 0;
}

// --- half-day facts of a date ---

TypeDemiJoursLibres TRequetesAbsenceEleve::DemiJoursLibres() const {
    // Read afresh at each call. The counting methods take the table as a parameter so that one
    // reading can serve a whole series of dates or absences.
    TypeDemiJoursLibres r;
    FJoursDeCycle.DemiJourneesLibresParIndice(r);
    return r;
}

// Finds which halves of the date hold at least one course the pupil has to attend. The courses
// come from the day's span of places, and each is placed by its position within the day.
TypeSetDemiJournee TRequetesAbsenceEleve::DemiJourneesAvecCoursDeLEleve(uint32_t AEleve,
                                                                        TDateTime ADate) {
    TypeSetDemiJournee r;
    const int64_t debut = PremierePlace(ADate);
    TCardinalDynArray cours;
    FCoursDEleve.CoursDElevePendantPlages(
        cours, AEleve, int32_t(debut), int32_t(debut + PPJ() - 1), ToutesCausesAnnulation,
        StatutsCoursDEleve, TypeParentesCours{TypeParenteCours::CoursPere}, GAEV_SansImportance);
    const uint32_t ppj = uint32_t(PPJ()), coupure = FGrille.GetPlaceDemiJourneeAbsence();
    for (const uint32_t c : cours) {
        const TypeCours *record = FCours.Get(c);
        // A course the pupil is exempted from on that date does not make its half-day a taught
        // one.
        if (!record || FDispenses.EstEleveDispenseDuCours(AEleve, c, ADate)) continue;
        const uint32_t place = FCours.GetPlace(c);
        // The position within the day decides the half. With 10 places per day cut at 5, a course
        // at place 13 lasting 3 starts at 3, in the morning, and its last place (13 + 3 - 1) % 10
        // = 5 falls in the afternoon, so both halves are marked.
        if (place % ppj < coupure) {
            r.Inclure(Matin);
            // A duration of 0 is taken as 1; the unsigned subtraction would otherwise put the last
            // place before the first.
            if ((place + std::max<uint32_t>(record->Duree, 1) - 1) % ppj >= coupure)
                r.Inclure(ApresMidi);
        } else {
            r.Inclure(ApresMidi);
        }
        // Both halves are found, so the remaining courses cannot change the answer.
        if (r.Contient(Matin) && r.Contient(ApresMidi)) break;
    }
    return r;
}

TRequetesAbsenceEleve::TFaitsDemiJournees
TRequetesAbsenceEleve::FaitsDeLaDate(uint32_t AEleve, TDateTime ADate,
                                     const TypeDemiJoursLibres &ALibres) {
    TFaitsDemiJournees r;
    int32_t semaine = 0, indice = 0;
    // A date outside the cycle has no usable cycle-day index, so none of its half-days is treated
    // as free.
    const bool dansCycle = FDatesCycles.SemaineDeDate(ADate, 2, semaine, indice);
    const bool selonCours = FParametres.AbsencesSurDemiJourneesLibres();
    TypeSetDemiJournee libres, tableLibres;
    for (const TypeDemiJournee d : {Matin, ApresMidi})
        if (dansCycle && ALibres.EstLibre(d, indice)) tableLibres.Inclure(d);
    // The setting gives free half-days one of two roles. When absences on them count, they go into
    // libres and still need a course to be counted; when they do not, they go into LibresExclues,
    // which Compte rejects even if a course takes place.
    if (selonCours)
        libres = tableLibres;
    else
        r.LibresExclues = tableLibres;

    // Under this setting a course is required in each half-day, free or not. Otherwise a half-day
    // that is not in libres counts without looking at the timetable.
    if (FParametres.GetPriseEnCompteCoursCalculDansDJ()) {
        r.Comptees = DemiJourneesAvecCoursDeLEleve(AEleve, ADate);
    } else {
        // The timetable is queried only when some free half-day depends on it, which saves a
        // course search on ordinary dates.
        const TypeSetDemiJournee avecCours =
            libres.EstVide() ? TypeSetDemiJournee{} : DemiJourneesAvecCoursDeLEleve(AEleve, ADate);
        for (const TypeDemiJournee d : {Matin, ApresMidi})
            if (!libres.Contient(d) || avecCours.Contient(d)) r.Comptees.Inclure(d);
    }
    if (!FParametres.PriseEnCompteAbsElevesEnStage()) {
        TypeSetDemiJournee demiJournees;
        if (FStages.EstEleveEnStageALaDate(AEleve, ADate, demiJournees))
            r.Stage = TypeSetDemiJournee{Matin, ApresMidi};
    }
    return r;
}

// --- raw and pro-rata counts ---

int32_t TRequetesAbsenceEleve::NombreDeDemiJourneesBrutes(uint32_t AAbsence, uint32_t APremiere,
                                                          uint32_t ADerniere,
                                                          const TypeDemiJoursLibres &ALibres) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return 0;
    // A copy of the row, so the count does not hold a pointer into the table across the queries
    // that follow.
    const TypeAbsenceEleve a = *r;
    const int64_t e = PlaceFinEffective(a);
    // Covers a span that misses the absence as well as an open absence whose end, taken from now,
    // comes before its start.
    if (std::min<int64_t>(ADerniere, e) < std::max<int64_t>(APremiere, a.PlaceDebut)) return 0;
    const int64_t ppj = PPJ(), coupure = FGrille.GetPlaceDemiJourneeAbsence();
    int64_t s = std::max<int64_t>(APremiere, a.PlaceDebut);
    int64_t b = std::min<int64_t>(ADerniere, e + 1);
    TDateTime debut = FPlaces.DateDePlaceAnnuelle(int32_t(s));
    TDateTime fin = b == 0 ? debut : FPlaces.DateDePlaceAnnuelle(int32_t(b - 1));
    bool debutDeplace = false, finDeplacee = false;
    if (!RamenerAuxJoursOuvres(FDatesCycles, debut, fin, debutDeplace, finDeplacee)) return 0;
    if (finDeplacee) b = PremierePlace(fin) + ppj - 1;
    // The first date moved forward, so the absence covers that day from its first place; the old s
    // belongs to an earlier, closed day.
    if (debutDeplace) s = PremierePlace(debut);
    int32_t n = 0;
    // With 10 places per day cut at 5, an absence on places 23 to 36 has s = 23 and b = 37. Day 2
    // gives 23 < 25 and 30 > 25, day 3 gives 30 < 35 and 37 > 35: four half-days if all of them
    // count. Ending at 34 gives b = 35, which is not past 35, so the last afternoon is not
    // counted.
    for (TDateTime d = debut; d <= fin; d += 1) {
        if (!FDatesCycles.EstJourOuvre(d)) continue;
        const int64_t premiere = PremierePlace(d);
        const int64_t jourDebut = d == debut ? s : premiere;
        const int64_t jourBorne = d == fin ? b : premiere + ppj;
        const TFaitsDemiJournees faits = FaitsDeLaDate(a.NumeroEleve, d, ALibres);
        if (faits.Compte(Matin) && jourDebut < premiere + coupure) ++n;
        if (faits.Compte(ApresMidi) && jourBorne > premiere + coupure) ++n;
    }
    return n;
}

int32_t TRequetesAbsenceEleve::NombreDeDemiJourneesBrutesDAbsence(uint32_t AAbsence) {
    return NombreDeDemiJourneesBrutes(AAbsence, 0, PlaceFinAbsenceOuverte, DemiJoursLibres());
}

// Adds up the absent places separately for mornings (cm) and afternoons (ca), removes the exempted
// ones, then divides each sum by the size of its half-day. One place missed thus weighs more in a
// short half-day than in a long one.
int32_t TRequetesAbsenceEleve::DemiJourneesCalculees(uint32_t AAbsence, uint32_t APremiere,
                                                     uint32_t ADerniere,
                                                     const TypeDemiJoursLibres &ALibres) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return 0;
    const TypeAbsenceEleve a = *r;
    int64_t f = std::min<int64_t>(ADerniere, PlaceFinEffective(a));
    int64_t s = std::max<int64_t>(APremiere, a.PlaceDebut);
    if (f < s) return 0;
    const int64_t ppj = PPJ();
    TDateTime debut = FPlaces.DateDePlaceAnnuelle(int32_t(s));
    TDateTime fin = FPlaces.DateDePlaceAnnuelle(int32_t(f));
    bool debutDeplace = false, finDeplacee = false;
    if (!RamenerAuxJoursOuvres(FDatesCycles, debut, fin, debutDeplace, finDeplacee)) return 0;
    // Once a date has moved, its whole day is covered: the end becomes the last place of the new
    // last day and the start the first place of the new first day.
    if (finDeplacee) f = PremierePlace(fin) + ppj - 1;
    if (debutDeplace) s = PremierePlace(debut);
    // Sizes of the two halves in places. Limiting the cut to the length of the day keeps pa from
    // going negative; either size may still be 0, which the final divisions allow for.
    const int64_t pm = std::min<int64_t>(FGrille.GetPlaceDemiJourneeAbsence(), ppj);
    const int64_t pa = ppj - pm;
    int64_t cm = 0, ca = 0;
    // Places 23 to 36, with 10 per day cut at 5: day 2 is cut at its start and gives cm = 2, ca =
    // 5; day 3 is cut at its end and gives cm = 5, ca = 2. Without exemptions that is 7 / 5 + 7 /
    // 5 half-days, hence 280, where the raw count gives 4 half-days.
    for (TDateTime d = debut; d <= fin; d += 1) {
        if (!FDatesCycles.EstJourOuvre(d)) continue;
        const TFaitsDemiJournees faits = FaitsDeLaDate(a.NumeroEleve, d, ALibres);
        const bool matin = faits.Compte(Matin), apresMidi = faits.Compte(ApresMidi);
        const int64_t premiere = PremierePlace(d), derniere = premiere + ppj - 1;
        const int64_t coupure = premiere + pm;
        // A single day is handled apart because both ends can cut the same half. Beyond that, a
        // first day starting on its first place or a last day ending on its last place drops
        // through to the final branch and counts whole.
        if (d == debut && d == fin) {
            if (matin && s < coupure) cm += f < coupure ? f - s + 1 : coupure - s;
            if (apresMidi && f >= coupure) ca += s >= coupure ? f - s + 1 : f - coupure + 1;
        } else if (d == debut && s > premiere) {
            if (s < coupure) {
                if (matin) cm += coupure - s;
                if (apresMidi) ca += pa;
            } else if (apresMidi) {
                ca += derniere - s + 1;
            }
        } else if (d == fin && f < derniere) {
            if (f >= coupure) {
                if (matin) cm += pm;
                if (apresMidi) ca += f - coupure + 1;
            } else if (matin) {
                cm += f - premiere + 1;
            }
        } else {
            if (matin) cm += pm;
            if (apresMidi) ca += pa;
        }
    }
    TypeBilanDispense bilan;
    FDispenses.BilanDispensesEleve(bilan, a.NumeroEleve, uint32_t(s), uint32_t(f + 1));
    const int64_t dispensesMatin = bilan.NombrePlacesMatin;
    // The afternoon share is the total minus the morning share, hence the check for a negative
    // value before it is used.
    const int64_t dispensesApresMidi = int64_t(bilan.NombrePlaces) - dispensesMatin;
    // Exempted places are removed from their own half only, and not at all when they exceed what
    // was counted there, so neither sum drops below zero.
    if (dispensesMatin <= cm) cm -= dispensesMatin;
    if (dispensesApresMidi >= 0 && dispensesApresMidi <= ca) ca -= dispensesApresMidi;
    // Both fractions share the denominator pm * pa so that rounding happens once. With halves of 3
    // places and one place missed in each, 600 / 9 rounds to 67, while rounding 33.3 twice would
    // give 66. The next two lines serve a day with a single half and avoid dividing by zero.
    if (pm > 0 && pa > 0) return int32_t(ArrondiPair(cm * 100 * pa + ca * 100 * pm, pm * pa));
    if (pm > 0) return int32_t(ArrondiPair(cm * 100, pm));
    if (pa > 0) return int32_t(ArrondiPair(ca * 100, pa));
    return 0;
}

int32_t TRequetesAbsenceEleve::DemiJourneesCalculeesDAbsence(uint32_t AAbsence) {
    // Place 0 and the open-end place stand for a span without limits, so only the absence's own
    // ends apply.
    return DemiJourneesCalculees(AAbsence, 0, PlaceFinAbsenceOuverte, DemiJoursLibres());
}

int32_t TRequetesAbsenceEleve::SommeDemiJourneesCalculees(const TCardinalDynArray &AAbsences,
                                                          uint32_t APremiere, uint32_t ADerniere) {
    // The free half-days are read once for the whole list. Each absence is rounded to a hundredth
    // before it is added, so the sum carries those individual roundings.
    const TypeDemiJoursLibres libres = DemiJoursLibres();
    int32_t somme = 0;
    for (const uint32_t n : AAbsences)
        somme += DemiJourneesCalculees(n, APremiere, ADerniere, libres);
    return somme;
}

// --- report cards ---

int32_t TRequetesAbsenceEleve::CalculerDemiJourneesBulletinDAbsence(uint32_t AAbsence,
                                                                    bool &ACalculee) {
    const bool brute = FParametres.GetDemiJourneeBruteBulletin();
    // Set before any return, so the caller learns which kind of count applies even when the
    // absence is missing or its motive is not counted.
    ACalculee = !brute;
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return 0;
    // Number 0 means no motive; such an absence is counted and the motive table is not consulted.
    if (r->NumeroMotif != 0 && FMotifs.NePasComptabiliserBulletin(r->NumeroMotif)) return 0;
    const TypeDemiJoursLibres libres = DemiJoursLibres();
    // The raw count is in whole half-days and is multiplied by 100 to share the unit of the
    // pro-rata count.
    return brute ? NombreDeDemiJourneesBrutes(AAbsence, 0, PlaceFinAbsenceOuverte, libres) * 100
                 : DemiJourneesCalculees(AAbsence, 0, PlaceFinAbsenceOuverte, libres);
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletinDAbsence(uint32_t AAbsence) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return 0;
    // The amount of an open absence grows as time passes, so a stored value would lag behind. A
    // personalised value is kept even then.
    if (TXiAbsenceEleve::EstAbsenceOuverte(*r) &&
        r->ModeCalculDJBulletin != TypeModeCalculDJBulletin::Personnalise) {
        bool calculee = false;
        return CalculerDemiJourneesBulletinDAbsence(AAbsence, calculee);
    }
    return r->DemiJourneesBulletin;
}

bool TRequetesAbsenceEleve::ExisteAbsencePrecedenteDansLaDemiJournee(
    uint32_t AAbsence, bool AParLaFin, const TCardinalDynArray &ACandidates) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return false;
    const TypeAbsenceEleve a = *r;
    const int32_t reference = int32_t(AParLaFin ? PlaceFinEffective(a) : a.PlaceDebut);
    const TDateTime date = FPlaces.DateDePlaceAnnuelle(reference);
    const TypeDemiJournee demiJournee = FPlaces.DemiJourneeDePlaceAnnuelle(reference);
    const TCardinalDynArray absences = FAbsences.AbsencesDeEleve(a.NumeroEleve);
    const auto ici = std::find(absences.begin(), absences.end(), AAbsence);
    // Goes back from the absence toward the start of the pupil's list, so absences placed after it
    // are never considered. The answer depends on that list being in order of place.
    for (auto i = ici; i != absences.begin();) {
        const uint32_t n = *--i;
        const TypeAbsenceEleve *candidate = FAbsences.Get(n);
        if (!candidate) continue;
        const int32_t fin = int32_t(PlaceFinEffective(*candidate));
        // The first earlier absence ending on another date ends the search, whether or not it is a
        // candidate, as this test comes before the other conditions.
        if (FPlaces.DateDePlaceAnnuelle(fin) != date) break;
        if (candidate->NumeroEleve == a.NumeroEleve &&
            std::find(ACandidates.begin(), ACandidates.end(), n) != ACandidates.end() &&
            FPlaces.DemiJourneeDePlaceAnnuelle(fin) == demiJournee &&
            !(candidate->NumeroMotif != 0 &&
              FMotifs.NePasComptabiliserBulletin(candidate->NumeroMotif)))
            return true;
    }
    return false;
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletinDAbsenceSurPlaces(
    uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere,
    const TCardinalDynArray &ADejaComptees) {
    try {
        const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
        if (!r) return 0;
        const TypeAbsenceEleve a = *r;
        const int64_t e = PlaceFinEffective(a);
        const int64_t f = std::min<int64_t>(ADerniere, e);
        const int64_t s = std::max<int64_t>(APremiere, a.PlaceDebut);
        if (f < s) return 0;
        const TypeModeCalculDJBulletin mode = a.ModeCalculDJBulletin;
        // The span covers the whole absence, so the report-card value applies as it stands;
        // recomputing is left to absences cut by the span.
        if (s == a.PlaceDebut && f == e) {
            const int32_t v = DemiJourneesBulletinDAbsence(AAbsence);
            // Two absences sharing a half-day would count it twice in raw mode. If an absence
            // already counted ends on the morning where this one begins, a value of 300 becomes
            // 200; a value under 100 becomes 0 rather than negative.
            if (mode == TypeModeCalculDJBulletin::DJBrute &&
                ExisteAbsencePrecedenteDansLaDemiJournee(AAbsence, false, ADejaComptees))
                return v < 100 ? 0 : v - 100;
            return v;
        }
        const TypeDemiJoursLibres libres = DemiJoursLibres();
        switch (mode) {
        case TypeModeCalculDJBulletin::DJBrute:
            return NombreDeDemiJourneesBrutes(AAbsence, APremiere, ADerniere, libres) * 100;
        case TypeModeCalculDJBulletin::DJCalculee:
            return DemiJourneesCalculees(AAbsence, APremiere, ADerniere, libres);
        case TypeModeCalculDJBulletin::Personnalise: {
            // A personalised value cannot be recomputed, so it is shared out by working places:
            // 300 for an absence of 20 such places, 5 of them in the span, gives 300 * 5 / 20 =
            // 75.
            const int64_t partie = FPlaces.NombrePlacesAnnuellesOuvrables(int32_t(s), int32_t(f));
            const int64_t tout =
                FPlaces.NombrePlacesAnnuellesOuvrables(int32_t(a.PlaceDebut), int32_t(e));
            // ArrondiPair needs a positive denominator, and an absence without a single working
            // place would give it 0.
            if (tout <= 0) return 0;
            return int32_t(
                ArrondiPair(int64_t(DemiJourneesBulletinDAbsence(AAbsence)) * partie, tout));
        }
        }
        return 0;
    } catch (...) {
        // Called inside the handler so that it can let the current exception continue; if it
        // returns, the failure becomes an amount of 0.
        RelancerSiGrave();
        return 0;
    }
}

bool TRequetesAbsenceEleve::EstAbsenceRetenue(const TypeAbsenceEleve &AAbsence,
                                              bool ASansNonComptabilises,
                                              TypeFiltreAbsence ARecevable,
                                              TypeFiltreAbsence AReglee,
                                              const TCardinalDynArray &AMotifs) const {
    // Report-card exclusion comes from the motive, so an absence without one passes this test. It
    // can still be dropped below, when AMotifs is not empty and does not contain 0.
    if (ASansNonComptabilises && AAbsence.NumeroMotif != 0 &&
        FMotifs.NePasComptabiliserBulletin(AAbsence.NumeroMotif))
        return false;
    if (!PasseFiltre(ARecevable, AAbsence.MotifRecevable) || !PasseFiltre(AReglee, AAbsence.Reglee))
        return false;
    return AMotifs.isEmpty() ||
           std::find(AMotifs.begin(), AMotifs.end(), AAbsence.NumeroMotif) != AMotifs.end();
}

double TRequetesAbsenceEleve::NombreDeDemiJourneesDAbsenceDeLEleve(
    uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere, bool ASansNonComptabilises,
    TypeFiltreAbsence ARecevable, TypeFiltreAbsence AReglee, const TCardinalDynArray &AMotifs) {
    // Grows as the list is read, so each absence is compared only with those already added to the
    // total. Absences rejected by the filters stay out of it and so never cost a later one its
    // first half-day.
    TCardinalDynArray comptees;
    int64_t somme = 0;
    for (const uint32_t n : FAbsences.AbsencesDeEleve(AEleve)) {
        const TypeAbsenceEleve *r = FAbsences.Get(n);
        if (!r || !EstAbsenceRetenue(*r, ASansNonComptabilises, ARecevable, AReglee, AMotifs))
            continue;
        somme += DemiJourneesBulletinDAbsenceSurPlaces(n, APremiere, ADerniere, comptees);
        comptees.append(n);
    }
    // Summed as integers in hundredths and divided once, which avoids accumulating floating-point
    // error.
    return double(somme) / 100;
}

// --- merging ---

bool TRequetesAbsenceEleve::AbsencesFusionnables(const TypeAbsenceEleve &A1,
                                                 const TypeAbsenceEleve &A2) {
    return A1.NumeroEleve == A2.NumeroEleve && A1.NumeroMotif == A2.NumeroMotif &&
           A1.DTSignalementFamille == 0 && A1.DTSignalementAcademie == 0 &&
           A2.DTSignalementFamille == 0 && A2.DTSignalementAcademie == 0;
}

bool TRequetesAbsenceEleve::AbsenceFusionnableAvecPrecedente(const TypeAbsenceEleve &ASuivante,
                                                             const TypeAbsenceEleve &APrecedente) {
    if (!AbsencesFusionnables(ASuivante, APrecedente)) return false;
    // Directly adjacent places merge wherever they fall in the day. The addition is done on 64
    // bits so that it cannot wrap at the top of the unsigned range.
    if (int64_t(APrecedente.PlaceFin) + 1 == int64_t(ASuivante.PlaceDebut)) return true;
    const int64_t ppj = PPJ();
    int64_t fin = APrecedente.PlaceFin;
    // Across a gap, the earlier absence must run to the last place of its day and the later one
    // begin on the first place of its own; otherwise some attended time may lie between them.
    if (fin % ppj != ppj - 1 || ASuivante.PlaceDebut % ppj != 0) return false;
    // With 10 places per day and weekday indices 5 and 6 closed, an absence ending at 49 gives day
    // 5, which moves on to day 7. One beginning at 70 is on day 7 and merges, if no free half-day
    // comes into play. Taking jour % 7 as the index supposes that day 0 of the numbering has index
    // 0.
    int64_t jour = fin / ppj + 1;
    // A grid without a working weekday, or a cycle of free half-days only, would walk for
    // ever: past a week, or past a cycle, the absences are not merged.
    int32_t jours = 0;
    while (!FGrille.GetJoursOuvres(TypeIndiceJoursOuvres(jour % 7))) {
        if (++jours >= 7) return false;
        ++jour;
    }
    if (!FParametres.AbsencesSurDemiJourneesLibres()) {
        const int64_t pas = ppj / 2;
        const int64_t demiJourneesDuCycle = 2 * int64_t(FGrille.GetJoursOuvresParCycle());
        int64_t demiJournees = 0;
        while (fin + 1 <= PlaceMaximale &&
               FPlaces.EstDemiJourneeLibreDePlaceAnnuelle(int32_t(fin + 1))) {
            if (++demiJournees > demiJourneesDuCycle) return false;
            fin += pas;
            jour = fin / ppj + 1;
        }
    }
    return jour >= int64_t(ASuivante.PlaceDebut) / ppj;
}

// --- lookups ---

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDeLEleveEntrePlaces(uint32_t AEleve,
                                                                     uint32_t APremiere,
                                                                     uint32_t ADerniere) {
    TCardinalDynArray r;
    TFinOuverte finOuverte([this] { return PlaceFinOuverte(); });
    for (const uint32_t n : FAbsences.AbsencesDeEleve(AEleve)) {
        const TypeAbsenceEleve *a = FAbsences.Get(n);
        // Both bounds are inclusive. An open absence reaches no further than its end taken from
        // now, so it is not found at a later place.
        if (a && a->PlaceDebut <= ADerniere && finOuverte.Fin(*a) >= APremiere) r.append(n);
    }
    return r;
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDeLEleveEntreDates(uint32_t AEleve,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) {
    // A date before the first place gives a negative number, raised to 0 here because the unsigned
    // conversion would turn it into a very large place.
    return AbsencesDeLEleveEntrePlaces(
        AEleve, uint32_t(std::max(FPlaces.PremierePlaceAnnuelleDeDate(ADebut), 0)),
        uint32_t(std::max(FPlaces.DernierePlaceAnnuelleDeDate(AFin), 0)));
}

uint32_t TRequetesAbsenceEleve::AbsenceDeLEleveALaPlace(uint32_t AEleve, int32_t ASemaine,
                                                        int32_t APlace) {
    const int32_t place = FPlaces.PlaceAnnuelleDePlace(APlace, ASemaine);
    // A negative result means the weekly place has no counterpart in the year's numbering, so no
    // absence can cover it.
    if (place < 0) return 0;
    const TCardinalDynArray absences =
        AbsencesDeLEleveEntrePlaces(AEleve, uint32_t(place), uint32_t(place));
    // The list follows the order of places, not of numbers, hence the search for the minimum
    // instead of taking the first entry.
    return absences.isEmpty() ? 0 : *std::min_element(absences.begin(), absences.end());
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesEntrePlaces(uint32_t APremiere,
                                                             uint32_t ADerniere) {
    // The interval key gives the closed absences meeting the span and every open one starting
    // by its end; an open one starting before the span must still reach it by now.
    TCardinalDynArray r;
    TFinOuverte finOuverte([this] { return PlaceFinOuverte(); });
    for (const uint32_t n : FAbsences.AbsencesChevauchant(APremiere, ADerniere)) {
        const TypeAbsenceEleve &a = *FAbsences.Get(n);
        if (a.PlaceDebut >= APremiere || finOuverte.Fin(a) >= APremiere) r.append(n);
    }
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesEntreDates(TDateTime ADebut, TDateTime AFin) {
    // Dates lying wholly before the first place both become 0, and the comparison below then
    // answers with an empty list.
    const int32_t premiere = std::max(FPlaces.PremierePlaceAnnuelleDeDate(ADebut), 0);
    const int32_t derniere = std::max(FPlaces.DernierePlaceAnnuelleDeDate(AFin), 0);
    if (derniere <= premiere) return {};
    return AbsencesEntrePlaces(uint32_t(premiere), uint32_t(derniere));
}

TDateTime TRequetesAbsenceEleve::DateDebutDAbsence(uint32_t AAbsence) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    return r ? FPlaces.DateHeureDePlaceAnnuelle(int32_t(r->PlaceDebut), false) : 0;
}

TDateTime TRequetesAbsenceEleve::DateFinDAbsence(uint32_t AAbsence) {
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    return r ? FPlaces.DateHeureDePlaceAnnuelle(int32_t(PlaceFinEffective(*r)), false) : 0;
}

bool TRequetesAbsenceEleve::EstAbsenceSurUnSeulJour(uint32_t AAbsence) {
    // Needed before the comparison: for a missing absence both dates are 0, which would compare
    // equal and answer true.
    if (!FAbsences.Get(AAbsence)) return false;
    // The whole part of a TDateTime is the day, so truncating ignores the time. An open absence is
    // measured up to now, and its answer can turn from true to false as days pass.
    return std::trunc(DateDebutDAbsence(AAbsence)) == std::trunc(DateFinDAbsence(AAbsence));
}

TypeEnsembleCardinal TRequetesAbsenceEleve::DocumentsJointsDAbsence(uint32_t AAbsence) const {
    return TypeEnsembleCardinal(FDocuments.DocumentsDeEvenement(AAbsence, GEVS_AbsenceEleve));
}

// --- course places and attendance ---

int32_t TRequetesAbsenceEleve::PlacesDeCoursEntrePlaces(uint32_t AEleve, int64_t APremiere,
                                                        int64_t ADerniere) {
    // Exempted courses are not attended, so not missed either.
    return FGrille.PlacesDeDuree(FEmploiDuTemps.DureeDesCoursDeLEleve(
        AEleve, int32_t(APremiere), int32_t(std::min(ADerniere, int64_t(INT32_MAX))), true));
}

int32_t TRequetesAbsenceEleve::NombreDePlacesDeCoursManqueesEntreDates(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin, bool AActif, bool ASansNonComptabilises,
    TypeFiltreAbsence ARecevable, TypeFiltreAbsence AReglee) {
    if (!AActif) return 0;
    const int64_t premiere = std::max(FPlaces.PremierePlaceAnnuelleDeDate(ADebut), 0);
    const int64_t derniere = FPlaces.DernierePlaceAnnuelleDeDate(AFin);
    if (derniere <= 0 || derniere < premiere) return 0;
    // On 64 bits: a grid whose places last nothing gives the largest count per absence.
    int64_t n = 0;
    for (const uint32_t a :
         AbsencesDeLEleveEntrePlaces(AEleve, uint32_t(premiere), uint32_t(derniere))) {
        const TypeAbsenceEleve *r = FAbsences.Get(a);
        if (!EstAbsenceRetenue(*r, ASansNonComptabilises, ARecevable, AReglee, {})) continue;
        // Clipped to the requested span as well as to the absence, so courses missed before or
        // after the dates are left out.
        n += PlacesDeCoursEntrePlaces(AEleve, std::max<int64_t>(premiere, r->PlaceDebut),
                                      std::min<int64_t>(derniere, PlaceFinEffective(*r)));
    }
    // Brought down to the largest 32-bit value before the conversion, which could otherwise yield
    // a negative count.
    return int32_t(std::min<int64_t>(n, INT32_MAX));
}

double TRequetesAbsenceEleve::TauxDePresenceDeLEleve(uint32_t AEleve, TDateTime ADebut,
                                                     TDateTime AFin) {
    const int64_t premiere = std::max(FPlaces.PremierePlaceAnnuelleDeDate(ADebut), 0);
    const int64_t derniere = FPlaces.DernierePlaceAnnuelleDeDate(AFin);
    // Total and missed places go through the same method, so an exempted course is absent from
    // both sides of the ratio.
    const int32_t total = PlacesDeCoursEntrePlaces(AEleve, premiere, derniere);
    if (total < 1) return 0;
    // Absences whose motive is not counted on report cards do not lower the rate. With 40 course
    // places and 6 missed, the rate is 34 / 40 = 0.85.
    const int32_t manquees = NombreDePlacesDeCoursManqueesEntreDates(
        AEleve, ADebut, AFin, true, true, FiltreAbsenceTout, FiltreAbsenceTout);
    return double(total - manquees) / total;
}

// --- the pupils at a place, and change rights ---

bool TRequetesAbsenceEleve::MemeMotifDAbsenceALaPlace(const TCardinalDynArray &AEleves,
                                                      uint32_t APlace, uint32_t &AMotif) {
    AMotif = 0;
    if (AEleves.isEmpty()) return false;
    // The motive of the first absence covering the place; none without an absence.
    std::optional<std::optional<uint32_t>> commun;
    for (const uint32_t eleve : AEleves) {
        // The inner optional stays empty for a pupil who is present and holds 0 for one absent
        // without motive. The two states differ, so a group mixing them answers false; the outer
        // optional only says whether a pupil has been read yet.
        std::optional<uint32_t> etat;
        for (const uint32_t n : AbsencesDeLEleveEntrePlaces(eleve, APlace, APlace)) {
            etat = FAbsences.Get(n)->NumeroMotif;
            break;
        }
        if (commun && *commun != etat) return false;
        commun = etat;
    }
    // Dereferencing is valid because the list is not empty, so the loop stored a state. If
    // everyone is present, AMotif keeps the 0 set at the start.
    if (*commun) AMotif = **commun;
    return true;
}

bool TRequetesAbsenceEleve::PeutModifierAbsence(const TypeIndividuAuteur &AIndividu,
                                                uint32_t AAbsence, uint32_t APlace,
                                                int32_t &ACode) {
    // Sets the code and gives the answer together, so ACode is written on every path out of the
    // method.
    const auto repondre = [&](bool APermis, int32_t ACodeRefus) {
        ACode = ACodeRefus;
        return APermis;
    };
    const TypeAbsenceEleve *r = FAbsences.Get(AAbsence);
    if (!r) return repondre(false, RefusAbsenceInterdit);
    const TypeAbsenceEleve a = *r;
    const bool ouverte = TXiAbsenceEleve::EstAbsenceOuverte(a);
    // Tested before the kind of individual, so an open absence already over at that place is
    // refused to administrative staff too. A closed absence is not compared with the place.
    if (ouverte && PlaceFinEffective(a) < APlace) return repondre(false, RefusAbsenceTerminee);
    switch (AIndividu.Genre) {
    case GIA_Administratif: return repondre(true, RefusAbsenceAucun);
    case GIA_Personnel:
    case GIA_Professeur: break;
    default: return repondre(false, RefusAbsenceInterdit);
    }
    // From here on the individual is a teacher or a staff member, and either may change an open
    // absence whoever entered it.
    if (ouverte) return repondre(true, RefusAbsenceAucun);
    // For an absence entered by administrative staff, the setting alone decides, so authorship is
    // not examined.
    if (a.GenreIndividu == GIA_Administratif)
        return FParametres.GetAutorisationProfASupprimerAbsenceVS()
                   ? repondre(true, RefusAbsenceAucun)
                   : repondre(false, RefusAbsenceVieScolaire);
    int32_t code = RefusAbsenceAucun;
    // Kind and number must both match: the same number under another kind designates someone else.
    // The code found here decides the answer, so permission and code cannot disagree.
    if (a.GenreIndividu == AIndividu.Genre && a.NumeroIndividu == AIndividu.Numero)
        code = RefusAbsenceAucun;
    else if (a.GenreIndividu == GIA_Professeur)
        code = RefusAbsenceAutreProfesseur;
    else if (a.GenreIndividu == GIA_Personnel)
        code = RefusAbsenceAutrePersonnel;
    return repondre(code == RefusAbsenceAucun, code);
}
