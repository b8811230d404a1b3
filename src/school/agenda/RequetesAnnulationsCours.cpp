/*
 * Works out week by week which cancellations really apply and which slots they give back to a
 * teacher. Most questions turn the week into a one-week domain, ask the cancellation table which
 * absences cancel the course, then compare those absences with the course's slots. Courses hold
 * weekly places while absences are tested on annual ones, so a slot goes through PlaceAnnuelle
 * before any coverage test. Results are gathered in cardinal sets, so a slot or course found twice
 * comes out once. Each call reads the tables afresh and keeps no state.
 */
#include "school/agenda/RequetesAnnulationsCours.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <algorithm>

using GR = TypeGenreRessource;

TypeDomaine TRequetesAnnulationsCours::DomaineDeSemaine(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterCycle(ASemaine);
    return d;
}

uint32_t TRequetesAnnulationsCours::PlaceAnnuelle(uint32_t APlace, uint32_t ASemaine) const {
    return static_cast<uint32_t>(
        FPlaces.PlaceAnnuelleDePlace(static_cast<int32_t>(APlace), static_cast<int32_t>(ASemaine)));
}

// Tests run from cheapest to dearest. A class or class part must be away, the course must have a
// usable slot, and only then is each place checked against the teacher's absences and substitutes.
// For a course at place 10 lasting 4, the candidates are 10 to 13; an absence of his own over 10
// and a substitute he teaches at 12 leave 11 and 13.
TCardinalDynArray TRequetesAnnulationsCours::PlacesLibereesPourCours(uint32_t ASemaine,
                                                                     uint32_t AProfesseur,
                                                                     uint32_t ACours) const {
    const TypeDomaine semaine = DomaineDeSemaine(ASemaine);
    if (FAnnulations.AbsencesAnnulantLeCours(ACours, semaine, {GR::Classe, GR::PartieDivision})
            .isEmpty())
        return {};
    const TypePlaceEtDuree cours = FCours.GetPlaceEtDuree(ACours);
    // An unplaced course (no place) or one without duration frees nothing: its last place
    // would wrap.
    if (cours.Duree == 0 || cours.Place == TXiCours::PlaceAucune) return {};
    const TCardinalDynArray absencesProf = FAnnulations.AbsencesDeRessourceAnnulantLeCours(
        ACours, semaine, GR::Professeur, AProfesseur);
    // Within the cycle: a damaged duration must not walk the Cardinals.
    const uint32_t placesCycle = FGrille.GetPlacesParCycle();
    if (cours.Place >= placesCycle) return {};
    const uint32_t derniere =
        uint32_t(std::min<uint64_t>(uint64_t(cours.Place) + cours.Duree, placesCycle) - 1);
    // A lone absence spanning the first to the last place leaves nothing to free, so the walk is
    // skipped. Several absences are judged place by place below, since together they may cover
    // only part of the course.
    if (absencesProf.size() == 1 &&
        FAbsences.AbsenceCouvrePlaces(absencesProf.first(), PlaceAnnuelle(cours.Place, ASemaine),
                                      PlaceAnnuelle(derniere, ASemaine)))
        return {};

    TypeEnsembleCardinal places;
    for (uint32_t p = cours.Place; p <= derniere; ++p) {
        const uint32_t annuelle = PlaceAnnuelle(p, ASemaine);
        bool couverte = false;
        for (const uint32_t a : absencesProf)
            if (FAbsences.AbsenceCouvrePlaces(a, annuelle, annuelle)) {
                couverte = true;
                break;
            }
        if (!couverte) places.Add(p);
    }
    // A substitute counts only when this teacher takes part in it over the substitute's own weeks;
    // one given to a colleague leaves him free. Its end is clipped to the cycle in 64 bits, like
    // the course's, and removing a place that was never added changes nothing.
    for (const uint32_t substitut : FSubstituts.CoursSubstitutsDe(ACours, semaine, true)) {
        if (!FRequetesCoursDeRessource.EstRessourceDuCours(
                GR::Professeur, AProfesseur, substitut, FCours.GetDomaineCours(substitut), false))
            continue;
        const TypePlaceEtDuree s = FCours.GetPlaceEtDuree(substitut);
        if (s.Place == TXiCours::PlaceAucune) continue;
        const uint64_t fin = std::min<uint64_t>(uint64_t(s.Place) + s.Duree, placesCycle);
        for (uint64_t p = s.Place; p < fin; ++p) places.Remove(uint32_t(p));
    }
    return places.GetItems();
}

