/*
 * Works out which courses a pupil attends, through which of their resources and in which weeks,
 * and conversely which pupils a course holds. Nearly every answer starts from the pupil's classes
 * and parts of class, turns them into courses through the course-resource relations, then narrows
 * the result week by week against dates, places and cancellation causes. Two coordinates are in
 * play: annual places, which run through the year, and cycle places, which with a week number
 * locate a slot; the places service converts between them. The object writes no state of its own:
 * results go to output parameters, most of them emptied first, and only the duration methods pass
 * an accumulator from one call to the next.
 */
#include "school/requetes/RequetesCoursDEleve.h"

#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/PresenceEleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <cmath>

using G = TypeGenreRessource;

namespace {
// Only in these two states does the code below read a course's place and held weeks; in the others
// a course has no slot to date.
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Visits the weeks in ascending order and stops as soon as the callback returns false, so a
// callback that only wants to skip a week must return true. An empty domain calls nothing.
template <class F> void PourChaqueSemaine(TypeDomaine ADomaine, F AFaire) {
    for (uint32_t w = 1; w <= 62; ++w)
        if (ADomaine.Contient(w) && !AFaire(int32_t(w))) return;
}

// One pair that intersects is enough. An empty list on either side gives false, which the overlap
// check relies on to rule a resource out of conflict.
bool SeRencontrent(std::span<const TypeIntervalDateTime> A,
                   std::span<const TypeIntervalDateTime> B) {
    for (const TypeIntervalDateTime &a : A)
        for (const TypeIntervalDateTime &b : B)
            if (a.EstIntersecte(b)) return true;
    return false;
}

// The map's entries by (genre, number): the hash's own order would make the answers depend
// on the run.
QList<TypeGenreRessourceEtNumero> ClesTriees(const TDomaineParRessource &AResultat) {
    QList<TypeGenreRessourceEtNumero> cles = AResultat.keys();
    std::sort(cles.begin(), cles.end());
    return cles;
}
} // namespace

// The cancellation query takes a domain, so the week is wrapped in a domain of one week: the
// answer is about that occurrence and not the whole course.
bool TRequetesCoursDEleve::EstNonAssure(uint32_t ACours, int32_t ASemaine,
                                        TypeCausesAnnulationCours ACauses) const {
    return F.Substituts.EstCoursNonAssure(ACours, DomaineDeSemaine(ASemaine), ACauses);
}

// The flag telling whether the date falls within the school year is dropped here; a caller that
// needs it must ask the dates service itself.
int32_t TRequetesCoursDEleve::SemaineDeDate(TDateTime ADate) const {
    bool dansAnnee = false;
    return F.DatesCycles.SemaineDeDateDansAnnee(ADate, dansAnnee);
}

// Goes through the date, so it gives a week even for an annual place with no slot in the cycle
// grid; callers needing that distinction use PlaceCycleDePlaceAnnuelle and its flag.
int32_t TRequetesCoursDEleve::SemaineDePlaceAnnuelle(int32_t APlace) const {
    return SemaineDeDate(F.Places.DateDePlaceAnnuelle(APlace));
}

// --- courses of a pupil ---

void TRequetesCoursDEleve::CoursDEleveEntreDates(TCardinalDynArray &ACours, uint32_t AEleve,
                                                 TDateTime ADebut, TDateTime AFin,
                                                 TypeEnsembleStatut AStatuts,
                                                 TypeParentesCours AParentesExclues,
                                                 TypeEtatsCours AEtats,
                                                 TypeOptionElevesGAEV AOption) const {
    // Held as a set because the same course can be reached through the class and through a part,
    // and must come out once.
    TypeEnsembleCardinal candidats;
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t r :
             F.Eleves.RessourcesDEleveEntreDates(genre, AEleve, ADebut, AFin, AOption)) {
            // Each resource is searched only over the weeks the pupil spends in it. A pupil in a
            // part during weeks 1 to 10 does not bring in a course that part has only in week 20.
            const TypeDomaine w =
                F.Eleves.DomaineDEleveDansRessource(AEleve, genre, r, ADebut, AFin, true, AOption);
            if (!w.EstVide())
                F.RelationsCours.AjouterCoursDeRessource(candidats, genre, r, AStatuts, w,
                                                         AParentesExclues);
        }
    const TypeDomaine d = F.DatesCycles.DomaineEntreDates(ADebut, AFin);
    ACours.clear();
    for (const uint32_t c : candidats) {
        const TypeEtatCours etat = F.Cours.GetEtat(c);
        if (!AEtats.Contient(etat)) continue;
        // An unplaced course has no date on which to check the pupil, so the match between
        // resource and weeks above is enough to keep it.
        if (!EstPlace(etat)) {
            ACours.append(c);
            continue;
        }
        const uint32_t place = F.Cours.GetPlace(c);
        bool garde = false;
        // Weeks alone are too coarse when a pupil changes class midweek, so a placed course is
        // checked again at the date of its slot. One week with the pupil present keeps it, and the
        // search stops there.
        PourChaqueSemaine(d * F.Cours.GetDomaineCours(c), [&](int32_t w) {
            // The recheck ignores AOption: the option has already chosen the candidates, and here
            // only membership on that date counts.
            garde = EleveDansCoursALaDate(AEleve, c, F.Places.DateDePlace(int32_t(place), w),
                                          GAEV_SansImportance);
            return !garde;
        });
        if (garde) ACours.append(c);
    }
}

