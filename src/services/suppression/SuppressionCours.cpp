/*
 * Lists the courses and councils that disappear with a set of resources or merely lose some of
 * them, and holds helpers shared with the other gatherers. DonneesSuppressionCours takes the
 * resources one by one, judges each of their courses once against S, the resources still
 * deletable, files it, and removes from S those it refuses. ExaminerService files the data of one
 * teaching service but leaves the removal to its caller, which acts on the returned flag.
 * NumerosAAnalyser prepares the input of the course step, and RetirerRefusesParLesCours applies
 * its result.
 */
#include "services/suppression/SuppressionCours.h"
#include "services/suppression/ConventionsSuppression.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/Evaluation.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/DateEffet.h"

using G = TypeGenreRessource;

namespace {

// The members of AEnsemble of genre AGenre in the course, for a class also through its parts.
TCardinalDynArray PresentsDansCours(const TBaseViVur &ABase, TypeGenreRessource AGenre,
                                    const TypeEnsembleCardinal &AEnsemble, uint32_t ACours) {
    // A class can attend through a part only, so each part in the course is turned into its class
    // before the intersection; two parts of one class count once in the set.
    const TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    TypeEnsembleCardinal presents(
        relations.RessourcesDuCours(ACours, AGenre, DomainePlein, false, true));
    if (AGenre == G::Classe)
        for (const uint32_t p :
             relations.RessourcesDuCours(ACours, G::PartieDivision, DomainePlein, false, true))
            presents.Add(ABase.XiPartieDeClasse->GetNumeroClasse(p));
    presents.Intersect(AEnsemble);
    return presents.Items();
}

// For a resource that no other stands for (a teacher, a room, a staff member, equipment):
// whether, the members of AEnsemble taken away, some week in which they take part in the
// course is left with no other resource.
bool SeulesSurUneSemaine(const TXiRelationCoursRessource &ARelations, TypeGenreRessource AGenre,
                         const TypeEnsembleCardinal &AEnsemble, uint32_t ACours) {
    // Each bit of a domain is a week. If the selected rooms cover 1110 and the other resources
    // 0110, 1000 is left over and the answer is true; with 0110 against 1110 nothing is left and
    // it is false. A resource of the same genre outside AEnsemble counts among the others.
    uint64_t leurs = 0, autres = 0;
    for (const uint32_t n : ARelations.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &r = ARelations.GetExistant(n);
        if (r.GenreRessource == AGenre && AEnsemble.Contains(r.NumeroRessource))
            leurs |= r.DomaineRelation.Valeur;
        else
            autres |= r.DomaineRelation.Valeur;
    }
    return (leurs & ~autres & DomainePlein.Valeur) != 0;
}

} // namespace

TCardinalDynArray NumerosDistincts(std::span<const uint32_t> ANumeros) {
    TCardinalDynArray r;
    TypeEnsembleCardinal vus;
    // Add answers true only for a number not seen before, so 7, 3, 7 gives 7, 3.
    for (const uint32_t n : ANumeros)
        if (vus.Add(n)) r.append(n);
    return r;
}

TypeEnsembleCardinal NumerosAAnalyser(std::span<const uint32_t> ANumeros, bool AAnalyseComplete,
                                      const TypeEnsembleCardinal &AEcartes,
                                      const TypeEnsembleCardinal &ASupprimables) {
    if (!AAnalyseComplete) return ASupprimables;
    TypeEnsembleCardinal r(ANumeros);
    r.Remove(AEcartes);
    return r;
}

void RetirerRefusesParLesCours(TypeEnsembleCardinal &ASupprimables, TypeEnsembleCardinal AAnalyses,
                               const TypeEnsembleCardinal &ARetenus) {
    // AAnalyses is a copy, reduced here to the numbers the courses refused; a number that was not
    // analysed keeps its place in ASupprimables.
    AAnalyses.Remove(ARetenus);
    ASupprimables.Remove(AAnalyses);
}

bool EvaluationAvecResultats(const TBaseViVur &ABase, uint32_t AEvaluation) {
    return !ABase.XiRelationEvaluationEleve->LignesDEvaluation(tGE_Evaluation, AEvaluation)
                .isEmpty();
}

