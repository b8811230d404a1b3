#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The class-forecast structures and the forecast relation tables: a structure serves
// forecast services, a split one holds two structures, the services sharing one are
// groupable; a structure's subject-MEF relations are active; a mother-daughter link names
// the daughter's own mother. The simulations' and forecast teachers' links only repair their
// references. Repairs go through the forecast services.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurStructureClassePrev)
class TVerificateurStructureClassePrev : public TVerificateurStructureClassePrev_Base {
    TAV_CLASSE(TVerificateurStructureClassePrev, TVerificateurStructureClassePrev_Base)
public:
    using TVerificateurStructureClassePrev_Base::TVerificateurStructureClassePrev_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurServiceStructureClassePrev
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurServiceStructureClassePrev,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNbStructuresDedStructureClassePrev, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The services sharing a structure have, against the first, the same hours of its kind,
// subject, modality and weighting; otherwise the grouping is undone.
class TVerificateurRegroupementStructureClassePrev : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRegroupementStructureClassePrev, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureMatiereMEF)
class TVerificateurRelationStructureMatiereMEF
    : public TVerificateurRelationStructureMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationStructureMatiereMEF,
               TVerificateurRelationStructureMatiereMEF_Base)
public:
    using TVerificateurRelationStructureMatiereMEF_Base::
        TVerificateurRelationStructureMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRelationsMatiereMEF)
class TVerificateurRelationRelationsMatiereMEF
    : public TVerificateurRelationRelationsMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationRelationsMatiereMEF,
               TVerificateurRelationRelationsMatiereMEF_Base)
public:
    using TVerificateurRelationRelationsMatiereMEF_Base::
        TVerificateurRelationRelationsMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A link whose mother is lost is made again on the daughter's own mother.
class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereMEFGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationClassePrev)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurSimulation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurPrevisionnel)