// Only the two outer dates of the domain are passed on, so the search runs over one continuous
// span: for weeks 3 and 10 the weeks between them are searched too.
void TRequetesCoursDEleve::CoursDEleveSurDomaine(TCardinalDynArray &ACours, uint32_t AEleve,
                                                 TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
                                                 TypeParentesCours AParentesExclues,
                                                 TypeEtatsCours AEtats,
                                                 TypeOptionElevesGAEV AOption) const {
    TDateTime debut = 0, fin = 0;
    F.DatesCycles.BornesDuDomaine(ADomaine, debut, fin);
    CoursDEleveEntreDates(ACours, AEleve, debut, fin, AStatuts, AParentesExclues, AEtats, AOption);
}

void TRequetesCoursDEleve::CoursPlacesDEleveEntreDates(TCardinalDynArray &ACours, uint32_t AEleve,
                                                       TDateTime ADebut, TDateTime AFin,
                                                       TypeEnsembleStatut AStatuts,
                                                       TypeParentesCours AParentesExclues,
                                                       TypeOptionElevesGAEV AOption) const {
    // With only these two states admitted, the branch that keeps unplaced courses unchecked is
    // never taken: each course returned has passed the check on a dated slot.
    CoursDEleveEntreDates(ACours, AEleve, ADebut, AFin, AStatuts, AParentesExclues,
                          TypeEtatsCours{Impose, Pose}, AOption);
}

// Compares the pupil's resources on that very date with those the course gathers in the week of
// the date; one in common is enough. Groups are compared as such, before classes and parts.
bool TRequetesCoursDEleve::EleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate,
                                                 TypeOptionElevesGAEV AOption) const {
    const TypeDomaine semaine = DomaineDeSemaine(SemaineDeDate(ADate));
    for (const G genre : {G::Groupe, G::Classe, G::PartieDivision}) {
        const TCardinalDynArray siennes =
            F.Eleves.RessourcesDEleveEntreDates(genre, AEleve, ADate, ADate, AOption);
        // Avoids reading the course's relations for a kind of resource the pupil does not have on
        // that date.
        if (siennes.isEmpty()) continue;
        const TCardinalDynArray duCours =
            F.RelationsCours.RessourcesDuCours(ACours, genre, semaine, false, true);
        for (const uint32_t r : siennes)
            if (duCours.contains(r)) return true;
    }
    return false;
}

// Membership is judged on the day of the course's first slot in that week, without its time. The
// week should be one in which the course is held, since otherwise the date obtained is 0.
bool TRequetesCoursDEleve::EleveDansCoursSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine,
                                                 TypeOptionElevesGAEV AOption) const {
    return EleveDansCoursALaDate(
        AEleve, ACours, F.RequetesCours.DateDuCoursDansSemaine(ACours, ASemaine, false, false),
        AOption);
}

// True as soon as one week of the domain has the pupil in the course, which is not the same as
// being in it throughout; an empty domain gives false.
bool TRequetesCoursDEleve::EleveDansCoursSurDomaine(uint32_t AEleve, uint32_t ACours,
                                                    TypeDomaine ADomaine,
                                                    TypeOptionElevesGAEV AOption) const {
    bool dans = false;
    PourChaqueSemaine(ADomaine, [&](int32_t w) {
        dans = EleveDansCoursSemaine(AEleve, ACours, w, AOption);
        return !dans;
    });
    return dans;
}

