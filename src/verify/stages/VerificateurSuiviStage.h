#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

struct IErreur;
class TBaseViVur;

// A follow-up whose internship or subject is gone goes with it; its other lost references
// become 0.
class TVerificateurSuiviStage_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurSuiviStage_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the letter model and the author.
class TVerificateurSuiviStage : public TVerificateurSuiviStage_Base {
    TAV_CLASSE(TVerificateurSuiviStage, TVerificateurSuiviStage_Base)
public:
    using TVerificateurSuiviStage_Base::TVerificateurSuiviStage_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The author check alone, with corrections, over every follow-up; its report beneath
    // AResultat.
    static void VerifierReferenceIndividu(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A letter model that is no row, neither none (0) nor the model chosen at each sending
// (4294967295), becomes none.
class TVerificateurLettreTypeDeSuiviStage : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurLettreTypeDeSuiviStage, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// An author of a kind that has a table of persons and who is no row of it becomes the
// administration.
class TVerificateurGenreIndividuDeSuiviStage
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurGenreIndividuDeSuiviStage,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};
