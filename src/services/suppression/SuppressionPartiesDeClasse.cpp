/*
 * Decides which class parts can be deleted and lists the data lost with them.
 * DonneesSuppressionPartiesDeClasse passes each part to a TCollecteParties, which checks the part
 * itself, then its pupils, then the class and pupil data reached through its groups, and finally
 * the remaining parts go through the course analysis. The set of parts still deletable is shared
 * by all these steps: a refusal shrinks it, and later checks read it to know which parts stay. The
 * mode decides how many parts one refusal takes away. The other two functions are entry points for
 * parts deleted one by one.
 */
#include "services/suppression/SuppressionPartiesDeClasse.h"
#include "services/suppression/ConventionsSuppression.h"
#include "services/suppression/SuppressionCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/Devoir.h"
#include "school/notation/Evaluation.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"

#include <vector>

using G = TypeGenreRessource;

namespace {

// The parts whose partition is generated so that they cannot go one by one.
bool EstPartieFixe(TypeGenreGenerationAutomatiquePartie AGeneration) {
    // A generation kind that is not named here counts as free, so a new fixed kind must be added
    // to the list.
    switch (AGeneration) {
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons:
    case GAPDedoublementManuel:
    case GAPEleve: return true;
    default: return false;
    }
}

// A group's dated tests and evaluations, read once for all the pupils of a part.
struct TDonneesDateesDuGroupe {
    // Pairs a number with its date so that the membership check needs no further table search for
    // each pupil.
    struct TDatee {
        uint32_t Numero;
        TDateTime Date;
    };
    std::vector<TDatee> Devoirs;
    std::vector<TDatee> Evaluations;

    // Tests are reached through the group's services, evaluations directly from the group. An
    // evaluation is placed in time by its validation date.
    TDonneesDateesDuGroupe(const TBaseViVur &ABase, uint32_t AGroupe) {
        for (const uint32_t s : ABase.XiService->ServicesDuGroupe(AGroupe, true))
            for (const uint32_t d : ABase.XiRelationDevoirService->DevoirsDuService(s))
                Devoirs.push_back({d, ABase.XrEverer->GetDateDevoir(d)});
        for (const uint32_t e : ABase.XiEvaluation->EvaluationsDuGroupe(AGroupe))
            Evaluations.push_back({e, ABase.XiEvaluation->DateValidation(e)});
    }
};

// Examines parts one after another against a single collection. It holds references to the
// collection and the database, so both must outlive it. Since C.S changes with each refusal, what
// one part finds can depend on the parts examined before it.
class TCollecteParties {
public:
    TCollecteParties(TCollecteSuppression &ACollecte, const TBaseViVur &ABase,
                     TypeModeSuppressionParties AMode)
        : C(ACollecte), B(ABase), Mode(AMode) {}

    // With mspPartitions, refusing part 5 of a partition made of 4, 5 and 6 removes all three,
    // including those not examined yet. With mspClasses the whole class goes the same way.
    void Refuser(uint32_t APartie) {
        const TXiPartieDeClasse &parties = *B.XiPartieDeClasse;
        switch (Mode) {
        case mspClasses:
            C.S.Remove(parties.PartiesDeLaClasse(parties.GetNumeroClasse(APartie)));
            break;
        case mspPartitions:
            C.S.Remove(parties.PartiesDeLaPartition(parties.GetNumeroPartition(APartie)));
            break;
        default: C.S.Remove(APartie); break;
        }
    }

    // Whether the pupil was, during the dates, in a part of APartie's class that is a
    // component of the group and stays. AFin 0: the day ADebut; both 0: the whole time.
    bool EleveDansAutrePartie(uint32_t AEleve, uint32_t APartie, uint32_t AGroupe, TDateTime ADebut,
                              TDateTime AFin) const {
        // The case of two zeros must come first: the second branch would turn it into the single
        // day 0 instead of an open period. A test dated day 100 is passed as 100 and 0 and becomes
        // 100 to 100.
        if (ADebut == 0 && AFin == 0)
            AFin = DateInfinie;
        else if (AFin == 0)
            AFin = ADebut;
        const uint32_t classe = B.XiPartieDeClasse->GetNumeroClasse(APartie);
        // A part stays when it is missing from C.S, either because it was not requested or because
        // it has been refused. A part still in the set counts as going, so it cannot keep the
        // datum alive.
        for (const uint32_t autre :
             B.XiRelationGroupeComposante->PartiesDuGroupeDansClasse(AGroupe, classe))
            if (autre != APartie && !C.S.Contains(autre) &&
                B.XiRelationRessourceEleve->EleveEstDansRessourceEntreDates(
                    AEleve, G::PartieDivision, autre, ADebut, AFin))
                return true;
        return false;
    }

