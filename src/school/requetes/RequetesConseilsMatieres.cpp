/*
 * Works out, for a teacher in class councils, how long each subject is taught and how many pupils
 * it reaches, then ranks the subjects by duration. DureesEtEffectifsDuProfesseurDansConseil drives
 * the work: it walks the council's classes, picks the teacher's courses that concern the class,
 * and hands them to the two Ajouter methods, which merge per-subject results into running totals.
 * The two list methods at the end build on it, summing durations over several councils and
 * dropping the headcounts. Headcounts come from stored figures where there are some, otherwise
 * from counting pupils.
 */
#include "school/requetes/RequetesConseils.h"

#include "school/classes/PartieDeClasse.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEffectif.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/GAEV.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {
// The span borrows the array's storage without copying it, so the array must outlive the span and
// must not be resized while it is in use.
std::span<const uint32_t> EnSpan(const TCardinalDynArray &ANumeros) {
    return std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size()));
}
// The classes and class parts of the courses that take one subject.
struct TClassesEtParties {
    TypeEnsembleCardinal Classes;
    TypeEnsembleCardinal Parties;
};
} // namespace

std::unique_ptr<TAssociationMatiereDuree>
TRequetesConseils::DureesParMatiereDesCours(uint32_t AProfesseur, std::span<const uint32_t> ACours,
                                            TypeDomaine ADomaine) const {
    auto r = std::make_unique<TAssociationMatiereDuree>();
    for (const uint32_t c : ACours) {
        // Filled by the call below with the subject found for the teacher in this course. It
        // restarts at 0 so that a subject from the previous course cannot carry over.
        uint32_t matiere = 0;
        const double duree = FCoursDeRessource.DureeDeRessourceDansCours(
            TypeDateEffet::MakeAnnuel, c, TypeGenreRessource::Professeur, AProfesseur, ADomaine,
            matiere);
        // Courses without a duration or a subject leave no entry, so the subjects in the result
        // all have a positive duration. Two courses of 1.5 and 2 in one subject give 3.5.
        if (duree > 0 && matiere > 0) (*r)[matiere].Valeur += duree;
    }
    return r;
}

void TRequetesConseils::AjouterDureesParMatiere(uint32_t AProfesseur,
                                                std::span<const uint32_t> ACours,
                                                TypeDomaine ADomaine,
                                                TAssociationMatiereDuree &ADurees) const {
    const std::unique_ptr<TAssociationMatiereDuree> durees =
        DureesParMatiereDesCours(AProfesseur, ACours, ADomaine);
    // Adds to what ADurees already holds, so totals from classes handled earlier are kept.
    for (auto it = durees->cbegin(); it != durees->cend(); ++it)
        ADurees[it.key()].Valeur += it.value().Valeur;
}

// A stored headcount of 0 counts as not stored and leads to counting the pupils of the resource
// over ADomaine.
int32_t TRequetesConseils::EffectifStockeOuCompte(const TypeGenreRessourceEtNumero &ARessource,
                                                  TypeDomaine ADomaine) const {
    if (const uint32_t stocke = FEffectifs.EffectifStocke(ARessource.Genre, ARessource.Numero))
        return int32_t(stocke);
    return int32_t(FEleves
                       .ElevesDeRessourceSurDomaine(ARessource.Genre, ARessource.Numero, ADomaine,
                                                    GAEV_SansImportance)
                       .size());
}

