#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The calendar periods: each but the whole year tied to a calendar and inside the year's
// weeks; none empty, the whole year included.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurPeriodeCalendrier)
class TVerificateurPeriodeCalendrier : public TVerificateurPeriodeCalendrier_Base {
    TAV_CLASSE(TVerificateurPeriodeCalendrier, TVerificateurPeriodeCalendrier_Base)
public:
    using TVerificateurPeriodeCalendrier_Base::TVerificateurPeriodeCalendrier_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
// An empty period is deleted through the calendar-period service at the first correction;
// a later one reports that it could not be.
class TVerificateurDomainePeriodeDePeriodeCalendrier : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDomainePeriodeDePeriodeCalendrier, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
