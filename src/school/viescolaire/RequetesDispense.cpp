/*
 * Matches pupils' exemptions with courses and counts the places they cover. Both sides are brought
 * to annual places: a course's place is converted for a given week, and an exemption holds its two
 * bounds, both included, in that unit. The lookups return the first exemption that fits, or 0, and
 * the reports add up places; in both, an exemption on the subject given by NumeroMatiereVide fits
 * any subject. The last two methods turn dates into places and list the exemptions found there.
 */
#include "school/viescolaire/RequetesDispense.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/viescolaire/Dispense.h"

#include <algorithm>
#include <cmath>

namespace {
// The lookups and the report take a course's place into account only in these two states.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

const TypeEnsembleStatut StatutsBilan{EnseignementNormal, EnseignementRemplacement,
                                      EnseignementHistorique};
} // namespace

TRequetesDispense::TRequetesDispense(TXiDispense &ADispenses, TXiCours &ACours,
                                     TXiMatiere &AMatieres, TParametresAnnee &AAnnee,
                                     TParametresGrille &AGrille, TRequetesCoursDEleve &ACoursDEleve,
                                     TRequetesPlaces &APlaces, TRequetesSubstituts &ASubstituts,
                                     TRequetesDatesCycles &ADatesCycles)
    : FDispenses(ADispenses), FCours(ACours), FMatieres(AMatieres), FAnnee(AAnnee),
      FGrille(AGrille), FCoursDEleve(ACoursDEleve), FPlaces(APlaces), FSubstituts(ASubstituts),
      FDatesCycles(ADatesCycles) {}

int32_t TRequetesDispense::SemaineDeDate(TDateTime ADate) const {
    bool dansAnnee = false;
    return FDatesCycles.SemaineDeDateDansAnnee(ADate, dansAnnee);
}

uint32_t TRequetesDispense::MatiereDuCours(uint32_t ACours, uint32_t AEleve,
                                           int32_t ASemaine) const {
    return FCoursDEleve.MatiereDuCoursPourEleve(ACours, AEleve, DomaineDeSemaine(ASemaine),
                                                GAEV_SansImportance, false);
}

bool TRequetesDispense::EstNonAssure(uint32_t ACours, int32_t ASemaine) const {
    return FSubstituts.EstCoursNonAssure(ACours, DomaineDeSemaine(ASemaine),
                                         ToutesCausesAnnulation);
}

// Wants the whole course inside the exemption, and returns the first that fits in the order of the
// pupil's list. AExacte says whether that one covers this course and nothing more.
uint32_t TRequetesDispense::DispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours,
                                                   TDateTime ADate, bool &AExacte) const {
    AExacte = false;
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours) return 0;
    const int32_t w = SemaineDeDate(ADate);
    const uint32_t matiere = MatiereDuCours(ACours, AEleve, w);
    const int64_t a1 = FPlaces.PlaceAnnuelleDePlace(int32_t(FCours.GetPlace(ACours)), w);
    // Last place, included: a course at 100 with a length of 2 ends at 101, so an exemption from
    // 100 to 100 does not fit it.
    const int64_t a2 = a1 + int64_t(cours->Duree) - 1;
    if (!matiere || !EstPlace(FCours.GetEtat(ACours))) return 0;
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    for (const uint32_t n : FDispenses.DispensesDEleve(AEleve)) {
        const TypeDispense *r = FDispenses.Get(n);
        if (!r || (r->NumeroMatiere != matiere && r->NumeroMatiere != reservee)) continue;
        // Compared as signed 64-bit values, since an unsigned comparison would turn a negative
        // place into a huge one.
        if (int64_t(r->PlaceDebut) <= a1 && a2 <= int64_t(r->PlaceFin)) {
            AExacte = EstDispenseExacte(n, ACours);
            return n;
        }
    }
    return 0;
}

bool TRequetesDispense::EstEleveDispenseDuCours(uint32_t AEleve, uint32_t ACours,
                                                TDateTime ADate) const {
    bool exacte = false;
    return DispenseDuCoursALaDate(AEleve, ACours, ADate, exacte) != 0;
}

// Unlike DispenseDuCoursALaDate, looks only at the course's first place: an exemption from 100 to
// 100 fits a course running from 100 to 101. A week that begins before the year's first day gives
// 0.
uint32_t TRequetesDispense::DispenseDuCoursSemaine(uint32_t AEleve, uint32_t ACours,
                                                   int32_t ASemaine) const {
    const uint32_t matiere = MatiereDuCours(ACours, AEleve, ASemaine);
    if (!matiere || !EstPlace(FCours.GetEtat(ACours)) ||
        FDatesCycles.PremierJourSemaine(ASemaine) < std::trunc(FDatesCycles.DateDebutAnnee()))
        return 0;
    const int64_t p = FPlaces.PlaceAnnuelleDePlace(int32_t(FCours.GetPlace(ACours)), ASemaine);
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    for (const uint32_t n : FDispenses.DispensesDEleve(AEleve)) {
        const TypeDispense *r = FDispenses.Get(n);
        if (!r || (r->NumeroMatiere != matiere && r->NumeroMatiere != reservee)) continue;
        if (int64_t(r->PlaceDebut) <= p && p <= int64_t(r->PlaceFin)) return n;
    }
    return 0;
}

