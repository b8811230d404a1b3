/*
 * Works out which school subjects can be deleted and lists, kind by kind, the data that would go
 * or change with them. DonneesSuppressionMatieres takes each requested subject through its pupils,
 * evaluations, history, exercises, services and locker documents, and drops it from the result
 * when one of them refuses. It then passes a set of subjects to CoursSuppressionMatieres, which
 * adds their courses to the same lists, and the two verdicts are combined. A complete analysis
 * carries on after a refusal so that the lists are filled; a short one leaves the subject at its
 * first refusal.
 */
#include "services/suppression/SuppressionMatieres.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"

#include "school/base/BaseViVur.h"
#include "school/communication/DocumentCasier.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/Historique.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NiveauMaitriseEleveService.h"
#include "school/viescolaire/QCM.h"

#include <bit>

namespace {

// The empty mark, compared bit for bit: any other NaN is a mark.
constexpr uint64_t BitsNoteVide = 0xFFF8000000000000ull;

} // namespace

// Does not call Vider on ADonnees: this step comes last in DonneesSuppressionMatieres, and its
// courses must join the lists already filled there.
void CoursSuppressionMatieres(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                              std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                              const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                              const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                              const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                              TypeDonneesSuppression &ADonnees) {
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    const TXiCours &tableCours = *ABase.XiCours;
    const uint32_t nonDesignee = ABase.XiMatiere->NumeroMatiereNonDesignee();
    for (const uint32_t m : NumerosDistincts(ANumeros)) {
        for (const uint32_t c : tableCours.CoursDeLaMatiere(m)) {
            const TypeStatutCours statut = tableCours.GetStatutCours(c);
            if (statut == ConseilDeClasse) continue;
            // A course of the non-designated subject cannot be moved to that same subject, so it
            // can only be deleted.
            const bool supprime =
                m == nonDesignee || AForcerSuppressionCoursDeStatut.Contient(statut);
            const TypeDonneeSuppressionRessources genre =
                supprime ? DonneeCoursASupprimer(statut) : DonneeCoursAModifier(statut);
            // Only the kind the course falls in is tested. A course to delete is skipped when its
            // deletion kind is ignored, even if the matching change kind is blocking.
            if (collecte.Ignoree(genre)) continue;
            // Added directly instead of through Noter, because the refusal below may depend on a
            // second kind as well as the one listed.
            ADonnees[genre].Add(c);
            // A deleted course also refuses where its change would.
            const bool refus = collecte.Bloquante(DonneeCoursAModifier(statut)) ||
                               (supprime && collecte.Bloquante(DonneeCoursASupprimer(statut)));
            if (refus) {
                collecte.S.Remove(m);
                // Leaves the courses of this subject only; the next subject is still examined. If
                // the first of three courses refuses, a short analysis lists that one and not the
                // other two.
                if (!AAnalyseComplete) break;
            }
        }
    }
}

