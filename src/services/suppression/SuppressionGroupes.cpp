/*
 * Decides which requested groups can be deleted, in a single gathering that the three other
 * functions call with different settings. Each group goes through the default check, its pupils,
 * its evaluations and its teaching services, and leaves S when one of them refuses it; without a
 * complete analysis its remaining steps are then skipped. The courses of the groups left to
 * analyse are examined afterwards in one call, unless only names go.
 */
#include "services/suppression/SuppressionGroupes.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/enseignements/Service.h"
#include "school/notation/Evaluation.h"
#include "school/requetes/RequetesEleve.h"

using G = TypeGenreRessource;

void DonneesSuppressionGroupes(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               bool ANomSeulement,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees) {
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TypeEnsembleCardinal &S = collecte.S;
    for (const uint32_t g : NumerosDistincts(ANumeros)) {
        // In a complete analysis a group refused by default still has its own data gathered, but
        // NumerosAAnalyser keeps it out of the course step.
        if (!ABase.XiGroupe->ArticleSupprimable(g)) {
            ANumerosRefusesParDefaut.Add(g);
            S.Remove(g);
            if (!AAnalyseComplete) continue;
        }
        // Each step below ends the group's analysis once it is refused, unless complete.
        const auto refuser = [&](bool ARefus) {
            // A refused group leaves S in both modes, while the returned value says whether to
            // stop: true without a complete analysis, false with one.
            if (ARefus) S.Remove(g);
            return ARefus && !AAnalyseComplete;
        };
        // Unlike for classes, pupils of a kind that does not block let the analysis go on.
        if (!collecte.Ignoree(DBSC_Eleves) &&
            refuser(collecte.Noter(DBSC_Eleves, ABase.RequetesEleve->ElevesDeRessourceSurAnnee(
                                                    G::Groupe, g, GAEV_SansImportance))))
            continue;
        bool fin = false;
        // An evaluation without results is not filed and leaves fin unchanged, because the second
        // condition is then not evaluated.
        if (!collecte.Ignoree(DBSC_Evaluations))
            for (const uint32_t e : ABase.XiEvaluation->EvaluationsDeLaRessource(g, G::Groupe))
                if (EvaluationAvecResultats(ABase, e) &&
                    (fin = refuser(collecte.Noter(DBSC_Evaluations, e))))
                    break;
        if (fin) continue;
        // No flag is needed after this loop: the services are the last step of a group's turn.
        for (const uint32_t s : ABase.XiService->ServicesDuGroupe(g, true))
            if (refuser(ExaminerService(collecte, ABase, s,
                                        {esAnnuelles, esAppreciations, esNotes, esEvaluations})))
                break;
    }
    // For names only, S is already final here, and an empty request has no group to submit to the
    // courses.
    if (ANomSeulement || ANumeros.empty()) return;
    // With groups 1, 2 and 3 requested, 2 refused by default and 3 by its pupils, a complete
    // analysis submits 1 and 3, the other only 1.
    const TypeEnsembleCardinal analyses =
        NumerosAAnalyser(ANumeros, AAnalyseComplete, ANumerosRefusesParDefaut, S);
    TypeEnsembleCardinal retenus;
    DonneesSuppressionCours(retenus, ABase, G::Groupe, analyses.Items(), AAnalyseComplete,
                            ADonneesBloquantes, ADonneesIgnorees, AForcerSuppressionCoursDeStatut,
                            ADonnees);
    RetirerRefusesParLesCours(S, analyses, retenus);
}

void DonneesSuppressionGroupesComplets(TypeEnsembleCardinal &ANumerosSupprimables,
                                       const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                       bool AAnalyseComplete,
                                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                       const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                       const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                       TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                       TypeDonneesSuppression &ADonnees) {
    DonneesSuppressionGroupes(ANumerosSupprimables, ABase, ANumeros, AAnalyseComplete, false,
                              AForcerSuppressionCoursDeStatut, ADonneesBloquantes, ADonneesIgnorees,
                              ANumerosRefusesParDefaut, ADonnees);
}

void DonneesSuppressionNomsDeGroupes(TypeEnsembleCardinal &ANumerosSupprimables,
                                     const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                     bool AAnalyseComplete,
                                     const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                     const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                     TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                     TypeDonneesSuppression &ADonnees) {
    DonneesSuppressionGroupes(ANumerosSupprimables, ABase, ANumeros, AAnalyseComplete, true, {},
                              ADonneesBloquantes - DonneesCoursEnseignement,
                              ADonneesIgnorees + DonneesCoursEnseignement, ANumerosRefusesParDefaut,
                              ADonnees);
}

TypeEnsembleCardinal
GroupesSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                    const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                    const TypesDonneesSuppressionRessources &ADonneesBloquantes) {
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    // The analysis stops at the first refusal, since only the deletable numbers are wanted;
    // refuses and donnees are dropped on return. If an exception interrupts, no partial set
    // reaches the caller, unlike with the output parameters above.
    DonneesSuppressionGroupes(supprimables, ABase, ANumeros, false, false,
                              AForcerSuppressionCoursDeStatut, ADonneesBloquantes,
                              ToutesDonneesSaufBloquantes(ADonneesBloquantes), refuses, donnees);
    return supprimables;
}