void DonneesSuppressionCours(TypeEnsembleCardinal &ANumerosSupprimables, const TBaseViVur &ABase,
                             TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros,
                             bool AAnalyseComplete,
                             const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                             const TypesDonneesSuppressionRessources &ADonneesIgnorees,
                             const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                             TypeDonneesSuppression &ADonnees,
                             TypeEnsembleCardinal *ACoursPerdantCoEnseignement) {
    // The collector resets S to ANumeros but leaves ADonnees as it is, so what the caller filed
    // before stays.
    TCollecteSuppression collecte(ANumerosSupprimables, ANumeros, AAnalyseComplete,
                                  ADonneesBloquantes, ADonneesIgnorees, ADonnees);
    TypeEnsembleCardinal &S = collecte.S;
    const TXiCours &tableCours = *ABase.XiCours;
    const TXiRelationCoursRessource &relations = *ABase.XiRelationCoursRessource;
    const TRequetesCoursDeRessource &requetes = *ABase.RequetesCoursDeRessource;
    TypeParentesCours exclues;
    if (AGenre == G::Professeur) exclues.Inclure(CoursFils);
    // Groups, classes and parts stand in courses through one another.
    const bool composee = AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::PartieDivision;
    // A course has one status: one examined set stands for the four.
    TypeEnsembleCardinal examines, cours;
    for (const uint32_t r : NumerosDistincts(ANumeros)) {
        if (!AAnalyseComplete && !S.Contains(r)) continue;
        // A class's courses include those of its parts; a resource without components has
        // exactly its own relations' courses, read from the relation table.
        if (composee) {
            requetes.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, AGenre, r, DomainePlein,
                                      TypeEnsembleStatut::Plein(), exclues, false,
                                      AGenre != G::Classe);
        } else {
            cours.Clear();
            relations.AjouterCoursDeRessource(cours, AGenre, r, TypeEnsembleStatut::Plein(),
                                              DomainePlein, exclues);
        }
        for (const uint32_t c : cours) {
            // A course shared by several requested resources is skipped after the first. No
            // refusal is lost, since a blocking course removes all its resources of this genre
            // from S at once.
            if (!examines.Add(c)) continue;
            const TypeStatutCours statut = tableCours.GetStatutCours(c);
            bool supprime = false;
            // The order of the cases matters: a forced status wins even for a council, and a
            // council that is not forced can be deleted only for classes; for another genre it
            // counts as modified.
            if (AForcerSuppressionCoursDeStatut.Contient(statut))
                supprime = true;
            else if (statut != ConseilDeClasse && !composee)
                supprime = SeulesSurUneSemaine(relations, AGenre, S, c);
            else if (statut != ConseilDeClasse) {
                // Only the deletable resources that take part in the course count: the test
                // then costs the course's relations, not the size of the request.
                const TCardinalDynArray presents = PresentsDansCours(ABase, AGenre, S, c);
                // The cast precedes the subtraction so that an empty list gives -1; three
                // resources give 2, the last index.
                supprime = requetes.RessourcesSeulesDansCours(
                    AGenre, presents, int32_t(presents.size()) - 1, c, DomainePlein);
            } else if (AGenre == G::Classe) {
                // A council goes only when S holds all its classes: with classes 4 and 5 and S =
                // {4}, it counts as modified.
                const TCardinalDynArray classes =
                    relations.RessourcesDuCours(c, G::Classe, DomainePlein, false, true);
                supprime = TousDans(classes, S);
            }
            const TypeDonneeSuppressionRessources genre =
                supprime ? DonneeCoursASupprimer(statut) : DonneeCoursAModifier(statut);
            if (ACoursPerdantCoEnseignement && statut == EnseignementNormal && !supprime &&
                AGenre == G::Professeur &&
                !ADonneesBloquantes.Contient(DBSC_CoursNormalAModifier) &&
                relations.EstRessourcePartageeEnCoEnseignement(c, DomainePlein)) {
                TypeEnsembleCardinal restants(
                    relations.RessourcesDuCours(c, G::Professeur, DomainePlein, false, true));
                // Of three teachers, two in S leave one, so the course is added; one in S leaves
                // two, so it is not. This comes before the test on ignored kinds, so the list is
                // filled even when modified courses are ignored.
                restants.Remove(S);
                if (restants.Count() < 2) ACoursPerdantCoEnseignement->Add(c);
            }
            if (collecte.Ignoree(genre)) continue;
            // Councils are filed under their own number, not their course's. A number of 0 files
            // nothing, but the course can still refuse below.
            const uint32_t numero =
                statut == ConseilDeClasse ? ABase.XiConseilDeClasse->ConseilDuCours(c) : c;
            if (numero != 0) ADonnees[genre].Add(numero);
            if (!collecte.Bloquante(genre)) continue;
            // All resources of the genre in this course are refused, not only r; for classes this
            // includes those attending through a part.
            S.Remove(relations.RessourcesDuCours(c, AGenre, DomainePlein, false, true));
            if (AGenre == G::Classe && statut != ConseilDeClasse)
                for (const uint32_t p :
                     relations.RessourcesDuCours(c, G::PartieDivision, DomainePlein, false, true))
                    S.Remove(ABase.XiPartieDeClasse->GetNumeroClasse(p));
            if (!AAnalyseComplete) break;
        }
    }
    // A child course goes or stays with its listed father.
    for (const TypeDonneeSuppressionRessources genre :
         {DBSC_CoursNormalASupprimer, DBSC_CoursNormalAModifier}) {
        TypeEnsembleCardinal fils;
        // The children are collected first, so the list is not altered while it is being read. If
        // 20, 21 and 22 are listed and 21 is a child of 20, then 20 and 22 remain; a child whose
        // father is not listed stays.
        for (const uint32_t c : ADonnees[genre]) fils.Add(tableCours.CoursFilsDe(c));
        ADonnees[genre].Remove(fils);
    }
}

