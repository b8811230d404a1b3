/*
 * Spares the lists a full evaluation each time they show how many places and days a course has.
 * PlacesEtJoursPossiblesCours answers from two maps, or computes through
 * CalculerPlacesEtJoursPossibles and stores both counts. The Oublier functions remove entries, for
 * one course, for the courses of a resource, or for those sharing a resource with a course.
 * Nothing expires by itself, so a change that affects a course must be followed by one of these
 * calls or by ViderEvaluationsEnCache.
 */
#include "calc/resolution/EvaluationsEnCache.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/EvaluationCours.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <unordered_map>

namespace {

// The key is the course number alone. A hit returns counts computed for the base, date and domain
// of the call that filled it, so entries must be forgotten when one of these changes.
struct TCaches {
    std::unordered_map<uint32_t, int32_t> Places;
    std::unordered_map<uint32_t, int32_t> Jours;
};

// Built on first use and shared by all callers; the maps have no lock.
TCaches &Caches() {
    static TCaches caches;
    return caches;
}

} // namespace

void CalculerPlacesEtJoursPossibles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                    TypeDomaine ADomaine, uint32_t ANumeroCours,
                                    TValeursPlaces &AValeurs, TypeModeAuto AModeAutomatique,
                                    int32_t &ANbPlaces, int32_t &ANbJours) {
    // Zeroed first, so that the early returns below answer 0 and 0.
    ANbPlaces = ANbJours = 0;
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    if (cours.StatutCours != EnseignementNormal) return;
    if (DomainesPourCalcul(ABase)
            .DomainePourEvaluationCours(ANumeroCours, ADomaine,
                                        EstModeAutomatique(AModeAutomatique))
            .EstVide())
        return;
    TypeEvaluationCours e;
    EvaluerCours(e, ABase, ADateEffet, ANumeroCours, meEvaluerCoursPlacesPossibles, AValeurs,
                 nullptr, nullptr, {}, ADomaine, false, AModeAutomatique);
    ANbPlaces = e.NbPlacesPossibles;
    ANbJours = e.NbJoursPossibles;
}

void PlacesEtJoursPossiblesCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                 uint32_t ANumeroCours, TypeDomaine ADomaine, int32_t &ANbPlaces,
                                 int32_t &ANbJours) {
    TCaches &c = Caches();
    const auto p = c.Places.find(ANumeroCours);
    const auto j = c.Jours.find(ANumeroCours);
    // Both counts must be present; if one is missing, both are computed again and overwritten.
    if (p != c.Places.end() && j != c.Jours.end()) {
        ANbPlaces = p->second;
        ANbJours = j->second;
        return;
    }
    CalculerPlacesEtJoursPossibles(ABase, ADateEffet, ADomaine, ANumeroCours,
                                   ValeursPlacesAssouplies(ABase), cModeManuel, ANbPlaces,
                                   ANbJours);
    // Stored only once the computation has returned, so an exception leaves no entry. Counts of 0
    // are kept like the others.
    c.Places[ANumeroCours] = ANbPlaces;
    c.Jours[ANumeroCours] = ANbJours;
}

int32_t NombrePlacesPossiblesEnCache(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     uint32_t ANumeroCours, TypeDomaine ADomaine) {
    int32_t places = 0, jours = 0;
    PlacesEtJoursPossiblesCours(ABase, ADateEffet, ANumeroCours, ADomaine, places, jours);
    return places;
}

void OublierEvaluationCours(uint32_t ANumeroCours) {
    // Erasing an absent number does nothing, so callers need not check, and a course met twice is
    // harmless.
    Caches().Places.erase(ANumeroCours);
    Caches().Jours.erase(ANumeroCours);
}

void OublierEvaluationsRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 TypeDomaine ADomaine) {
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        if (!(r.DomaineRelation * ADomaine).EstVide()) OublierEvaluationCours(r.NumeroCours);
    }
}

void OublierEvaluationsAutourCours(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine) {
    // Needed on its own: a course without a relation in ADomaine would not be reached by the loop.
    OublierEvaluationCours(ANumeroCours);
    for (uint32_t rel :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANumeroCours, ADomaine)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        // Goes one step only: courses sharing a resource are forgotten, not the neighbours of
        // those courses.
        OublierEvaluationsRessource(ABase, r.GenreRessource, r.NumeroRessource, ADomaine);
    }
}

void ViderEvaluationsEnCache() {
    Caches().Places.clear();
    Caches().Jours.clear();
}
