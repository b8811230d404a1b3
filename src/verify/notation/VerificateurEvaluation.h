#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

// A lost author, service, resource, subject, period or attached file deletes the
// evaluation; a lost default level becomes 0.
class TVerificateurEvaluation_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEvaluation_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

class TVerificateurEvaluation : public TVerificateurEvaluation_Base {
    TAV_CLASSE(TVerificateurEvaluation, TVerificateurEvaluation_Base)
public:
    using TVerificateurEvaluation_Base::TVerificateurEvaluation_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An evaluation is set in a subject service: one on a sub-service, or on a missing service,
// moves to the top of that service (0 when it has none).
class TVerificateurServiceDEvaluation : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurServiceDEvaluation, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};
