#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost course resource deletes the precision; a lost partition becomes 0, a lost subject,
// alternation or weighting the table's empty subject, default alternation and unit
// weighting.
class TVerificateurSaisiePrecision_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurSaisiePrecision_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The precisions of a course's resources: each group rank has a primary teacher.
class TVerificateurSaisiePrecision : public TVerificateurSaisiePrecision_Base {
    TAV_CLASSE(TVerificateurSaisiePrecision, TVerificateurSaisiePrecision_Base)
public:
    using TVerificateurSaisiePrecision_Base::TVerificateurSaisiePrecision_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The check alone over every precision, with corrections; its report beneath AResultat.
    static void VerifierSaisiesSansProfPrimaire(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A precision other than a teacher's primary one needs a teacher of the course whose
// precision of the same group rank is primary; else it is deleted.
class TVerificateurPrecisionsSansProf : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurPrecisionsSansProf, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
