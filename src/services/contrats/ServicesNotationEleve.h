#pragma once

#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// What the membership changes ask of the mark and evaluation services: the deletion of the
// marks and evaluations a pupil leaves behind in the resources he leaves.
struct IServiceNoteDEleve : IInterface {
    TAV_GUID("{0C3B71C8-C25E-4056-B9BF-B903F4872B06}")
    // AAvecMAJDevoir: the assessments follow; AForcerSiCloture: also in a closed period.
    virtual void Supprimer(std::span<const uint32_t> ANumerosNoteDEleve, bool AAvecMAJDevoir,
                           bool AForcerSiCloture) = 0;

protected:
    ~IServiceNoteDEleve() = default;
};

struct IServiceRelationEvaluationEleve : IInterface {
    TAV_GUID("{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}")
    virtual void Supprimer(uint32_t ANumeroRelationEvaluationEleve, bool AForcerSuppression) = 0;

protected:
    ~IServiceRelationEvaluationEleve() = default;
};

// The competence data of a pupil follow him when his class of the year changes.
struct IServiceRelationElevePilierDeCompetence : IInterface {
    TAV_GUID("{5B0E2D47-93A1-4C6F-8E25-1F7A9C3D6B08}")
    virtual void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
        uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse, uint32_t ANumeroAncienneClasse) = 0;
    // The pupil holds the foreign-language pillars listed (those of the table that are).
    virtual void AjouterLVE(uint32_t ANumeroEleve,
                            std::span<const uint32_t> ATableauPiliersLVE) = 0;

protected:
    ~IServiceRelationElevePilierDeCompetence() = default;
};

// The notation periods of the link between an assessment and a marking service.
struct IServiceRelationDevoirService : IInterface {
    TAV_GUID("{8E2F4C61-3B7A-4D95-A0C8-6F1B2D9E47A3}")
    virtual void ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                           uint32_t ANumeroPeriodeNotation) = 0;
    virtual void ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                           uint32_t ANumeroPeriodeNotation) = 0;

protected:
    ~IServiceRelationDevoirService() = default;
};

// The pupils' report-book evaluations.
struct IServiceEvaluationLivretScolaire : IInterface {
    TAV_GUID("{4A9C2E17-6B3D-4F80-9D51-C7E2A8B0F364}")
    virtual void Supprimer(uint32_t ANumeroEvaluationLivretScolaire) = 0;

protected:
    ~IServiceEvaluationLivretScolaire() = default;
};
