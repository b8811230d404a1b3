#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The course memos: a lost course takes its memos; then their weeks, the kind of their
// course and their label, each deleting a faulty memo.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurMemoCours)
class TVerificateurMemoCours : public TVerificateurMemoCours_Base {
    TAV_CLASSE(TVerificateurMemoCours, TVerificateurMemoCours_Base)
public:
    using TVerificateurMemoCours_Base::TVerificateurMemoCours_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The memo has weeks, all of them among its course's.
class TVerificateurDomaineMemoCours : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurDomaineMemoCours, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// No memo on a class council nor on a father course.
class TVerificateurTypeCoursMemoCours : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurTypeCoursMemoCours, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The trimmed label is not empty and no other memo of the course has it.
class TVerificateurLibelleMemoCours : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurLibelleMemoCours, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
