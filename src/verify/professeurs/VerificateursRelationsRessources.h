#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The violations of constraints by courses: their references, then the fathers they keep.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationViolationCours)

class TVerificateurRelationViolationCours : public TVerificateurRelationViolationCours_Base {
    TAV_CLASSE(TVerificateurRelationViolationCours, TVerificateurRelationViolationCours_Base)
public:
    using TVerificateurRelationViolationCours_Base::TVerificateurRelationViolationCours_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The links of resources to staff, to their managers and to half-board days, and the
// sub-families: they repair their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationPersonnelRessource)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationRessourceGestionnaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationRessourceJourDemiPension)
TAV_VERIFICATEUR_REFERENCES(TVerificateurSousFamille)

// The father kept beside a live course is that course's father (the course itself when it
// has none); else the row is deleted.
class TVerificateurParenteCoursDeRelationViolationCours
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurParenteCoursDeRelationViolationCours,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The same for the complicit course of the contribution; no complicit course keeps no father.
class TVerificateurParenteCompliceEsclaveDeRelationViolationCours
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurParenteCompliceEsclaveDeRelationViolationCours,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
