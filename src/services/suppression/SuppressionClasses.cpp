/*
 * Decides which of the requested classes can be deleted and gathers the data that would go or
 * change with them. A first loop examines each class on its own, from pupils to teaching services,
 * and collects the parts of the classes whose analysis was not cut short. Those parts are then
 * examined together, and a refused part refuses its class. The courses come last, because without
 * a complete analysis only the classes still in S are submitted to them. Once filled with the
 * requested numbers, S only shrinks.
 */
#include "services/suppression/SuppressionClasses.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"
#include "services/suppression/SuppressionPartiesDeClasse.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/Appreciation.h"
#include "school/notation/Evaluation.h"
#include "school/requetes/RequetesEleve.h"

using G = TypeGenreRessource;

namespace {

// The parts of deleted classes: their fixed parts and courses are the classes' own affair.
constexpr TypesDonneesSuppressionRessources DonneesLaisseesAuxClasses =
    DonneesCoursEnseignement + TypesDonneesSuppressionRessources{DBSC_PartiesFixes};

} // namespace

void DonneesSuppressionClasses(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees) {
    // Both outputs are emptied once here, since the course step at the end adds to ADonnees
    // without clearing it.
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TypeEnsembleCardinal &S = collecte.S;
    TypeEnsembleCardinal parties;
    for (const uint32_t k : NumerosDistincts(ANumeros)) {
        // Each step: true when the class's analysis stops there.
        const auto fin = [&](bool ARefus) {
            if (ARefus) S.Remove(k);
            return ARefus && !AAnalyseComplete;
        };
        if (!ABase.XiClasse->ArticleSupprimable(k)) {
            ANumerosRefusesParDefaut.Add(k);
            S.Remove(k);
            if (!AAnalyseComplete) continue;
        }
        // Pupils filed under a kind that does not block leave the class in S but, without a
        // complete analysis, still end its turn, so its parts are not collected.
        if (!collecte.Ignoree(DBSC_Eleves)) {
            const TCardinalDynArray eleves =
                ABase.RequetesEleve->ElevesDeClasseADate(k, 0.0, DateInfinie, false);
            // Pupils decide the class's fate whether they block or not.
            if (!eleves.isEmpty() &&
                (collecte.Noter(DBSC_Eleves, eleves) ? fin(true) : !AAnalyseComplete))
                continue;
        }
        bool arret = false;
        if (!collecte.ToutesIgnorees({DBSC_AppreciationsReleves, DBSC_AppreciationsBulletins}))
            for (const uint32_t a : ABase.XiAppreciation->AppreciationsDeClasse(k)) {
                // Here each rank other than 0 goes to the bulletins, so rank 5 is filed, although
                // ExaminerService would leave it out.
                const TypeDonneeSuppressionRessources genre =
                    ABase.XiAppreciation->GetExistant(a).Rang == 0 ? DBSC_AppreciationsReleves
                                                                   : DBSC_AppreciationsBulletins;
                if ((arret = fin(collecte.Noter(genre, a)))) break;
            }
        if (arret) continue;
        if (!collecte.Ignoree(DBSC_Evaluations))
            for (const uint32_t e : ABase.XiEvaluation->EvaluationsDeLaRessource(k, G::Classe))
                if (EvaluationAvecResultats(ABase, e) &&
                    (arret = fin(collecte.Noter(DBSC_Evaluations, e))))
                    break;
        if (arret) continue;
        for (const uint32_t s : ABase.XiService->ServicesDeLaClasse(k, true))
            if ((arret = fin(
                     ExaminerService(collecte, ABase, s, {esAnnuelles, esNotes, esEvaluations}))))
                break;
        if (!arret) parties.Add(ABase.XiPartieDeClasse->PartiesDeLaClasse(k));
    }
    TypeEnsembleCardinal partiesSupprimables, partiesRefusees;
    TypeDonneesSuppression donneesParties;
    // The parts are gathered in sets of their own, because S holds class numbers and
    // partiesSupprimables part numbers.
    DonneesSuppressionPartiesDeClasse(
        partiesSupprimables, ABase, parties.Items(), AAnalyseComplete, mspClasses,
        AForcerSuppressionCoursDeStatut, ADonneesBloquantes - DonneesLaisseesAuxClasses,
        ADonneesIgnorees + DonneesLaisseesAuxClasses, partiesRefusees, donneesParties);
    // One refused part is enough: for class 5 with parts 12 and 13, if only 12 comes back as
    // deletable, 5 leaves S.
    for (const uint32_t p : parties)
        if (!partiesSupprimables.Contains(p)) S.Remove(ABase.XiPartieDeClasse->GetNumeroClasse(p));
    // Only these five kinds are carried over from the parts; anything else in donneesParties is
    // dropped with it.
    for (const TypeDonneeSuppressionRessources genre :
         {DBSC_Notes, DBSC_Evaluations, DBSC_AppreciationsReleves, DBSC_AppreciationsBulletins,
          DBSC_AppreciationsAnnuelles})
        ADonnees[genre].Add(donneesParties[genre]);
    const TypeEnsembleCardinal analyses =
        NumerosAAnalyser(ANumeros, AAnalyseComplete, ANumerosRefusesParDefaut, S);
    TypeEnsembleCardinal retenus;
    DonneesSuppressionCours(retenus, ABase, G::Classe, analyses.Items(), AAnalyseComplete,
                            ADonneesBloquantes, ADonneesIgnorees, AForcerSuppressionCoursDeStatut,
                            ADonnees);
    // retenus cannot simply replace S: in a complete analysis it may keep a class refused earlier.
    // With S = {1}, analyses = {1, 2} and retenus = {2}, class 1 leaves and 2 does not return, so
    // S ends empty.
    RetirerRefusesParLesCours(S, analyses, retenus);
}
