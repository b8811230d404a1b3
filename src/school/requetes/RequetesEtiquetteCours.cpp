/*
 * Passes questions about a course on to other objects: the weeks not held go to FSubstituts unless
 * the course is itself a replacement, and the label's origin is found through FRelations, then
 * read from FEtiquettes.
 */
#include "school/requetes/RequetesEtiquetteCours.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/requetes/RequetesSubstituts.h"

TypeDomaine TRequetesEtiquetteCours::DomaineNonAssureDeCours(uint32_t ACours) {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours) return {};
    if (cours->StatutCours == EnseignementRemplacement) return cours->DomaineCours;
    return FSubstituts.DomaineCoursNonAssure(ACours, DomainePlein, ToutesCausesAnnulation);
}

TypeOrigineCreationEtiquetteCours
TRequetesEtiquetteCours::OrigineEtiquetteDeCoursEtCycle(uint32_t ACours, uint32_t ACycle) const {
    return FEtiquettes.GetOrigineCreation(FRelations.EtiquetteDeCoursEtCycle(ACours, ACycle));
}