// Collects in ASemaines the weeks in which the course, at its fixed cycle place, touches the
// annual range APlace1 to APlace2. The result is true when at least one week is left. ASemaines is
// emptied first, so it is valid, and empty, for an unreadable or unplaced course as well.
bool TRequetesCoursDEleve::SemainesDuCoursPourEleve(uint32_t AEleve, uint32_t ACours,
                                                    int32_t APlace1, int32_t APlace2,
                                                    TypeCausesAnnulationCours ACauses,
                                                    bool AVerifierPresence,
                                                    TypeOptionElevesGAEV AOption,
                                                    TypeDomaine &ASemaines) const {
    ASemaines = TypeDomaine();
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || !EstPlace(F.Cours.GetEtat(ACours))) return false;
    const int32_t w1 = SemaineDePlaceAnnuelle(APlace1);
    const int32_t w2 = SemaineDePlaceAnnuelle(APlace2);
    const int32_t place = int32_t(F.Cours.GetPlace(ACours));
    // Last place occupied, bounds included: a course at place 10 with duration 3 covers 10 to 12.
    const int32_t derniere = place + int32_t(cours->Duree) - 1;
    const TypeDomaine domaineCours = cours->DomaineCours;
    // The range is cut by weeks. With weeks 5 to 7, week 5 is limited from below by the first
    // place, week 7 from above by the last, and week 6 is taken whole. If the range lies in one
    // week, both limits apply to it.
    for (int32_t w = w1; w <= w2; ++w) {
        if (!domaineCours.Contient(uint32_t(w))) continue;
        int32_t bas = 0, haut = F.Places.NombrePlacesSemaine(w);
        if (w == w1) {
            bool trouvee = false;
            // The range may begin on an annual place outside the cycle grid, so the search moves
            // forward to the first place that is inside it; that one gives the lower limit.
            for (int32_t q = APlace1; q <= APlace2 && !trouvee; ++q) {
                int32_t semaine = 0;
                bool dedans = false;
                const int32_t p = F.Places.PlaceCycleDePlaceAnnuelle(q, semaine, dedans);
                if (!dedans) continue;
                trouvee = true;
                bas = p;
                // The first usable place already belongs to another week, so the range has nothing
                // in this one. Moving q to the end stops the loop, and the cleared flag makes the
                // week be skipped.
                if (semaine != w) trouvee = false, q = APlace2;
            }
            if (!trouvee) continue;
        }
        if (w == w2) {
            // Mirror of the search above: it moves back from the end to the last place inside the
            // grid. When none is found, the upper limit stays that of a whole week.
            for (int32_t q = APlace2; q >= APlace1 && q >= 0; --q) {
                int32_t semaine = 0;
                bool dedans = false;
                const int32_t p = F.Places.PlaceCycleDePlaceAnnuelle(q, semaine, dedans);
                if (dedans) {
                    haut = p;
                    break;
                }
            }
        }
        // Partial overlap is enough. A course on places 10 to 12 is kept when the lower limit is
        // 12 and dropped when it is 13; it is also dropped when the upper limit is 9.
        if (derniere < bas || place > haut) continue;
        // An empty set of causes turns the cancellation test off, so cancelled occurrences are
        // then kept.
        if (!ACauses.EstVide() && EstNonAssure(ACours, w, ACauses)) continue;
        // Checked for each week because a pupil may join or leave the class during the range;
        // without it a week before their arrival would be reported.
        if (AVerifierPresence && !EleveDansCoursSemaine(AEleve, ACours, w, AOption)) continue;
        ASemaines.AjouterCycle(uint32_t(w));
    }
    return !ASemaines.EstVide();
}

void TRequetesCoursDEleve::CoursDElevePendantPlages(TCardinalDynArray &ACours, uint32_t AEleve,
                                                    int32_t APlace1, int32_t APlace2,
                                                    TypeCausesAnnulationCours ACauses,
                                                    TypeEnsembleStatut AStatuts,
                                                    TypeParentesCours AParentesExclues,
                                                    TypeOptionElevesGAEV AOption) const {
    TCardinalDynArray candidats;
    // Dates give a first, wider selection; the places then decide, since two courses on the same
    // day may lie on either side of the range's limits.
    CoursPlacesDEleveEntreDates(candidats, AEleve, F.Places.DateDePlaceAnnuelle(APlace1),
                                F.Places.DateDePlaceAnnuelle(APlace2), AStatuts, AParentesExclues,
                                AOption);
    ACours.clear();
    TypeDomaine semaines;
    // The presence check by week is off: the candidate search has already found the pupil in each
    // course at some date of the span. Only the boolean matters here, and the weeks are a scratch
    // result.
    for (const uint32_t c : candidats)
        if (SemainesDuCoursPourEleve(AEleve, c, APlace1, APlace2, ACauses, false, AOption,
                                     semaines))
            ACours.append(c);
}