// Works in two passes: it first groups the classes and parts of the courses by subject, then
// settles one headcount per subject, trying the whole class, then a count of distinct pupils, then
// an estimate from part headcounts.
std::unique_ptr<TAssociationMatiereEffectif>
TRequetesConseils::EffectifsParMatiereDeLaClasse(const TypeDateEffet &ADateEffet, uint32_t AClasse,
                                                 std::span<const uint32_t> ACours,
                                                 TypeDomaine ADomaine) const {
    std::map<uint32_t, TClassesEtParties> parMatiere;
    for (const uint32_t c : ACours) {
        TypeEnsemblesRessources ressources;
        FRelations.EnsemblesRessourcesDuCoursParGenre(c, ADomaine, ressources);
        // The subject is asked for per class and per part, not per course, so one course can feed
        // several subjects.
        for (const uint32_t k : ressources[TypeGenreRessource::Classe])
            parMatiere[FCoursDeRessource.MatiereDeRessourceDansCours(
                           ADateEffet, c, TypeGenreRessource::Classe, k, ADomaine)]
                .Classes.Add(k);
        for (const uint32_t p : ressources[TypeGenreRessource::PartieDivision])
            parMatiere[FCoursDeRessource.MatiereDeRessourceDansCours(
                           ADateEffet, c, TypeGenreRessource::PartieDivision, p, ADomaine)]
                .Parties.Add(p);
    }
    const auto effectif = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        return EffectifStockeOuCompte(TypeGenreRessourceEtNumero{AGenre, ANumero}, ADomaine);
    };
    const int32_t effectifClasse = effectif(TypeGenreRessource::Classe, AClasse);
    // The courses may also hold parts of other classes; this set serves to leave them out below.
    const TypeEnsembleCardinal partiesDeLaClasse(EnSpan(FParties.PartiesDeLaClasse(AClasse)));
    auto r = std::make_unique<TAssociationMatiereEffectif>();
    for (const auto &[matiere, groupes] : parMatiere) {
        // Once the whole class takes the subject, its parts can add nobody, so they are not looked
        // at.
        if (groupes.Classes.Contains(AClasse)) {
            r->insert(matiere, effectifClasse);
            continue;
        }
        // Only other classes take this subject, so it gets no entry. When there are parts but none
        // belongs to AClasse, the subject does get an entry, with a headcount of 0.
        if (groupes.Parties.IsEmpty()) continue;
        const TypeEnsembleCardinal parties = groupes.Parties * partiesDeLaClasse;
        // Counted pupil by pupil while every part's stored headcount matches its pupils.
        TypeEnsembleCardinal eleves;
        for (const uint32_t p : parties) {
            const TCardinalDynArray liste = FEleves.ElevesDeRessourceSurDomaine(
                TypeGenreRessource::PartieDivision, p, ADomaine, GAEV_SansImportance);
            // A single part whose stored figure differs from its pupil list makes the whole count
            // unusable. Clearing the set sends the subject to the estimate below instead of
            // leaving a partial count.
            if (FEffectifs.EffectifStocke(TypeGenreRessource::PartieDivision, p) !=
                uint32_t(liste.size())) {
                eleves.Clear();
                break;
            }
            eleves.Add(EnSpan(liste));
        }
        // The set keeps a pupil once even when several parts hold him: parts of 12 and 10 pupils
        // with 3 in common give 19.
        if (!eleves.IsEmpty()) {
            r->insert(matiere, eleves.Count());
            continue;
        }
        // Else parts of one partition add up, parts of different partitions overlap.
        int32_t total = 0;
        std::map<uint32_t, int32_t> parPartition;
        for (const uint32_t p : parties) {
            int32_t h = effectif(TypeGenreRessource::PartieDivision, p);
            const uint32_t partition = FParties.GetNumeroPartition(p);
            if (const auto it = parPartition.find(partition); it != parPartition.end())
                h += it->second;
            // Saved before the comparison with linked parts, so the running sum of a partition
            // holds the headcounts of its own parts only.
            parPartition[partition] = h;
            for (const uint32_t q : parties)
                if (q != p && FRessources.SontRessourcesLiees(
                                  ADateEffet, TypeGenreRessource::PartieDivision, p, q))
                    h = std::max(h, effectif(TypeGenreRessource::PartieDivision, q));
            total = std::max(total, h);
        }
        for (const auto &[partition, h] : parPartition) total = std::max(total, h);
        // The class headcount is the ceiling. With parts of 12 and 10 in one partition and 15 in
        // another, the estimate is max(12 + 10, 15) = 22, brought down to 20 for a class of 20.
        r->insert(matiere, std::min(effectifClasse, total));
    }
    return r;
}

void TRequetesConseils::AjouterEffectifsParMatiere(const TypeDateEffet &ADateEffet,
                                                   uint32_t AClasse,
                                                   std::span<const uint32_t> ACours,
                                                   TypeDomaine ADomaine,
                                                   TAssociationMatiereEffectif &AEffectifs) const {
    const std::unique_ptr<TAssociationMatiereEffectif> effectifs =
        EffectifsParMatiereDeLaClasse(ADateEffet, AClasse, ACours, ADomaine);
    // Headcounts of different classes add up: a subject taken by 24 pupils of one class and 26 of
    // the next reaches 50.
    for (auto it = effectifs->cbegin(); it != effectifs->cend(); ++it)
        AEffectifs[it.key()] += it.value();
}

