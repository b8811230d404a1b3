#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost homework or service deletes the link, a lost main period is replaced, a lost second
// period becomes 0.
class TVerificateurRelationDevoirService_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurRelationDevoirService_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The link's service against the homework's, its periods active in the service, and no link
// on a subject service with sub-services.
class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
    TAV_CLASSE(TVerificateurRelationDevoirService, TVerificateurRelationDevoirService_Base)
public:
    using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The sub-service check alone over every link, with corrections; its report beneath
    // AResultat.
    static void VerifierCoeherenceServiceDeRelation(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A lost main period becomes the second one, else the first period of the service not
// closed for marking.
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurPeriodePrimaireDeRelationDevoirService, TCorrecteurArticle)
public:
    TCorrecteurPeriodePrimaireDeRelationDevoirService()
        : TCorrecteurArticle(QStringLiteral("NumeroPeriodeNotationPrincipale")) {}
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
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

// Both periods of the link are active periods of its service (its group's for a class part);
// the correction activates or creates their rows, then tests again.
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPeriodeNotationDeRelation, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A link on a subject service with sub-services in its main period moves the homework to a
// sub-service (one it is linked to already, else a new one) and goes.
class TVerificateurServicePossedantSousServices : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurServicePossedantSousServices, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    bool DeplacerVersSousService(uint32_t ANumero, TPtr<IErreur> &AErreur,
                                 TOptionsVerificationArticle &AOptions);
};
