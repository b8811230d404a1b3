#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The replacement requests: a lost cancellation or teacher takes the request, a lost letter
// is forgotten; a request's week is one its cancellation cancels.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurInfosDemandeRemplacement)
class TVerificateurInfosDemandeRemplacement : public TVerificateurInfosDemandeRemplacement_Base {
    TAV_CLASSE(TVerificateurInfosDemandeRemplacement, TVerificateurInfosDemandeRemplacement_Base)
public:
    using TVerificateurInfosDemandeRemplacement_Base::TVerificateurInfosDemandeRemplacement_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An absent cancellation cancels no week.
class TVerificateurSemaineInfosDemandeRemplacement
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurSemaineInfosDemandeRemplacement,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
