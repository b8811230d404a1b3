/*
 * Answers requests on a pupil's marks, evaluations and competences by looking in the base's
 * tables, without writing to them. Where the lookup shows nothing to do, the call returns
 * silently. Otherwise it ends in the one helper that throws, so a caller never takes undone work
 * for done.
 */
#include "services/eleves/ServiceNoteDEleveMinimal.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceNoteDEleveMinimal, RS_NonImplemente, "non implémenté : %1 sur l'élève %2")

namespace {

// Fills %1 with the operation and %2 with the pupil's number; fromUtf8 keeps the accents of the
// operation names.
[[noreturn]] void NonImplemente(const char *AOperation, uint32_t AEleve) {
    throw EOperationNonApplicable(
        ChargerChaineRessourceTraduite(ServiceNoteDEleveMinimal_RS_NonImplemente)
            .arg(QString::fromUtf8(AOperation))
            .arg(AEleve));
}

} // namespace

void TServiceNoteDEleveMinimal::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceNoteDEleve::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationEvaluationEleve::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationElevePilierDeCompetence::IID));
}

void TServiceNoteDEleveMinimal::Supprimer(std::span<const uint32_t> ANumerosNoteDEleve, bool,
                                          bool) {
    if (ANumerosNoteDEleve.empty()) return;
    const TXiNoteDEleve &notes = *BaseViVur()->XiNoteDEleve;
    // The first number stands for the whole list: it only serves to name a pupil in the message, 0
    // when its row does not exist.
    const uint32_t n = ANumerosNoteDEleve.front();
    NonImplemente("Supprimer (notes)", notes.Existe(n) ? notes.GetExistant(n).NumeroEleve : 0);
}

// Unlike the list form, this has no silent return: even a number without a row throws, naming
// pupil 0.
void TServiceNoteDEleveMinimal::Supprimer(uint32_t ANumeroRelationEvaluationEleve, bool) {
    const TXiRelationEvaluationEleve &evaluations = *BaseViVur()->XiRelationEvaluationEleve;
    NonImplemente("Supprimer (évaluations)",
                  evaluations.Existe(ANumeroRelationEvaluationEleve)
                      ? evaluations.GetExistant(ANumeroRelationEvaluationEleve).NumeroEleve
                      : 0);
}

void TServiceNoteDEleveMinimal::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
    uint32_t ANumeroEleve, uint32_t, uint32_t) {
    if (BaseViVur()
            ->XiRelationElevePilierDeCompetence->RelationsElevePilierDEleve(ANumeroEleve)
            .isEmpty())
        return;
    NonImplemente("ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse", ANumeroEleve);
}

void TServiceNoteDEleveMinimal::AjouterLVE(uint32_t ANumeroEleve,
                                           std::span<const uint32_t> ATableauPiliersLVE) {
    const TXiRelationElevePilierDeCompetence &piliers =
        *BaseViVur()->XiRelationElevePilierDeCompetence;
    // Stops at the first pillar the pupil lacks: with 4 held and 7 not, 4 passes and 7 throws. An
    // empty list passes.
    for (const uint32_t p : ATableauPiliersLVE)
        if (piliers.RelationsElevePilierDEleveEtPilier(ANumeroEleve, p).isEmpty())
            NonImplemente("AjouterLVE", ANumeroEleve);
}