// Gives the weeks as well as the courses, so the pupil's presence is checked in each week. Father
// courses are excluded by the candidate search, which leaves their children to appear in their own
// right.
void TRequetesCoursDEleve::CoursEtSemainesDElevePendantPlages(
    MappingCardinalDomaine &AMapping, uint32_t AEleve, int32_t APlace1, int32_t APlace2,
    TypeEnsembleStatut AStatuts, TypeCausesAnnulationCours ACauses, TypeOptionElevesGAEV AOption,
    bool AAvecPresences) const {
    AMapping.Clear();
    TCardinalDynArray candidats;
    CoursDEleveEntreDates(candidats, AEleve, F.Places.DateDePlaceAnnuelle(APlace1),
                          F.Places.DateDePlaceAnnuelle(APlace2), AStatuts,
                          TypeParentesCours{TypeParenteCours::CoursPere},
                          TypeEtatsCours{Impose, Pose}, AOption);
    TypeDomaine semaines;
    for (const uint32_t c : candidats)
        if (SemainesDuCoursPourEleve(AEleve, c, APlace1, APlace2, ACauses, true, AOption, semaines))
            AMapping.SetValue(c, semaines);
    if (!AAvecPresences) return;
    // Recorded presences can add a course the pupil's resources do not lead to. They are taken
    // after the ordinary courses and are not filtered by AStatuts or ACauses.
    const TypeDomaine plage = F.Places.DomaineDePlacesAnnuelles(APlace1, APlace2);
    TCardinalDynArray presences;
    F.Presences.PresencesDeLElevePendantPlaces(presences, AEleve, APlace1, APlace2);
    for (const uint32_t n : presences) {
        const TypePresenceEleve *r = F.Presences.Get(n);
        if (!r) continue;
        // Keeps the weeks common to the range, the course and the recorded presence: with a range
        // over weeks 5 to 7, a course held in 6 to 8 and a presence in week 6, only week 6 is
        // left.
        const TypeDomaine x = plage * F.Cours.GetDomaineCours(r->NumeroCours) *
                              F.Places.DomaineDePlacesAnnuelles(r->PlaceDebut, r->PlaceFin);
        if (!x.EstVide()) AMapping.SetValue(r->NumeroCours, x);
    }
}

// Names one course for a place, 0 when the place is outside the cycle grid or the pupil has none
// there. Asking for a range that starts and ends on the same place reuses the range search
// unchanged.
uint32_t TRequetesCoursDEleve::CoursDeLEleveALaPlace(uint32_t AEleve, int32_t APlace) const {
    int32_t semaine = 0;
    bool dedans = false;
    F.Places.PlaceCycleDePlaceAnnuelle(APlace, semaine, dedans);
    if (!dedans) return 0;
    MappingCardinalDomaine cours;
    CoursEtSemainesDElevePendantPlages(
        cours, AEleve, APlace, APlace,
        TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementHistorique},
        TypeCausesAnnulationCours{cacJourFerie, cacHistorique}, GAEV_SansImportance, false);
    if (cours.Count() == 0) return 0;
    // When several courses share the place, the first one not cancelled for any cause wins; if all
    // are cancelled, the first is returned so that the place is still explained. A single course
    // is returned without that test.
    uint32_t premier = 0;
    for (const uint32_t c : cours.Keys()) {
        if (!premier) premier = c;
        if (cours.Count() == 1) break;
        if (!EstNonAssure(c, semaine, ToutesCausesAnnulation)) return c;
    }
    return premier;
}

// A presence is assigned to the week of its first place alone, so one that runs on into another
// week is not found by asking for that later week. The result is sorted by number.
void TRequetesCoursDEleve::PresencesDeLEleveSurDomaine(TCardinalDynArray &APresences,
                                                       uint32_t AEleve,
                                                       TypeDomaine ADomaine) const {
    TCardinalDynArray lignes;
    F.Presences.PresencesDeLEleve(lignes, AEleve);
    APresences.clear();
    for (const uint32_t n : lignes) {
        const TypePresenceEleve *r = F.Presences.Get(n);
        int32_t semaine = 0;
        bool dedans = false;
        F.Places.PlaceCycleDePlaceAnnuelle(r->PlaceDebut, semaine, dedans);
        // The week is tested as positive before the cast, because a negative number would become a
        // huge unsigned one.
        if (dedans && semaine > 0 && ADomaine.Contient(uint32_t(semaine))) APresences.append(n);
    }
    std::sort(APresences.begin(), APresences.end());
}