bool TRequetesDispense::ExisteDispenseCours(uint32_t AEleve, uint32_t ACours,
                                            int32_t ASemaine) const {
    return FDispenses.Get(DispenseDuCoursSemaine(AEleve, ACours, ASemaine)) != nullptr;
}

// Exact means that the bounds are the course's own first and last places, on a single date, for
// the very subject the pupil has in it. The empty subject gets no special treatment here.
bool TRequetesDispense::EstDispenseExacte(uint32_t ADispense, uint32_t ACours) const {
    const TypeDispense *r = FDispenses.Get(ADispense);
    const TypeCours *cours = FCours.Get(ACours);
    if (!r || !cours) return false;
    // The week comes from the exemption's own start, so the answer does not depend on any date the
    // caller had in mind.
    const int32_t w = SemaineDeDate(FPlaces.DateDePlaceAnnuelle(int32_t(r->PlaceDebut)));
    const int64_t a1 = FPlaces.PlaceAnnuelleDePlace(int32_t(FCours.GetPlace(ACours)), w);
    const int64_t a2 = a1 + int64_t(cours->Duree) - 1;
    const uint32_t matiere = MatiereDuCours(ACours, r->NumeroEleve, w);
    return FPlaces.DateDePlaceAnnuelle(int32_t(r->PlaceDebut)) ==
               FPlaces.DateDePlaceAnnuelle(int32_t(r->PlaceFin)) &&
           matiere != 0 && r->NumeroMatiere == matiere && int64_t(r->PlaceDebut) == a1 &&
           int64_t(r->PlaceFin) == a2;
}

// True if the exemption matches exactly the course the pupil has at its first place; exemptions on
// any subject, over several days or for a full day are turned away first.
bool TRequetesDispense::EstDispenseDUnCours(uint32_t ADispense) const {
    const TypeDispense *r = FDispenses.Get(ADispense);
    if (!r || r->NumeroMatiere == FMatieres.NumeroMatiereVide()) return false;
    // Dividing by the places per day gives the day. With 10 a day, 19 to 20 touch days 1 and 2 and
    // are refused; 20 to 29 stay in day 2 but differ by 9, a full day, and are refused too.
    const uint32_t parJour = FGrille.GetPlacesParJour();
    if (r->PlaceDebut / parJour != r->PlaceFin / parJour ||
        r->PlaceFin - r->PlaceDebut == FGrille.GetPlacesParJourMoins1())
        return false;
    return EstDispenseExacte(
        ADispense, FCoursDEleve.CoursDeLEleveALaPlace(r->NumeroEleve, int32_t(r->PlaceDebut)));
}