TCardinalDynArray
TRequetesAnnulationsCours::PlacesLibereesDuProfesseur(uint32_t ASemaine,
                                                      uint32_t AProfesseur) const {
    // Two courses may free the same weekly place, and the set keeps it once. The course's own
    // domain is tested again before the costlier per-course work.
    TypeEnsembleCardinal places;
    for (const uint32_t c :
         FRelationsCours.CoursDeRessource(GR::Professeur, AProfesseur, TypeEnsembleStatut::Plein(),
                                          DomaineDeSemaine(ASemaine), {CoursPere}, false))
        if (FCours.GetDomaineCours(c).Contient(ASemaine))
            places.Add(PlacesLibereesPourCours(ASemaine, AProfesseur, c));
    return places.GetItems();
}

// The product of domains is their intersection, so a week must be in every factor to survive. With
// a cancellation over weeks 5 to 8, a course over 6 to 12 and an absence in week 7 alone, the
// result is week 7, provided the year contains it. NumeroCauseAnnulation is read as an absence
// number only when the cause is cacAbsence.
TypeDomaine TRequetesAnnulationsCours::DomaineEffectifDAnnulation(uint32_t AAnnulation) const {
    const TypeAnnulationCours &a = *FAnnulations.GetArticleExistant(AAnnulation);
    const TypeDomaine cours = a.GenreCauseAnnulation == cacHistorique
                                  ? FCours.GetDomainePotentiel(a.NumeroCours)
                                  : FCours.GetDomaineCours(a.NumeroCours);
    TypeDomaine r = a.DomaineAnnulation * cours * FDomaines.DomaineAnnee();
    if (a.GenreCauseAnnulation == cacAbsence)
        r.Intersecter(FRequetesAbsences.DomaineDeLAbsence(a.NumeroCauseAnnulation));
    return r;
}

bool TRequetesAnnulationsCours::AnnulationParAbsenceProfesseurSurPlaces(
    uint32_t ACours, uint32_t APremiere, uint32_t ADerniere, uint32_t ASemaine,
    uint32_t &ANumeroAnnulation) const {
    // Cleared first so that a false return leaves 0 and not the caller's old value.
    ANumeroAnnulation = 0;
    const uint32_t premiere = PlaceAnnuelle(APremiere, ASemaine);
    const uint32_t derniere = PlaceAnnuelle(ADerniere, ASemaine);
    for (const uint32_t a : FAnnulations.AbsencesDeRessourceAnnulantLeCours(
             ACours, DomaineDeSemaine(ASemaine), GR::Professeur, 0)) {
        // One absence must cover the whole range by itself: two absences each covering half of it
        // do not add up here. An absence without a cancellation row is passed over and the search
        // goes on.
        if (!FAbsences.AbsenceCouvrePlaces(a, premiere, derniere)) continue;
        ANumeroAnnulation = FAnnulations.NumeroAnnulation(ACours, cacAbsence, a);
        if (ANumeroAnnulation != 0) return true;
    }
    return false;
}

// Counts the course's resources of the wanted genres before and after removing those the absence
// concerns. With two classes and one of them away, one remains and the answer is false; with both
// away it is true. The first count must be above zero, or a course without such resources would
// pass for cancelled.
bool TRequetesAnnulationsCours::CoursAnnuleParAbsence(uint32_t ACours, uint32_t AAbsence,
                                                      TypeDomaine ADomaine,
                                                      TypeGenresRessource AGenres) const {
    const TypeAbsenceRessource *absence = FAbsences.Get(AAbsence);
    if (!absence || !FCours.Existe(ACours)) return false;
    TypeEnsemblesRessources ressources;
    FRelationsCours.EnsemblesRessourcesDuCoursParGenre(ACours, ADomaine, ressources);
    TypeEnsemblesRessources concernees;
    FRequetesAbsences.RessourcesConcerneesParAbsence(AAbsence, concernees);
    TypeEnsemblesRessources restantes = ressources;
    EnleverTousEnsemblesParGenre(restantes, concernees);
    // AGenres is a copy, so adding the default genre does not reach the caller.
    if (AGenres.EstVide()) AGenres.Inclure(absence->GenreRessource);
    return NombreDansEnsemblesParGenreRessource(ressources, AGenres) > 0 &&
           NombreDansEnsemblesParGenreRessource(restantes, AGenres) == 0;
}

TCardinalDynArray
TRequetesAnnulationsCours::CoursSubstitutsHistoriques(uint32_t ACours, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : FSubstituts.CoursSubstitutsDe(ACours, ADomaine, true))
        if (FCours.GetStatutCours(s) == EnseignementHistorique) r.Add(s);
    return r.GetItems();
}
