/*
 * Decides which rooms, items of equipment and staff members can be deleted, and collects the data
 * their deletion would touch. Rooms and equipment share one path: their table refuses some rows
 * and the course search judges the rest. Staff members take a longer path, where a user account,
 * evaluations with results or blocking councils remove a number before the courses are searched.
 * The results come back through sets owned by the caller. The course search has to come last,
 * since its candidates are what the earlier tests left.
 */
#include "services/suppression/SuppressionRessourcesMaterielles.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/conseils/SessionConseil.h"
#include "school/notation/Evaluation.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesConseils.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/tables/Utilisateur.h"

using G = TypeGenreRessource;

namespace {

// Splits the distinct numbers with ArticleSupprimable, then leaves the accepted ones to
// DonneesSuppressionCours, which receives ANumerosSupprimables to fill. With 4, 7 and 4 requested
// and 7 refused by the table, ANumerosRefusesParDefaut gets 7 and the course search gets 4 once. A
// refused row is examined no further, even when AAnalyseComplete is true.
void DonneesSuppressionParCours(const TCustomXi &ATable, TypeGenreRessource AGenre,
                                TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                                std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                                const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                TypeDonneesSuppression &ADonnees) {
    // ANumeros is read after these sets are emptied, so it must not be a view over one of them.
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    ANumerosSupprimables.Clear();
    TCardinalDynArray candidats;
    for (const uint32_t n : NumerosDistincts(ANumeros))
        if (ATable.ArticleSupprimable(n))
            candidats.append(n);
        else
            ANumerosRefusesParDefaut.Add(n);
    // AGenre must be the genre of ATable's rows: the numbers tested in that table are searched
    // under that genre.
    DonneesSuppressionCours(ANumerosSupprimables, ABase, AGenre, candidats, AAnalyseComplete,
                            ADonneesBloquantes, ADonneesIgnorees, AForcerSuppressionCoursDeStatut,
                            ADonnees);
}

// Whether the staff member's user copy names a user of the users base.
bool EstUtilisateur(const TBaseViVur &ABase, uint32_t APersonnel) {
    TypePersonnel *personnel = nullptr;
    // A missing link between the staff member, the user copy and the original user gives false, so
    // an unknown staff member does not count as a user.
    if (!ABase.XiPersonnel->TrouverArticle(APersonnel, personnel)) return false;
    TypeCopieUtilisateur *copie = nullptr;
    if (personnel->NumeroCopieUtilisateur == 0 ||
        !ABase.XiCopieUtilisateur->TrouverArticle(personnel->NumeroCopieUtilisateur, copie))
        return false;
    // NumeroOriginal is looked up in the users base, not in ABase. Without that base or its table
    // the answer is false, and the staff member is not refused on this ground.
    if (copie->NumeroOriginal == 0 || !ABase.GestionBaseUtilisateurs) return false;
    const TXiUtilisateur *utilisateurs = ABase.GestionBaseUtilisateurs->TableUtilisateurs();
    return utilisateurs && utilisateurs->Existe(copie->NumeroOriginal);
}

} // namespace

void DonneesSuppressionSalles(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                              std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                              const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                              const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                              const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                              TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                              TypeDonneesSuppression &ADonnees) {
    DonneesSuppressionParCours(*ABase.XiSalle, G::Salle, ANumerosSupprimables, ABase, ANumeros,
                               AAnalyseComplete, AForcerSuppressionCoursDeStatut,
                               ADonneesBloquantes, ADonneesIgnorees, ANumerosRefusesParDefaut,
                               ADonnees);
}

void DonneesSuppressionMateriels(TypeEnsembleCardinal &ANumerosSupprimables,
                                 const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                 bool AAnalyseComplete,
                                 const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                 const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                 const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                 TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                 TypeDonneesSuppression &ADonnees) {
    DonneesSuppressionParCours(*ABase.XiMateriel, G::Materiel, ANumerosSupprimables, ABase,
                               ANumeros, AAnalyseComplete, AForcerSuppressionCoursDeStatut,
                               ADonneesBloquantes, ADonneesIgnorees, ANumerosRefusesParDefaut,
                               ADonnees);
}

