/*
 * Answers questions about subjects by combining the tables it is given, keeping no result between
 * calls. UtilisationsDeLaMatiere does the central work: it takes a mask of uses to look for and
 * returns the ones found. MatieresUtilisees applies it to the whole subject table through
 * EstMatiereUtilisee. Two parallel searches tell whether a subject belongs to a class, one through
 * the class's MEFs, the other through its national division. The remaining queries walk the
 * subject table or a list of pupils.
 */
#include "school/viescolaire/RequetesMatiere.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/enseignements/RelationDivisionMEFGEP.h"
#include "school/enseignements/RelationMatiereMEFGEP.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/Historique.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/notation/Evaluation.h"
#include "school/viescolaire/QCM.h"

#include <functional>
#include <utility>

uint16_t TRequetesMatiere::UtilisationsDeLaMatiere(uint32_t AMatiere,
                                                   uint16_t AUtilisations) const {
    // An absent subject answers 0 whatever the mask, the reserved bit included, and no other table
    // is read for it.
    if (AMatiere == 0 || !FMatieres.Get(AMatiere)) return 0;
    const auto optionDAnnee = [&](TypeGenreAnnee AAnnee) {
        return FMatieresEleves.NombreRelationsDeLaMatiereDAnnee(AMatiere, AAnnee) > 0;
    };
    // Each bit is paired with a deferred test, so building this array reads no table. The lambdas
    // capture by reference and must not outlive the call.
    const std::pair<uint16_t, std::function<bool()>> tests[] = {
        {UtilisationMatiereReservee, [&] { return AMatiere == FMatieres.NumeroMatiereVide(); }},
        {UtilisationMatiereService,
         [&] { return !FServices.ServicesDeLaMatiere(AMatiere).isEmpty(); }},
        {UtilisationMatiereSousMatiere,
         [&] {
             // One sub-subject that cannot be deleted is enough to set the bit. A subject whose
             // sub-subjects could all be deleted does not count as used by them.
             for (const uint32_t s : FSousMatieres.SousMatieresDeLaMatiere(AMatiere))
                 if (!EstSousMatiereSupprimable(s)) return true;
             return false;
         }},
        {UtilisationMatiereOptionEnCours, [&] { return optionDAnnee(IA_EnCours); }},
        {UtilisationMatiereOptionPrecedente, [&] { return optionDAnnee(IA_Precedente); }},
        {UtilisationMatiereOptionPrevisionnelle, [&] { return optionDAnnee(IA_Previsionnelle); }},
        {UtilisationMatiereHistorique,
         [&] { return !FHistoriques.HistoriquesDeMatiere(AMatiere).IsEmpty(); }},
        {UtilisationMatiereCours, [&] { return !FCours.CoursDeMatiere(AMatiere).isEmpty(); }},
        {UtilisationMatiereEvaluation,
         [&] { return !FEvaluations.EvaluationsDeLaMatiere(AMatiere).isEmpty(); }},
        {UtilisationMatiereEvaluationHistorique,
         [&] {
             // The two lookups share one bit, so the caller cannot tell from the answer which of
             // them matched.
             return !FEvaluationsHistoriques.EvaluationsDeLaMatiere(AMatiere).isEmpty() ||
                    !FEvaluationsHistoriques.EvaluationsDeLaMatiereLVE(AMatiere).isEmpty();
         }},
        {UtilisationMatiereQCM, [&] { return !FQCMs.QCMsDeLaMatiere(AMatiere).isEmpty(); }},
    };
    uint16_t r = 0;
    // The mask is checked before the test runs, so a use that was not asked costs no lookup.
    // Asking 2 | 128 for a subject with courses but no service answers 128. The loop does not stop
    // at the first use found, so a yes-or-no caller still pays for every bit it asks.
    for (const auto &[bit, test] : tests)
        if ((AUtilisations & bit) && test()) r |= bit;
    return r;
}

TypeEnsembleCardinal TRequetesMatiere::MatieresUtilisees(uint16_t AUtilisations) const {
    TypeEnsembleCardinal r;
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    // The reserved subject is skipped explicitly, because a mask holding
    // UtilisationMatiereReservee would otherwise report it as used.
    for (const uint32_t m : FMatieres.TousLesNumeros())
        if (m != reservee && EstMatiereUtilisee(m, AUtilisations)) r.Add(m);
    return r;
}

