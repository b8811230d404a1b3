/*
 * Asks the user to accept the loss of timetable changes before courses are placed over a domain,
 * and returns the answer as an enum value. It looks first for history courses meeting the domain
 * and, when there are none, asks the substitutes queries for courses not held as planned. If
 * either search finds something, one of eight texts is picked by three yes/no indexes and shown
 * through the base's confirmation extension. Nothing is deleted here: the result just tells the
 * caller what was found and answered.
 */
#include "calc/resolution/SuppressionAmenagements.h"

#include "calc/contrats/ConfirmationPlacement.h"
#include "core/socle/ChaineRessource.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include <array>

namespace {

TAV_RESSOURCE(SuppressionAmenagements, RS_SupprimeesSemaine,
              "Les modifications de l'emploi du temps à la semaine vont être supprimées.")
TAV_RESSOURCE(SuppressionAmenagements, RS_SupprimeesSemainePeriode,
              "Les modifications de l'emploi du temps à la semaine vont être supprimées sur la "
              "période active.")
TAV_RESSOURCE(SuppressionAmenagements, RS_SupprimeesCycle,
              "Les modifications de l'emploi du temps par cycle vont être supprimées.")
TAV_RESSOURCE(SuppressionAmenagements, RS_SupprimeesCyclePeriode,
              "Les modifications de l'emploi du temps par cycle vont être supprimées sur la "
              "période active.")
TAV_RESSOURCE(SuppressionAmenagements, RS_CertainesSemaine,
              "Certaines modifications de l'emploi du temps à la semaine pourront être "
              "supprimées.")
TAV_RESSOURCE(SuppressionAmenagements, RS_CertainesSemainePeriode,
              "Certaines modifications de l'emploi du temps à la semaine pourront être "
              "supprimées sur la période active.")
TAV_RESSOURCE(SuppressionAmenagements, RS_CertainesCycle,
              "Certaines modifications de l'emploi du temps par cycle pourront être supprimées.")
TAV_RESSOURCE(SuppressionAmenagements, RS_CertainesCyclePeriode,
              "Certaines modifications de l'emploi du temps par cycle pourront être supprimées "
              "sur la période active.")

// By certainty, weekly or per-cycle grids, then the active period.
const std::array<std::array<std::array<const TChaineRessource *, 2>, 2>, 2> cTextes{{
    {{{&SuppressionAmenagements_RS_CertainesSemaine,
       &SuppressionAmenagements_RS_CertainesSemainePeriode},
      {&SuppressionAmenagements_RS_CertainesCycle,
       &SuppressionAmenagements_RS_CertainesCyclePeriode}}},
    {{{&SuppressionAmenagements_RS_SupprimeesSemaine,
       &SuppressionAmenagements_RS_SupprimeesSemainePeriode},
      {&SuppressionAmenagements_RS_SupprimeesCycle,
       &SuppressionAmenagements_RS_SupprimeesCyclePeriode}}},
}};

} // namespace

TypeConfirmationAmenagements
ConfirmerSuppressionAmenagements(TBaseViVur &ABase, TypeDomaine ADomaine, uint8_t ASurPeriodeActive,
                                 const QString &AQuestion, bool ASuppressionCertaine) {
    // Kept beyond the search because it also decides which of the two accepting results is
    // returned at the end.
    bool historiques = false;
    for (const uint32_t n : ABase.XiCours->CoursDuStatut(EnseignementHistorique))
        if (!ABase.XiCours->GetExistant(n).DomaineCours.EstDisjoint(ADomaine)) {
            historiques = true;
            break;
        }
    // The week-by-week changes the substitutes queries know, those that only reflect
    // absences left out.
    if (!historiques && !ABase.RequetesSubstituts->ExisteCoursNonAssures(ADomaine, false))
        return cAucunAmenagement;
    // Any grid mode other than the weekly one takes the "par cycle" texts.
    const bool enCycles = ABase.ParametresGrille->GetGrillesTavEnCycle() != TMG_CycleHebdomadaire;
    // Each bool indexes as 0 or 1: a certain deletion on weekly grids without active period reads
    // cTextes[1][0][0], RS_SupprimeesSemaine. ASurPeriodeActive is a uint8_t, so it is first
    // reduced to 0 or 1 to stay within the array.
    const QString texte = ChargerChaineRessourceTraduite(
        *cTextes[ASuppressionCertaine][enCycles][ASurPeriodeActive ? 1 : 0]);
    TPtr<IConfirmationPlacement> confirmation;
    if (ABase.TryGetExtension(confirmation) && confirmation &&
        !confirmation->ConfirmerPlacement(AQuestion, texte))
        return cAmenagementsRefuses;
    // cHistoriquesAcceptes does not exclude courses not held as planned: once a history course is
    // found, the second search is skipped.
    return historiques ? cHistoriquesAcceptes : cAmenagementsAcceptes;
}