// --- the pupil in one course, the pupils of a course ---

TCardinalDynArray
TRequetesCoursDEleve::RessourcesDEleveSurDomaine(TypeGenreRessource AGenre, uint32_t AEleve,
                                                 TypeDomaine ADomaine,
                                                 TypeOptionElevesGAEV AOption) const {
    // Any kind other than the class is treated as a part of class, and the option only acts on
    // parts: the pupil's classes are the same whatever it is.
    return AGenre == G::Classe ? F.Eleves.ClassesDEleveSurDomaine(AEleve, ADomaine)
                               : F.Eleves.PartiesDEleveSurDomaine(AEleve, ADomaine, AOption);
}

// Gives the times at which a resource counts as occupied by the pupil when looking for overlaps.
// An empty list means the resource cannot conflict with anything under this option.
TIntervalDatetimeDynArray TRequetesCoursDEleve::IntervallesPourChevauchement(
    uint32_t AEleve, TypeGenreRessourceEtNumero ARessource, const TypeIntervalDateTime &APeriode,
    TypeOptionElevesGAEV AOption) const {
    const auto propres = [&](TypeGenreRessourceEtNumero ARes) {
        return F.Eleves.IntervallesDEleveDansRessource(AEleve, ARes.Genre, ARes.Numero,
                                                       APeriode.DateDebut, APeriode.DateFin, true);
    };
    // A class, like an ordinary part below, counts by the pupil's own membership, except under
    // GAEV_ExistantSeulement, which leaves it out of the comparison.
    if (ARessource.Genre == G::Classe)
        return AOption == GAEV_ExistantSeulement ? TIntervalDatetimeDynArray()
                                                 : propres(ARessource);
    if (!F.Parties.EstDePartitionGaev(ARessource.Numero))
        return AOption == GAEV_ExistantSeulement ? TIntervalDatetimeDynArray()
                                                 : propres(ARessource);
    // For a part of a GAEV partition the option decides: removed, it occupies nothing; with
    // GAEV_Forcer or GAEV_ExistantSeulement it occupies the pupil's whole time in the class the
    // part belongs to; otherwise the pupil's own time in the part.
    switch (AOption) {
    case GAEV_Enlever: return {};
    case GAEV_Forcer:
    case GAEV_ExistantSeulement:
        return propres({G::Classe, F.Parties.GetNumeroClasse(ARessource.Numero)});
    default: return propres(ARessource);
    }
}

// Fills AResultat with the pupil's classes and parts present in the course, each with its weeks.
// It returns false, with AResultat emptied, when AUnique meets a second resource or when
// AArretSurChevauchement meets an overlap; AChevauchement tells the two apart. Without those
// switches an overlap only sets the flag.
bool TRequetesCoursDEleve::RessourcesDEleveDansCours(const TypeDateEffet &, uint32_t ACours,
                                                     uint32_t AEleve, TypeDomaine ADomaine,
                                                     TypeOptionElevesGAEV AOption, bool AUnique,
                                                     bool AArretSurChevauchement,
                                                     TDomaineParRessource &AResultat,
                                                     bool &AChevauchement) const {
    AChevauchement = false;
    AResultat.clear();
    TDateTime debut = 0, fin = 0;
    F.DatesCycles.BornesDuDomaine(ADomaine, debut, fin);
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t r : RessourcesDEleveSurDomaine(genre, AEleve, ADomaine, AOption)) {
            const TypeDomaine w =
                F.Eleves.DomaineDEleveDansRessource(AEleve, genre, r, debut, fin, true, AOption) *
                ADomaine;
            // Two conditions meet here: the pupil is in the resource, and the resource is in the
            // course. Weeks that satisfy only one of them are dropped.
            const TypeDomaine x =
                F.RelationsCours.DomaineDeRessourceDansCours(genre, r, ACours, w) * w;
            if (x.EstVide()) continue;
            // Tested before the overlap search, so with AUnique a second resource ends the call
            // even if it never shares a week with the first.
            if (AUnique && !AResultat.isEmpty()) {
                AResultat.clear();
                return false;
            }
            const TypeGenreRessourceEtNumero ressource{genre, r};
            for (const TypeGenreRessourceEtNumero &autre : ClesTriees(AResultat)) {
                // Sharing weeks is only a first filter: weeks 1 to 10 and 8 to 12 have 8 to 10 in
                // common, and the exact membership intervals are then compared inside those weeks.
                // A pupil who changes part on a Wednesday has a shared week but no overlap.
                const TypeDomaine communes = AResultat.value(autre) * x;
                if (communes.EstVide()) continue;
                for (const TypeIntervalDateTime &j :
                     F.DatesCycles.IntervallesDuDomaine(communes).Items()) {
                    if (!SeRencontrent(IntervallesPourChevauchement(AEleve, ressource, j, AOption),
                                       IntervallesPourChevauchement(AEleve, autre, j, AOption)))
                        continue;
                    AChevauchement = true;
                    if (AArretSurChevauchement) {
                        AResultat.clear();
                        return false;
                    }
                    // One meeting interval settles this pair; the loop goes on with the other
                    // resources already found.
                    break;
                }
            }
            // Added after the comparisons, so that a resource is never compared with itself and
            // each pair is examined once.
            AResultat.Ajouter(ressource, x);
        }
    return true;
}