int32_t TRequetesMatiere::NombreMatieresUtilisees(uint16_t AUtilisations) const {
    // The whole set is built just to be counted; a caller that needs both should call
    // MatieresUtilisees once and count its answer.
    return int32_t(MatieresUtilisees(AUtilisations).Count());
}

bool TRequetesMatiere::EstSousMatiereSupprimable(uint32_t ASousMatiere) const {
    // The number 0 is ruled out before either table is asked, and the services are searched only
    // when the sub-subject's own table allows the deletion.
    return ASousMatiere != 0 && FSousMatieres.EstSupprimable(ASousMatiere) &&
           FServices.ServicesDeLaSousMatiere(ASousMatiere).isEmpty();
}

bool TRequetesMatiere::EstMatiereDesMEFDeLaClasse(TypeModaliteDElection AModalite,
                                                  uint32_t AMatiere, uint32_t AClasse) const {
    // A deactivated link does not end the search: another relation, or another MEF of the class,
    // may still give an active one.
    for (const uint32_t mef : FClassesMEF.MEFsDeLaClasse(AClasse))
        for (const uint32_t n :
             FMatieresMEF.RelationsDeMEFMatiereModalite(mef, AMatiere, AModalite))
            if (const TypeRelationMatiereMEF *r = FMatieresMEF.Get(n); r && !r->Desactivee)
                return true;
    return false;
}

bool TRequetesMatiere::EstMatiereDesMEFGEPDeLaClasse(TypeModaliteDElection AModalite,
                                                     uint32_t AMatiere, uint32_t AClasse) const {
    const TypeClasse *classe = FClasses.Get(AClasse);
    if (!classe) return false;
    // The national subject depends on the class's establishment base, not on the MEF, so it is
    // resolved once before the loop. One link of the asked modality under any MEF of the division
    // is enough.
    const uint32_t matiereGEP =
        FMatieresGEP.MatiereGEPDeLEtablissement(AMatiere, classe->NumeroEtablissementBase);
    for (const uint32_t mef : FDivisionsMEFGEP.MEFsDeLaDivision(classe->NumeroDivisionGEP))
        if (FMatieresMEFGEP.NumeroRelation(matiereGEP, mef, AModalite) != 0) return true;
    return false;
}

TypeEnsembleCardinal TRequetesMatiere::MatieresAvecMatiereGEP(uint32_t AEtablissementBase,
                                                              bool AExtraitesSeules,
                                                              TypeEnsembleCardinal &AAutres) const {
    TypeEnsembleCardinal r;
    // Emptied before the early return, so that the caller never reads what the set held before the
    // call.
    AAutres = TypeEnsembleCardinal();
    if (AEtablissementBase == 0) return r;
    const uint32_t reservee = FMatieres.NumeroMatiereVide();
    for (const uint32_t m : FMatieres.TousLesNumeros()) {
        // A subject skipped here goes into neither set, so AAutres means candidates without a
        // link, not all the remaining subjects.
        if (AExtraitesSeules ? !FMatieres.EstExtraite(m) : m == reservee) continue;
        if (FMatieresGEP.NumeroRelationPourEtablissement(m, AEtablissementBase) != 0)
            r.Add(m);
        else
            AAutres.Add(m);
    }
    return r;
}

void TRequetesMatiere::NombreElevesParMatierePrevisionnelle(
    std::span<const uint32_t> AEleves, MappingCardinalInteger &AResultat) const {
    // Emptying first keeps a reused mapping from adding up over calls. If pupils 5 and 7 both have
    // subject 12 as an option, the list 5, 5, 7 gives 3 for it.
    AResultat.Clear();
    for (const uint32_t eleve : AEleves)
        for (const uint32_t m : FMatieresEleves.MatieresDeLEleve(eleve, IA_Previsionnelle))
            AResultat.SetValue(m, AResultat.GetValue(m) + 1);
}

bool TRequetesMatiere::ExisteMatiereAPOuEPI(bool AAvecAP, bool AAvecEPI) const {
    // Each flag asks for its own kind only; neither asks for nothing.
    if (!AAvecAP && !AAvecEPI) return false;
    for (const uint32_t m : FMatieres.TousLesNumeros()) {
        const TypeMatiere *r = FMatieres.Get(m);
        // An EPI subject is recognised by a theme number other than 0. The scan stops at the first
        // subject that satisfies a requested kind.
        if (r && ((AAvecAP && r->AP) || (AAvecEPI && r->NumeroThematiqueEPI != 0))) return true;
    }
    return false;
}
