#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/EnsembleCardinal.h"

// The forecast classes' links: a class linked to a MEF has a forecast service for each of
// the MEF's subject relations that the forecast takes; the links to main teachers,
// simulations' pupils and classes, incompatibilities and the structures' disciplines only
// repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationClassePrevMEF)
class TVerificateurRelationClassePrevMEF : public TVerificateurRelationClassePrevMEF_Base {
    TAV_CLASSE(TVerificateurRelationClassePrevMEF, TVerificateurRelationClassePrevMEF_Base)
public:
    using TVerificateurRelationClassePrevMEF_Base::TVerificateurRelationClassePrevMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The missing services are made once through the forecast-service service; a link whose
// services cannot be made stays in the report, never deleted.
class TVerificateurServicesPrevSelonMef : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServicesPrevSelonMef, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The subject relations without service, found by the test for the correction.
    TypeEnsembleCardinal FSansService;
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationClassePrevPP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveClassePrev)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationIncompatibiliteEleveClassePrev)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseSimulation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDisciplineStructurePRV)