void DonneesSuppressionMatieres(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                                std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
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
    const TXiService &services = *ABase.XiService;
    for (const uint32_t m : NumerosDistincts(ANumeros)) {
        // Records data; true when the subject's analysis stops there.
        const auto fin = [&](TypeDonneeSuppressionRessources AGenre,
                             std::span<const uint32_t> ANumerosDonnees) {
            // A refusal always takes the subject out, but the lambda returns true only in a short
            // analysis, so callers can stop on its result without testing the mode themselves.
            if (!collecte.Noter(AGenre, ANumerosDonnees)) return false;
            S.Remove(m);
            return !AAnalyseComplete;
        };
        const auto finService = [&](uint32_t AService, bool AAvecPositionnements) {
            if (ExaminerService(collecte, ABase, AService,
                                {esNotes, esEvaluations, esAnnuelles, esAppreciations})) {
                S.Remove(m);
                if (!AAnalyseComplete) return true;
            }
            // Sub-subject services pass false here: their marks and appreciations count against
            // the subject, their positionings do not.
            if (!AAvecPositionnements || collecte.Ignoree(DBSC_Positionnements)) return false;
            TCardinalDynArray positionnements;
            for (const uint32_t n :
                 ABase.XiNiveauMaitriseEleveService->NiveauxDuService(AService)) {
                const TypeNiveauMaitriseEleveService &r =
                    ABase.XiNiveauMaitriseEleveService->GetExistant(n);
                // A row counts once it has an acquisition level or a mark. The mark is compared by
                // its bits because a NaN differs from everything in an ordinary comparison, itself
                // included, so an empty mark would look filled.
                if (r.NumeroNiveauDAcquisition != 0 ||
                    std::bit_cast<uint64_t>(r.Note) != BitsNoteVide)
                    positionnements.append(n);
            }
            return fin(DBSC_Positionnements, positionnements);
        };
        if (!ABase.XiMatiere->ArticleSupprimable(m)) {
            S.Remove(m);
            ANumerosRefusesParDefaut.Add(m);
            if (!AAnalyseComplete) continue;
        }
        // The ignored test comes before the reading, here and in the blocks below, so a kind
        // nobody asked about costs no table search and can neither be listed nor refuse.
        if (!collecte.Ignoree(DBSC_Eleves)) {
            TCardinalDynArray eleves;
            for (const uint32_t r : ABase.XiRelationMatiereEleve->RelationsDeLaMatiere(m))
                eleves.append(ABase.XiRelationMatiereEleve->GetExistant(r).NumeroEleve);
            if (fin(DBSC_Eleves, eleves)) continue;
        }
        if (!collecte.Ignoree(DBSC_Evaluations)) {
            TCardinalDynArray evaluations;
            // Evaluations without results are left out, so they neither appear in the list nor
            // hold the subject back.
            for (const uint32_t e : ABase.XiEvaluation->EvaluationsDeLaMatiere(m))
                if (EvaluationAvecResultats(ABase, e)) evaluations.append(e);
            if (fin(DBSC_Evaluations, evaluations)) continue;
        }
        if (!collecte.Ignoree(DBSC_Historiques) &&
            fin(DBSC_Historiques, ABase.XiHistorique->HistoriquesDeMatiere(m).Items()))
            continue;
        if (!collecte.Ignoree(DBSC_EvaluationsHistoriques)) {
            // Both sources are joined before the single call, so a short analysis lists the two
            // together even when they refuse.
            TCardinalDynArray anciennes = ABase.XiEvaluationHistorique->EvaluationsDeLaMatiere(m);
            anciennes.append(ABase.XiEvaluationHistorique->EvaluationsDeLaMatiereLVE(m));
            if (fin(DBSC_EvaluationsHistoriques, anciennes)) continue;
        }
        if (!collecte.Ignoree(DBSC_Exercices) &&
            fin(DBSC_Exercices, ABase.XiQCM->QCMsDeLaMatiere(m)))
            continue;
        // Carries the stop out of the nested loops, where a continue would only reach the inner
        // one. It stays false throughout a complete analysis.
        bool arret = false;
        for (const uint32_t s : services.ServicesDeLaMatiere(m))
            if ((arret = finService(s, true))) break;
        if (arret) continue;
        for (const uint32_t sm : ABase.XiSousMatiere->SousMatieresDeLaMatiere(m)) {
            if (!ABase.XiSousMatiere->ArticleSupprimable(sm)) {
                S.Remove(m);
                // The parent subject is recorded as refused by default, not the sub-subject, since
                // the caller asked about subjects.
                ANumerosRefusesParDefaut.Add(m);
                if ((arret = !AAnalyseComplete)) break;
            }
            for (const uint32_t s : services.ServicesDeLaSousMatiere(sm))
                if ((arret = finService(s, false))) break;
            if (arret) break;
        }
        if (arret) continue;
        // The result of fin is not needed as nothing follows for this subject; the call still
        // matters because it lists the documents and may remove the subject.
        if (!collecte.Ignoree(DBSC_DocumentsCasiers))
            fin(DBSC_DocumentsCasiers, ABase.XiDocumentCasier->ListeDeMatiere(m));
    }
    // In a complete analysis the subjects refused by default are left out of the course step,
    // while those refused for their data still get their courses listed.
    const TypeEnsembleCardinal analyses =
        NumerosAAnalyser(ANumeros, AAnalyseComplete, ANumerosRefusesParDefaut, S);
    // The course step answers in its own set, and only for the numbers in analyses. Both sets go
    // to the last call, so a subject refused for its courses can be told from one that was not
    // examined.
    TypeEnsembleCardinal retenus;
    CoursSuppressionMatieres(retenus, ABase, analyses.Items(), AAnalyseComplete, ADonneesBloquantes,
                             ADonneesIgnorees, AForcerSuppressionCoursDeStatut, ADonnees);
    RetirerRefusesParLesCours(S, analyses, retenus);
}