bool TRequetesCoursDEleve::RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve,
                                                     TypeDomaine ADomaine,
                                                     TypeOptionElevesGAEV AOption,
                                                     TDomaineParRessource &AResultat,
                                                     bool &AChevauchement) const {
    // Several resources are allowed but not an overlap, so a false result here always means an
    // overlap, with AResultat empty.
    return RessourcesDEleveDansCours(TypeDateEffet::MakeAnnuel, ACours, AEleve, ADomaine, AOption,
                                     false, true, AResultat, AChevauchement);
}

bool TRequetesCoursDEleve::EnsemblesRessourcesDEleveDansCours(const TypeDateEffet &ADateEffet,
                                                              uint32_t ACours, uint32_t AEleve,
                                                              TypeDomaine ADomaine,
                                                              TypeEnsemblesRessources &AEnsembles,
                                                              TypeOptionElevesGAEV AOption) const {
    AEnsembles = {};
    TDomaineParRessource ressources;
    bool chevauchement = false;
    // With both stopping switches off the search runs to its end, so overlapping resources are all
    // kept; the flag is read into a local and goes no further.
    RessourcesDEleveDansCours(ADateEffet, ACours, AEleve, ADomaine, AOption, false, false,
                              ressources, chevauchement);
    for (const TypeGenreRessourceEtNumero &r : ressources.keys()) AEnsembles[r.Genre].Add(r.Numero);
    return true;
}

void TRequetesCoursDEleve::RessourcesDuCoursPourEleve(TypeGenreRessource AGenreVoulu,
                                                      bool AAvecComposantes, uint32_t ACours,
                                                      uint32_t AEleve, TypeDomaine ADomaine,
                                                      bool AConserver, TypeOptionElevesGAEV AOption,
                                                      TypeEnsemblesRessources &AEnsembles) const {
    // With AConserver the caller can gather several courses or pupils in the same sets by calling
    // repeatedly.
    if (!AConserver) AEnsembles = {};
    TDateTime debut = 0, fin = 0;
    F.DatesCycles.BornesDuDomaine(ADomaine, debut, fin);
    TypeEnsemblesRessources siennes;
    EnsemblesRessourcesDEleveDansCours(TypeDateEffet::MakeAnnuel, ACours, AEleve, ADomaine, siennes,
                                       AOption);
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t r : siennes[genre]) {
            // The query is limited to the weeks the pupil spends in this resource; otherwise it
            // would also bring resources that the course only gathers for the class before the
            // pupil came or after they left.
            const TypeDomaine w =
                F.Eleves.DomaineDEleveDansRessource(AEleve, genre, r, debut, fin, true, AOption) *
                ADomaine;
            F.CoursDeRessource.RemplirRessourcesDuCours(TypeDateEffet::MakeAnnuel, AGenreVoulu,
                                                        !AAvecComposantes, ACours, genre, r, true,
                                                        true, true, true, w, false, AEnsembles);
        }
}