// Counts the places of the pupil's courses that lie both in the exemption and between APlace1 and
// APlace2, and how many of them are in the morning. ABilan is reset first, so an unknown exemption
// leaves it blank.
void TRequetesDispense::BilanDispense(TypeBilanDispense &ABilan, uint32_t ADispense,
                                      uint32_t APlace1, uint32_t APlace2) const {
    ABilan = {};
    const TypeDispense *r = FDispenses.Get(ADispense);
    if (!r) return;
    // Intersection of the two intervals: an exemption from 50 to 80 asked about for 60 to 100
    // gives 60 to 80.
    ABilan.PlaceDebut = std::max(APlace1, r->PlaceDebut);
    ABilan.PlaceFin = std::min(APlace2, r->PlaceFin);
    const uint32_t eleve = r->NumeroEleve, matiereDispense = r->NumeroMatiere;
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    const uint32_t parJour = FGrille.GetPlacesParJour();
    const uint32_t demiJournee = FGrille.GetPlaceDemiJourneeAbsence();
    TCardinalDynArray cours;
    FCoursDEleve.CoursDElevePendantPlages(
        cours, eleve, int32_t(ABilan.PlaceDebut), int32_t(ABilan.PlaceFin), ToutesCausesAnnulation,
        StatutsBilan, TypeParentesCours{TypeParenteCours::CoursPere}, GAEV_SansImportance);
    for (const uint32_t c : cours) {
        const uint32_t matiere = FCoursDEleve.MatiereDuCoursPourEleve(c, eleve, DomainePlein,
                                                                      GAEV_SansImportance, false);
        const TypeCours *record = FCours.Get(c);
        if (!matiere || !record || !EstPlace(FCours.GetEtat(c)) ||
            (matiereDispense != matiere && matiereDispense != reservee))
            continue;
        const int32_t place = int32_t(FCours.GetPlace(c));
        const int32_t duree = int32_t(record->Duree);
        const int32_t w1 = SemaineDeDate(FPlaces.DateDePlaceAnnuelle(int32_t(ABilan.PlaceDebut)));
        const int32_t w2 = SemaineDeDate(FPlaces.DateDePlaceAnnuelle(int32_t(ABilan.PlaceFin)));
        for (int32_t w = w1; w <= w2; ++w) {
            // A week below 1 is stopped before the conversion to unsigned, which would make a
            // negative one huge.
            if (w < 1 || !record->DomaineCours.Contient(uint32_t(w))) continue;
            if (!FDatesCycles.EstJourOuvre(FPlaces.DateDePlace(place, w)) || EstNonAssure(c, w))
                continue;
            // By default the whole week counts; the first week is then cut at the interval's start
            // and the last at its end. When both fall in the same week, both cuts apply.
            int32_t bas = 0, haut = FPlaces.NombrePlacesSemaine(w);
            int32_t semaine = 0;
            bool dedans = false;
            if (w == w1)
                bas =
                    FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(ABilan.PlaceDebut), semaine, dedans);
            if (w == w2)
                haut = FPlaces.PlaceCycleDePlaceAnnuelle(int32_t(ABilan.PlaceFin), semaine, dedans);
            // A course at place 12 with a length of 3 covers 12 to 14; if the interval starts at
            // 13 that week, only 13 and 14 are counted.
            for (int32_t q = std::max(place, bas); q <= std::min(place + duree - 1, haut); ++q) {
                ++ABilan.NombrePlaces;
                // The remainder is the rank within the day. With 10 places a day and a half-day
                // limit of 5, place 13 has rank 3 and counts as morning, while 17 has rank 7 and
                // does not.
                if (uint32_t(q) % parJour < demiJournee) ++ABilan.NombrePlacesMatin;
            }
        }
    }
}

// Sums the two counters over the pupil's exemptions; a place covered by two of them is counted for
// each. The bounds in ABilan stay at their reset values, as only the counters are carried over.
void TRequetesDispense::BilanDispensesEleve(TypeBilanDispense &ABilan, uint32_t AEleve,
                                            uint32_t APlace1, uint32_t APlace2) const {
    ABilan = {};
    TypeBilanDispense bilan;
    for (const uint32_t n : FDispenses.DispensesDEleveSurPlaces(AEleve, APlace1, APlace2)) {
        BilanDispense(bilan, n, APlace1, APlace2);
        ABilan.NombrePlaces += bilan.NombrePlaces;
        ABilan.NombrePlacesMatin += bilan.NombrePlacesMatin;
    }
}

void TRequetesDispense::DispensesEntreDates(TCardinalDynArray &ADispenses, uint32_t AEleve,
                                            TDateTime ADebut, TDateTime AFin) const {
    ADispenses.clear();
    const int32_t p = FPlaces.PremierePlaceAnnuelleDeDate(ADebut);
    const int32_t q = FPlaces.PremierePlaceAnnuelleDeDate(AFin);
    // A negative place has to be stopped here, before the conversion to unsigned; the list then
    // stays empty.
    if (p < 0 || q < 0) return;
    // Adding the places per day less one reaches the last place of AFin's day: with 10 a day, a
    // day that starts at 40 ends at 49.
    ADispenses = FDispenses.DispensesDEleveSurPlaces(
        AEleve, uint32_t(p), uint32_t(q) + FGrille.GetPlacesParJourMoins1());
}

// Takes all pupils together and keeps the exemptions that have at least one bound in the period.
// For places 40 to 49, an exemption from 45 to 60 is kept, while one from 30 to 60, which spans
// the whole period, is not.
void TRequetesDispense::DispensesDeLaPeriode(TCardinalDynArray &ADispenses, TDateTime ADebut,
                                             TDateTime AFin) const {
    ADispenses.clear();
    const int32_t p = FPlaces.PremierePlaceAnnuelleDeDate(ADebut);
    const int32_t q = FPlaces.PremierePlaceAnnuelleDeDate(AFin);
    if (p < 0 || q < 0) return;
    const uint32_t debut = uint32_t(p), fin = uint32_t(q) + FGrille.GetPlacesParJourMoins1();
    const auto dans = [&](uint32_t APlace) { return debut <= APlace && APlace <= fin; };
    for (const uint32_t n : FDispenses.DispensesSurPlaces(debut, fin)) {
        const TypeDispense *r = FDispenses.Get(n);
        if (r && (dans(r->PlaceDebut) || dans(r->PlaceFin))) ADispenses.append(n);
    }
}