bool ExaminerService(TCollecteSuppression &ACollecte, const TBaseViVur &ABase, uint32_t AService,
                     std::initializer_list<TypeEtapeService> AEtapes) {
    // Results are joined with |=, so in a complete analysis a later step that finds nothing does
    // not cancel a refusal.
    bool refuse = false;
    for (const TypeEtapeService etape : AEtapes) {
        // The breaks in the cases leave only the switch or an inner loop; this test is what skips
        // the remaining steps after a refusal.
        if (refuse && !ACollecte.Continuer()) break;
        switch (etape) {
        case esNotes:
            if (!ACollecte.Ignoree(DBSC_Notes))
                refuse |= ACollecte.Noter(
                    DBSC_Notes, ABase.RequetesServiceNotation->DevoirsNotesDuService(AService));
            break;
        case esAppreciations:
            if (ACollecte.ToutesIgnorees({DBSC_AppreciationsReleves, DBSC_AppreciationsBulletins}))
                break;
            for (const uint32_t a : ABase.XiAppreciation->AppreciationsDuService(AService)) {
                const uint32_t rang = ABase.XiAppreciation->GetExistant(a).Rang;
                if (rang == 0)
                    refuse |= ACollecte.Noter(DBSC_AppreciationsReleves, a);
                else if (rang <= 3 || rang == 9)
                    refuse |= ACollecte.Noter(DBSC_AppreciationsBulletins, a);
                if (refuse && !ACollecte.Continuer()) break;
            }
            break;
        case esAnnuelles:
            if (!ACollecte.Ignoree(DBSC_AppreciationsAnnuelles))
                refuse |= ACollecte.Noter(
                    DBSC_AppreciationsAnnuelles,
                    ABase.XiAppreciationAnnuelle->AppreciationsAnnuellesDeService(AService));
            break;
        case esEvaluations:
            if (ACollecte.Ignoree(DBSC_Evaluations)) break;
            for (const uint32_t e : ABase.XiEvaluation->EvaluationsDuService(AService))
                if (EvaluationAvecResultats(ABase, e)) {
                    refuse |= ACollecte.Noter(DBSC_Evaluations, e);
                    if (refuse && !ACollecte.Continuer()) break;
                }
            break;
        }
    }
    return refuse;
}