// Finds the pupils through the classes and parts of the course, then optionally adds those
// recorded as present. The list has no duplicates and is sorted by number.
void TRequetesCoursDEleve::ElevesDuCoursEntreDates(TCardinalDynArray &AEleves, uint32_t ACours,
                                                   TDateTime ADebut, TDateTime AFin,
                                                   TypeOptionElevesGAEV AOption,
                                                   bool AAvecPresences) const {
    AEleves.clear();
    const TypeDomaine d = F.DatesCycles.DomaineEntreDates(ADebut, AFin);
    const TypeListeGenreRessourceEtNumero ressources =
        F.RelationsCours.RessourcesDuCoursEnGenreEtNumero(ACours, false, false, false, d);
    for (const TypeGenreRessourceEtNumero &r : ressources.Items()) {
        if (r.Genre != G::Classe && r.Genre != G::PartieDivision) continue;
        const TypeDomaine x =
            F.RelationsCours.DomaineDeRessourceDansCours(r.Genre, r.Numero, ACours, d);
        TIntervalDatetimeDynArray periodes;
        for (TypeIntervalDateTime j : F.DatesCycles.IntervallesDuDomaine(x).Items()) {
            // The domain is made of whole weeks while the request is in dates, so each interval is
            // cut to the request: if ADebut is a Wednesday, a pupil who left on the Tuesday is not
            // counted. An interval left with no extent is dropped.
            j.DateDebut = std::max(j.DateDebut, ADebut);
            j.DateFin = std::min(j.DateFin, AFin);
            if (j.EstValide()) periodes.append(j);
        }
        if (!periodes.isEmpty())
            AEleves +=
                F.Eleves.ElevesDeRessourceSurIntervalles(r.Genre, r.Numero, periodes, AOption);
    }
    if (AAvecPresences) {
        // Whole days are counted from the truncated dates: from 10.75 to 12.25 this gives 2, hence
        // the three days 10, 11 and 12. Truncating the difference 1.5 instead would give 1 and
        // lose the last day.
        const int32_t jours = int32_t(std::trunc(AFin) - std::trunc(ADebut));
        TCardinalDynArray presents;
        for (int32_t i = 0; i <= jours; ++i) {
            const int32_t p = F.RequetesCours.PlaceAnnuelleDuCoursADate(ACours, ADebut + i);
            F.Presences.ElevesDuCoursALaPlace(presents, ACours, p);
            AEleves += presents;
        }
    }
    // A pupil may come from a class, a part and a presence at once. The sort must come first
    // because std::unique only removes equal neighbours.
    std::sort(AEleves.begin(), AEleves.end());
    AEleves.erase(std::unique(AEleves.begin(), AEleves.end()), AEleves.end());
}

void TRequetesCoursDEleve::ElevesDuCoursDansRessource(TCardinalDynArray &AEleves, uint32_t ACours,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      bool AAvecParties, bool AAvecClasse,
                                                      TypeOptionElevesGAEV AOption,
                                                      TypeDomaine ADomaine,
                                                      TDateTime ADateReference) const {
    AEleves.clear();
    // The resources that stand for the one requested: a group becomes its components, a class
    // takes its parts when asked, and a part brings all the parts of its class, plus the class
    // itself when asked. For other kinds the list stays empty.
    TypeEnsembleGenreRessourceEtNumero demandees;
    switch (AGenre) {
    case G::Groupe: demandees = F.Compositions.ComposantesDuGroupe(ANumero); break;
    case G::Classe:
        demandees.Add({G::Classe, ANumero});
        if (AAvecParties)
            for (const uint32_t p : F.Parties.PartiesDeLaClasse(ANumero))
                demandees.Add({G::PartieDivision, p});
        break;
    case G::PartieDivision: {
        const uint32_t classe = F.Parties.GetNumeroClasse(ANumero);
        demandees.Add({G::PartieDivision, ANumero});
        for (const uint32_t p : F.Parties.PartiesDeLaClasse(classe))
            demandees.Add({G::PartieDivision, p});
        if (AAvecClasse) demandees.Add({G::Classe, classe});
        break;
    }
    default: return;
    }
    TypeEnsemblesRessources duCours;
    F.RelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, duCours);
    // The course's resources reduced to one flat set, its groups being replaced by their
    // components. The request is expanded the same way, so a class that the course only reaches
    // through a group is still matched.
    TypeEnsembleGenreRessourceEtNumero duCoursPlat;
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t r : duCours[genre]) duCoursPlat.Add({genre, r});
    for (const uint32_t g : duCours[G::Groupe])
        for (const TypeGenreRessourceEtNumero &c : F.Compositions.ComposantesDuGroupe(g))
            duCoursPlat.Add(c);
    for (const TypeGenreRessourceEtNumero &r : demandees) {
        if (!duCoursPlat.Contains(r)) continue;
        AEleves += F.Eleves.ElevesDeRessourceSurDomaineALaDate(r.Genre, r.Numero, ADomaine,
                                                               ADateReference, AOption, true);
    }
    std::sort(AEleves.begin(), AEleves.end());
    AEleves.erase(std::unique(AEleves.begin(), AEleves.end()), AEleves.end());
}

