/*
 * Decides which teachers can be deleted and lists the service data and courses concerned. Services
 * taught by one teacher are examined at once, while shared ones are put aside until every teacher
 * has been seen, because their data are lost only if all their teachers go. The course analysis
 * comes last, and its refusals are taken out of the same set.
 */
#include "services/suppression/SuppressionProfesseurs.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/Service.h"
#include "school/professeurs/Professeur.h"

void DonneesSuppressionProfesseurs(TypeEnsembleCardinal &ANumerosSupprimables,
                                   const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                   bool AAnalyseComplete,
                                   const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                   const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                   const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                   TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                   TypeDonneesSuppression &ADonnees,
                                   TypeEnsembleCardinal &ACoursPerdantCoEnseignement) {
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    ACoursPerdantCoEnseignement.Clear();
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TypeEnsembleCardinal &S = collecte.S;
    const TXiService &services = *ABase.XiService;
    const auto partage = [&](uint32_t s) {
        return services.EstEnCoEnseignement(s) || services.EstSousServiceIssuDeCoEnseignement(s);
    };
    TypeEnsembleCardinal differes;
    for (const uint32_t t : NumerosDistincts(ANumeros)) {
        if (!ABase.XiProfesseur->ArticleSupprimable(t)) {
            ANumerosRefusesParDefaut.Add(t);
            S.Remove(t);
            if (!AAnalyseComplete) continue;
        }
        for (const uint32_t s : services.ServicesDuProfesseur(t)) {
            if (partage(s)) {
                // Whether the co-teachers go too is not known yet, as some may still be refused
                // later in this loop.
                differes.Add(s);
                continue;
            }
            if (ExaminerService(collecte, ABase, s,
                                {esNotes, esAppreciations, esAnnuelles, esEvaluations})) {
                S.Remove(t);
                if (!AAnalyseComplete) break;
            }
        }
    }
    // A shared service's data go only when all its teachers go: examined for them together.
    TypeEnsembleCardinal examines;
    for (const uint32_t s : differes) {
        if (examines.Contains(s)) continue;
        const TypeEnsembleCardinal professeurs = services.ProfesseursDuService(s);
        // A teacher who was not requested, or has been refused, keeps the service. If 3 and 5
        // share it and only 3 is being deleted, its data are neither listed nor a reason to refuse
        // 3.
        if (!TousDans(professeurs, S)) continue;
        TypeEnsembleCardinal groupe{s};
        // Services with exactly the same teachers are gathered before the first is examined. A
        // refusal removes these teachers from S, so the other services would then fail the test
        // above and a complete analysis would miss their data.
        if (AAnalyseComplete)
            for (const uint32_t autre : differes)
                if (!examines.Contains(autre) && autre != s &&
                    ComparerEnsemblesCardinal(services.ProfesseursDuService(autre), professeurs) ==
                        0)
                    groupe.Add(autre);
        for (const uint32_t g : groupe) {
            examines.Add(g);
            if (ExaminerService(collecte, ABase, g,
                                {esNotes, esAnnuelles, esAppreciations, esEvaluations}))
                S.Remove(professeurs);
        }
    }
    // A teacher refused for its marks still has its courses listed.
    const TypeEnsembleCardinal analyses =
        NumerosAAnalyser(ANumeros, true, ANumerosRefusesParDefaut, S);
    TypeEnsembleCardinal retenus;
    DonneesSuppressionCours(retenus, ABase, TypeGenreRessource::Professeur, analyses.Items(),
                            AAnalyseComplete, ADonneesBloquantes, ADonneesIgnorees,
                            AForcerSuppressionCoursDeStatut, ADonnees,
                            &ACoursPerdantCoEnseignement);
    RetirerRefusesParLesCours(S, analyses, retenus);
}
