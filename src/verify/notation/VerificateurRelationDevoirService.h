#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

// A lost homework or service deletes the link, a lost second period becomes 0.
class TVerificateurRelationDevoirService_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurRelationDevoirService_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The link's service against the homework's.
class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
    TAV_CLASSE(TVerificateurRelationDevoirService, TVerificateurRelationDevoirService_Base)
public:
    using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A homework whose own service is not the link's (its father for a class-part service): when
// every marked pupil belongs to the link service's group or class on the homework's date,
// the homework takes that service; otherwise the link is deleted. The test only reports:
// the rewrite is the correction's, so that a run without corrections changes nothing.
class TVerificateurServiceRelationDevoirService
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurServiceRelationDevoirService,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The service the homework takes; 0 when the link is to be deleted.
    uint32_t FService = 0;
};
