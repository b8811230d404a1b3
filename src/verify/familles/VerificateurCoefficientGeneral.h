#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

// The general coefficients: a lost subject, simulation, coefficient set or marking period
// takes the coefficient with it.
class TVerificateurCoefficientGeneral_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurCoefficientGeneral_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the class and the value of each coefficient.
class TVerificateurCoefficientGeneral : public TVerificateurCoefficientGeneral_Base {
    TAV_CLASSE(TVerificateurCoefficientGeneral, TVerificateurCoefficientGeneral_Base)
public:
    using TVerificateurCoefficientGeneral_Base::TVerificateurCoefficientGeneral_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A coefficient outside a simulation names a live class; one of a simulation is not tested.
class TVerificateurClasseDeCoefficientGeneral
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurClasseDeCoefficientGeneral,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The coefficient is a finite number.
class TVerificateurValeurDeCoefficientGeneral
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurValeurDeCoefficientGeneral,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