    // Runs the checks in a fixed order: default refusal, fixed partition, pupils, class
    // appreciations, pupils' data. In a short analysis the first refusal ends the examination, so
    // the later kinds are not listed for that part; a complete one runs through them all.
    void Examiner(uint32_t APartie, TypeEnsembleCardinal &ARefusesParDefaut,
                  TypeEnsembleCardinal &AFixes);

private:
    // Refuses the part when ARefus; true when its examination then ends.
    bool Fin(uint32_t APartie, bool ARefus) {
        // The refusal is applied before the mode is looked at, so a complete analysis also removes
        // the part, although it carries on.
        if (ARefus) Refuser(APartie);
        return ARefus && !C.Complete;
    }
    bool AppreciationsDeClasse(uint32_t APartie, uint32_t AClasse);
    bool DonneesDesEleves(uint32_t APartie, uint32_t AClasse);

    TCollecteSuppression &C;
    const TBaseViVur &B;
    const TypeModeSuppressionParties Mode;
};

void TCollecteParties::Examiner(uint32_t APartie, TypeEnsembleCardinal &ARefusesParDefaut,
                                TypeEnsembleCardinal &AFixes) {
    const TXiPartieDeClasse &parties = *B.XiPartieDeClasse;
    if (!parties.ArticleSupprimable(APartie)) {
        ARefusesParDefaut.Add(APartie);
        Refuser(APartie);
        if (!C.Complete) return;
    }
    const TypeGenreGenerationAutomatiquePartie generation =
        B.XiPartition->GetGenerationAutomatique(parties.GetNumeroPartition(APartie));
    if (!C.Ignoree(DBSC_PartiesFixes) && EstPartieFixe(generation)) {
        // Recorded whether or not the kind is blocking, since the caller uses this set to choose
        // the parts for the course step. When the kind is ignored the part is not added and its
        // courses are treated like those of any other part.
        AFixes.Add(APartie);
        if (Fin(APartie, C.Noter(DBSC_PartiesFixes, APartie))) return;
    }
    // A study-hall part's pupils are there only while they have no course.
    if (generation != GAPPermanence && !C.Ignoree(DBSC_Eleves) &&
        Fin(APartie, C.Noter(DBSC_Eleves, B.XiRelationRessourceEleve->ElevesDeRessource(
                                              APartie, G::PartieDivision))))
        return;
    const uint32_t classe = parties.GetNumeroClasse(APartie);
    if (!C.Ignoree(DBSC_AppreciationsClasse) && AppreciationsDeClasse(APartie, classe)) return;
    // The last step, so its result is not used. The test avoids loading groups, dates and services
    // when none of these kinds is wanted.
    if (!C.ToutesIgnorees({DBSC_Notes, DBSC_Evaluations, DBSC_AppreciationsReleves,
                           DBSC_AppreciationsBulletins, DBSC_AppreciationsAnnuelles}))
        DonneesDesEleves(APartie, classe);
}

// Rank-9 appreciations belong to a service and not to one pupil, so they are lost only when no
// part of the class is left in the group. If the group holds parts 4 and 5 of the class, deleting
// 4 alone lists nothing; deleting both lists them.
bool TCollecteParties::AppreciationsDeClasse(uint32_t APartie, uint32_t AClasse) {
    const TXiRelationGroupeComposante &composantes = *B.XiRelationGroupeComposante;
    for (const uint32_t g : composantes.GroupesDeComposante(G::PartieDivision, APartie)) {
        const TCardinalDynArray partiesDuGroupe = composantes.PartiesDuGroupeDansClasse(g, AClasse);
        // APartie is itself one of these parts, so once it has been refused no further group
        // passes this test.
        if (!TousDans(partiesDuGroupe, C.S)) continue;
        for (const uint32_t s : B.XiService->ServicesDeLaClasseDansLeGroupe(g, AClasse, true)) {
            bool trouve = false;
            for (const uint32_t a : B.XiAppreciation->AppreciationsDuService(s))
                if (B.XiAppreciation->GetExistant(a).Rang == 9) {
                    // Two kinds are at work: the appreciations go in the bulletin list, while
                    // DBSC_AppreciationsClasse decides whether they are looked for and whether
                    // they refuse. Noter takes a single kind, hence the direct addition.
                    C.Donnees[DBSC_AppreciationsBulletins].Add(a);
                    trouve = true;
                }
            // Tested after the inner loop, so all the rank-9 appreciations of the service are
            // listed before a short analysis stops.
            if (Fin(APartie, trouve && C.Bloquante(DBSC_AppreciationsClasse))) return true;
        }
    }
    return false;
}

// Goes from the part to its groups, then to its pupils, then to what each pupil has in the group.
// Dated tests and evaluations are matched with the pupil's periods in the part; appreciations are
// matched through the service. Returns true only when a short analysis must stop.
bool TCollecteParties::DonneesDesEleves(uint32_t APartie, uint32_t AClasse) {
    const TXiRelationRessourceEleve &appartenances = *B.XiRelationRessourceEleve;
    const TCardinalDynArray eleves = appartenances.ElevesDeRessource(APartie, G::PartieDivision);
    if (eleves.isEmpty()) return false;
    const bool sansAppreciations = C.ToutesIgnorees(
        {DBSC_AppreciationsReleves, DBSC_AppreciationsBulletins, DBSC_AppreciationsAnnuelles});
    for (const uint32_t g :
         B.XiRelationGroupeComposante->GroupesDeComposante(G::PartieDivision, APartie)) {
        // Built once per group, outside the pupil loop, because the dates are the same for every
        // pupil.
        const TDonneesDateesDuGroupe datees(B, g);
        const TCardinalDynArray services =
            B.XiService->ServicesDeLaClasseDansLeGroupe(g, AClasse, true);
        for (const uint32_t e : eleves) {
            // A pupil may have several periods in the same part. With periods of days 10 to 20 and
            // 40 to 50, a test on day 15 or 45 counts, one on day 30 does not. Both bounds are
            // included.
            for (const uint32_t relation :
                 appartenances.RelationsDEleveEtRessource(e, G::PartieDivision, APartie)) {
                const TypeRelationRessourceEleve &r = appartenances.GetExistant(relation);
                const auto dansIntervalle = [&](TDateTime ADate) {
                    return ADate >= r.DateDebut && ADate <= r.DateFin;
                };
                if (!C.Ignoree(DBSC_Evaluations))
                    for (const auto &ev : datees.Evaluations)
                        if (dansIntervalle(ev.Date) &&
                            B.XiRelationEvaluationEleve->ElevesDeEvaluation(ev.Numero).Contains(
                                e) &&
                            !EleveDansAutrePartie(e, APartie, g, ev.Date, 0) &&
                            Fin(APartie, C.Noter(DBSC_Evaluations, ev.Numero)))
                            return true;
                if (!C.Ignoree(DBSC_Notes))
                    for (const auto &d : datees.Devoirs)
                        if (dansIntervalle(d.Date) &&
                            B.XiNoteDEleve->NumeroNoteDEleveDeDevoir(d.Numero, e) != 0 &&
                            !EleveDansAutrePartie(e, APartie, g, d.Date, 0) &&
                            Fin(APartie, C.Noter(DBSC_Notes, d.Numero)))
                            return true;
            }
            // Appreciations are outside the loop on periods: they carry no single date to compare,
            // and inside it they would be examined again for each period.
            if (sansAppreciations) continue;
            for (const uint32_t s : services) {
                for (const uint32_t a : B.XiAppreciation->AppreciationsDEleveEtService(e, s)) {
                    const TypeAppreciation &ap = B.XiAppreciation->GetExistant(a);
                    // Rank 0 goes to the report list and ranks 1 to 3 to the bulletin list. Rank 4
                    // and above is passed over here; rank 9 is handled by AppreciationsDeClasse.
                    if (ap.Rang >= 4) continue;
                    const TypeDonneeSuppressionRessources genre =
                        ap.Rang == 0 ? DBSC_AppreciationsReleves : DBSC_AppreciationsBulletins;
                    if (C.Ignoree(genre)) continue;
                    // An appreciation covers a whole notation period, so the search for another
                    // part uses the start and end of that period instead of one day.
                    if (!EleveDansAutrePartie(
                            e, APartie, g,
                            B.XiPeriodeNotation->GetDateDebut(ap.NumeroPeriodeNotation),
                            B.XiPeriodeNotation->DateFinNotation(ap.NumeroPeriodeNotation)) &&
                        Fin(APartie, C.Noter(genre, a)))
                        return true;
                }
                // Annual appreciations have no period to look up, so the two zeros ask about the
                // pupil's whole time in the other parts.
                if (C.Ignoree(DBSC_AppreciationsAnnuelles) ||
                    EleveDansAutrePartie(e, APartie, g, 0, 0))
                    continue;
                if (Fin(APartie,
                        C.Noter(
                            DBSC_AppreciationsAnnuelles,
                            B.XiAppreciationAnnuelle->AppreciationsAnnuellesDEleveEtService(e, s))))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

void DonneesSuppressionPartiesDeClasse(TypeEnsembleCardinal &ANumerosSupprimables,
                                       const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                                       bool AAnalyseComplete,
                                       TypeModeSuppressionParties AModeSuppression,
                                       const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                                       const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                       const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                                       TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                                       TypeDonneesSuppression &ADonnees) {
    ANumerosRefusesParDefaut.Clear();
    ADonnees.Vider();
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TCollecteParties parties(collecte, ABase, AModeSuppression);
    // List 8 as it grows: a complete analysis leaves these parts out of the course step.
    TypeEnsembleCardinal fixes;
    for (const uint32_t p : NumerosDistincts(ANumeros)) {
        // In the partition and class modes an earlier refusal may already have removed this part.
        // A short analysis has its answer then; a complete one still examines the part for its
        // data.
        if (!AAnalyseComplete && !collecte.S.Contains(p)) continue;
        parties.Examiner(p, ANumerosRefusesParDefaut, fixes);
    }
    // With every one of these course kinds ignored, the course step could neither list nor refuse
    // anything, and the set is already final.
    if (collecte.ToutesIgnorees({DBSC_CoursNormalAModifier, DBSC_CoursNormalASupprimer,
                                 DBSC_SubstitutAModifier, DBSC_SubstitutASupprimer,
                                 DBSC_HistoriqueAModifier, DBSC_HistoriqueASupprimer}))
        return;
    // A copy, so that fixed parts are kept out of the course step without being reported to the
    // caller as refused by default.
    TypeEnsembleCardinal ecartes = ANumerosRefusesParDefaut;
    ecartes.Add(fixes);
    const TypeEnsembleCardinal analyses =
        NumerosAAnalyser(ANumeros, AAnalyseComplete, ecartes, collecte.S);
    TypeEnsembleCardinal retenus;
    // The council kinds are added to the ignored ones for this call only, so councils neither
    // block a part nor appear in its lists.
    DonneesSuppressionCours(retenus, ABase, G::PartieDivision, analyses.Items(), AAnalyseComplete,
                            ADonneesBloquantes, ADonneesIgnorees + DonneesConseils,
                            AForcerSuppressionCoursDeStatut, ADonnees);
    RetirerRefusesParLesCours(collecte.S, analyses, retenus);
}

void DonneesSuppressionParties(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                               std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                               const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                               const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                               const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                               TypeEnsembleCardinal &ANumerosRefusesParDefaut,
                               TypeDonneesSuppression &ADonnees) {
    DonneesSuppressionPartiesDeClasse(ANumerosSupprimables, ABase, ANumeros, AAnalyseComplete,
                                      mspParties, AForcerSuppressionCoursDeStatut,
                                      ADonneesBloquantes, ADonneesIgnorees,
                                      ANumerosRefusesParDefaut, ADonnees);
}

TypeEnsembleCardinal
PartiesDeClasseSupprimables(const TBaseViVur &ABase, std::span<const uint32_t> ANumeros,
                            const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                            const TypesDonneesSuppressionRessources &ADonneesBloquantes) {
    TypeEnsembleCardinal supprimables, refuses;
    TypeDonneesSuppression donnees;
    // A short analysis is enough because only the resulting set is returned; the lists and the
    // default refusals are dropped.
    DonneesSuppressionParties(supprimables, ABase, ANumeros, false, AForcerSuppressionCoursDeStatut,
                              ADonneesBloquantes, ToutesDonneesSaufBloquantes(ADonneesBloquantes),
                              refuses, donnees);
    return supprimables;
}