void TRequetesConseils::DureesEtEffectifsDuProfesseurDansConseil(
    uint32_t AConseil, uint32_t AProfesseur, TypeDomaine ADomaine,
    std::unique_ptr<TAssociationMatiereDuree> &ADurees,
    std::unique_ptr<TAssociationMatiereEffectif> &AEffectifs) const {
    // Both maps are created before any early return, so the caller can dereference them even when
    // the council or the teacher does not exist; they are then empty.
    ADurees = std::make_unique<TAssociationMatiereDuree>();
    AEffectifs = std::make_unique<TAssociationMatiereEffectif>();
    const TypeConseilDeClasse *k = FConseils.Get(AConseil);
    if (!k || !FProfesseurs.Existe(AProfesseur)) return;
    const TypeDateEffet dateEffet = FSessions.GetIntervalleDates(k->NumeroSession);
    const TypeEnsembleCardinal cours(EnSpan(
        FRelations.CoursPlacesDeRessource(TypeGenreRessource::Professeur, AProfesseur,
                                          {EnseignementNormal}, ADomaine, {CoursPere}, false)));
    // A course counts its duration under the first class it concerns, its headcount under
    // every one.
    TypeEnsembleCardinal faits;
    for (const uint32_t classe : FRelations.RessourcesDuCours(
             k->NumeroCours, TypeGenreRessource::Classe, ADomaine, false, true)) {
        TCardinalDynArray concernes;
        for (const uint32_t t : cours)
            if (FCoursDeRessource.EstRessourceDuCoursEtendu(
                    dateEffet, TypeGenreRessource::Classe, classe, t, ADomaine, false, false, true))
                concernes.append(t);
        // A course of 2 hours shared by two classes of the council is new for the first class
        // only: it adds 2 hours once, but brings in the pupils of both classes.
        TCardinalDynArray nouveaux;
        for (const uint32_t t : concernes)
            if (!faits.Contains(t)) nouveaux.append(t);
        AjouterDureesParMatiere(AProfesseur, EnSpan(nouveaux), ADomaine, *ADurees);
        AjouterEffectifsParMatiere(dateEffet, classe, EnSpan(concernes), ADomaine, *AEffectifs);
        // The overall total takes the full headcount of the class, once per class, whatever number
        // of its pupils the subjects reach and even when none of the teacher's courses concerns
        // it.
        AEffectifs->IncrementerEffectifTotal(uint32_t(EffectifStockeOuCompte(
            TypeGenreRessourceEtNumero{TypeGenreRessource::Classe, classe}, ADomaine)));
        faits.Add(EnSpan(nouveaux));
    }
}

// Subjects without any counted duration are absent from the list, since the durations alone decide
// which subjects appear.
TypeListeCardinal
TRequetesConseils::NumerosMatieresEnseigneesParProfesseurNumeroDansConseilsNumerosSurDomaine(
    uint32_t AProfesseur, std::span<const uint32_t> AConseils, TypeDomaine ADomaine) const {
    TAssociationMatiereDuree somme;
    for (const uint32_t k : AConseils) {
        std::unique_ptr<TAssociationMatiereDuree> durees;
        std::unique_ptr<TAssociationMatiereEffectif> effectifs;
        DureesEtEffectifsDuProfesseurDansConseil(k, AProfesseur, ADomaine, durees, effectifs);
        for (auto it = durees->cbegin(); it != durees->cend(); ++it)
            somme[it.key()].Valeur += it.value().Valeur;
    }
    // Longest first; equal durations, compared exactly, in ascending subject number.
    std::map<double, TypeEnsembleCardinal, std::greater<double>> parDuree;
    // With subjects 4 and 7 at 3 hours and subject 2 at 5 hours, the map holds 5 → {2}, then 3 →
    // {4, 7}, and the list reads 2, 4, 7.
    for (auto it = somme.cbegin(); it != somme.cend(); ++it)
        parDuree[it.value().Valeur].Add(it.key());
    TypeListeCardinal r;
    for (const auto &[duree, matieres] : parDuree)
        for (const uint32_t m : matieres) r.Append(m);
    return r;
}

TypeListeCardinal TRequetesConseils::MatieresEnseigneesParProfesseurDansSession(
    uint32_t AProfesseur, uint32_t ASession, TypeDomaine ADomaine) const {
    // Kept in a named array because the span passed below needs storage that lives until the call
    // returns.
    const TCardinalDynArray conseils =
        ConseilsDeRessourceDansSession(ASession, TypeGenreRessource::Professeur, AProfesseur, false)
            .Items();
    return NumerosMatieresEnseigneesParProfesseurNumeroDansConseilsNumerosSurDomaine(
        AProfesseur, EnSpan(conseils), ADomaine);
}