// Adds up the time the pupil spends in the courses of one resource. ASemainesCours is both input
// and output: weeks it already holds for a course are not counted, and those counted here are
// added to it.
double TRequetesCoursDEleve::DureeEleveDansCoursDeRessource(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    TypeCausesAnnulationCours ACauses, TDomaineParCardinal &ASemainesCours) const {
    TIntervalDatetimeDynArray periodes;
    for (const TypeIntervalDateTime &j : F.DatesCycles.IntervallesDuDomaine(ADomaine).Items())
        periodes += F.Eleves.IntervallesDEleveDansRessource(AEleve, AGenre, ANumero, j.DateDebut,
                                                            j.DateFin, true);
    if (periodes.isEmpty()) return F.Grille.DureeDePlaces(0);
    int32_t places = 0;
    for (const uint32_t c : F.RelationsCours.CoursDeRessource(AGenre, ANumero, AStatuts, ADomaine,
                                                              AParentesExclues, false)) {
        const TypeCours *cours = F.Cours.Get(c);
        if (!cours) continue;
        const TypeDomaine x =
            F.RelationsCours.DomaineDeRessourceDansCours(AGenre, ANumero, c, ADomaine) *
            cours->DomaineCours;
        const int32_t place = int32_t(F.Cours.GetPlace(c));
        // Prevents counting a lesson twice when it is reached through two resources. If the class
        // has counted weeks 1 to 10 of a course and a part leads to weeks 8 to 12, only 11 and 12
        // are added.
        PourChaqueSemaine(x - ASemainesCours.GetDomaine(c), [&](int32_t w) {
            if (!ACauses.EstVide() && EstNonAssure(c, w, ACauses)) return true;
            const TDateTime t = F.Places.DateDePlace(place, w);
            // The date of the first slot decides: inside a membership period, the full duration
            // counts. The break keeps one occurrence from being added again by a second period,
            // and the week is marked only when it has been counted.
            for (const TypeIntervalDateTime &j : periodes)
                if (j.Contient(t)) {
                    places += int32_t(cours->Duree);
                    ASemainesCours.AddDomaine(c, DomaineDeSemaine(w));
                    break;
                }
            return true;
        });
    }
    return F.Grille.DureeDePlaces(places);
}

// Expands each resource into those the resource service relates to it. Sub-resources are included
// only for the classes listed in AClassesADetailler. The result is not deduplicated, so a resource
// related to two of the inputs may appear twice.
QList<TypeGenreRessourceEtNumero>
TRequetesCoursDEleve::RessourcesAssociees(std::span<const TypeGenreRessourceEtNumero> ARessources,
                                          std::span<const uint32_t> AClassesADetailler) const {
    QList<TypeGenreRessourceEtNumero> resultat;
    TypeListeGenreRessourceEtNumero associees;
    for (const TypeGenreRessourceEtNumero &r : ARessources) {
        const bool sansSousRessources = !(
            r.Genre == G::Classe && std::find(AClassesADetailler.begin(), AClassesADetailler.end(),
                                              r.Numero) != AClassesADetailler.end());
        F.Ressources.RessourcesConcernees(associees, TypeDateEffet::MakeAnnuel, r.Genre, r.Numero,
                                          sansSousRessources, true, true, true);
        resultat += associees.Items();
    }
    return resultat;
}

double TRequetesCoursDEleve::DureeEleveDansSesCours(
    uint32_t AEleve, std::span<const TypeGenreRessourceEtNumero> ARessources,
    std::span<const uint32_t> AClassesADetailler, TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues, TypeCausesAnnulationCours ACauses) const {
    // Shared by all the calls below: it is what keeps a course reached through several associated
    // resources, or a resource listed twice, from inflating the total. A fresh one for each
    // resource would count the same lesson again.
    TDomaineParCardinal semaines(300);
    double total = 0;
    for (const TypeGenreRessourceEtNumero &a : RessourcesAssociees(ARessources, AClassesADetailler))
        total += DureeEleveDansCoursDeRessource(AEleve, a.Genre, a.Numero, ADomaine, AStatuts,
                                                AParentesExclues, ACauses, semaines);
    return total;
}