void DonneesSuppressionPersonnels(TypeEnsembleCardinal &ANumerosSupprimables,
                                  const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                  bool AAnalyseComplete,
                                  const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                  const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                  const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                  TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                  TypeDonneesSuppression &ADonnees) {
    // Emptied before the collector is built, because the collector is handed ADonnees and the loop
    // below records into it.
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TypeEnsembleCardinal &S = collecte.S;
    TypeEnsembleCardinal conseilsAModifier, conseilsASupprimer;
    const bool conseilsForces = AForcerSuppressionCoursDeStatut.Contient(ConseilDeClasse);
    for (const uint32_t p : NumerosDistincts(ANumeros)) {
        // A refused number leaves S at once. In a complete analysis its evaluations and councils
        // are still collected, so that the caller can show them; otherwise the loop goes to the
        // next number.
        if (!ABase.XiPersonnel->ArticleSupprimable(p) || EstUtilisateur(ABase, p)) {
            S.Remove(p);
            ANumerosRefusesParDefaut.Add(p);
            if (!AAnalyseComplete) continue;
        }
        bool arret = false;
        // An evaluation counts against the staff member only if it has results and Noter returns
        // true. The first such one ends the work on this number unless the analysis is complete.
        if (!collecte.Ignoree(DBSC_Evaluations))
            for (const uint32_t e : ABase.XiEvaluation->EvaluationsDeLAuteur(p, GIA_Personnel))
                if (EvaluationAvecResultats(ABase, e) && collecte.Noter(DBSC_Evaluations, e)) {
                    S.Remove(p);
                    if ((arret = !AAnalyseComplete)) break;
                }
        // The search through every session is skipped when neither council genre is wanted.
        if (arret || collecte.ToutesIgnorees(
                         {DBSC_ConseilDeClasseAModifier, DBSC_ConseilDeClasseASupprimer}))
            continue;
        // The set merges the sessions' answers, so a council returned twice is kept once.
        TypeEnsembleCardinal conseils;
        for (const uint32_t session : ABase.XiSessionConseil->TousLesNumeros())
            for (const uint32_t c : ABase.RequetesConseils->ConseilsDeRessourceDansSession(
                     session, G::Personnel, p, false))
                conseils.Add(c);
        if (conseils.IsEmpty()) continue;
        // The choice holds for the whole call, so one of the two council sets stays empty. If
        // ConseilDeClasse is among the forced statuses, councils 3 and 5 go to conseilsASupprimer;
        // if not, they go to conseilsAModifier.
        const TypeDonneeSuppressionRessources genre =
            conseilsForces ? DBSC_ConseilDeClasseASupprimer : DBSC_ConseilDeClasseAModifier;
        // Still needed after the test above, which skips only when both genres are ignored.
        if (collecte.Ignoree(genre)) continue;
        (conseilsForces ? conseilsASupprimer : conseilsAModifier).Add(conseils);
        // The councils are already recorded here, so a staff member they block still has them
        // reported.
        if (collecte.Bloquante(genre)) S.Remove(p);
    }
    // Copied because the call below takes its candidates from this set while it receives
    // ANumerosSupprimables for its result. Staff members removed from S have no course search,
    // even in a complete analysis.
    TypeEnsembleCardinal candidats = S;
    DonneesSuppressionCours(ANumerosSupprimables, ABase, G::Personnel, candidats.Items(),
                            AAnalyseComplete, ADonneesBloquantes, ADonneesIgnorees,
                            AForcerSuppressionCoursDeStatut, ADonnees);
    // Assigned after the course search so that these two entries hold only the councils gathered
    // above, replacing whatever that search left there.
    ADonnees[DBSC_ConseilDeClasseAModifier] = conseilsAModifier;
    ADonnees[DBSC_ConseilDeClasseASupprimer] = conseilsASupprimer;
}
