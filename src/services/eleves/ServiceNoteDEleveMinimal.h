#pragma once

#include "services/contrats/ServicesNotationEleve.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The stand-in of the mark, evaluation and competence services for the membership changes,
// until those services are built: each operation does its work when there is nothing to do
// (no mark, no evaluation, no competence row of the pupil), and refuses with
// EOperationNonApplicable "non implémenté : <opération> sur l'élève <n>" otherwise, so that a
// school without marks is served truly and no row is dropped in silence.
class TServiceNoteDEleveMinimal : public TServiceDizudo,
                                  public IServiceNoteDEleve,
                                  public IServiceRelationEvaluationEleve,
                                  public IServiceRelationElevePilierDeCompetence {
    TAV_INTERFACES(TServiceNoteDEleveMinimal, TServiceDizudo, IServiceNoteDEleve,
                   IServiceRelationEvaluationEleve, IServiceRelationElevePilierDeCompetence)
    TAV_CLASSE(TServiceNoteDEleveMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Supprimer(std::span<const uint32_t> ANumerosNoteDEleve, bool AAvecMAJDevoir,
                   bool AForcerSiCloture) override;
    void Supprimer(uint32_t ANumeroRelationEvaluationEleve, bool AForcerSuppression) override;
    // Nothing to carry for a pupil without competence rows.
    void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
        uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse,
        uint32_t ANumeroAncienneClasse) override;
    // Nothing to add when the pupil already holds every pillar.
    void AjouterLVE(uint32_t ANumeroEleve, std::span<const uint32_t> ATableauPiliersLVE) override;

protected:
    void DefinirProxies() override;
};
