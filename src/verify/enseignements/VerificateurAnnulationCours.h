#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

// A cancellation whose course or cause is gone goes with it; a lost author becomes 0.
class TVerificateurAnnulationCours_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAnnulationCours_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the temporary cancellations and the courses that cannot be
// cancelled.
class TVerificateurAnnulationCours : public TVerificateurAnnulationCours_Base {
    TAV_CLASSE(TVerificateurAnnulationCours, TVerificateurAnnulationCours_Base)
public:
    using TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A temporary cancellation left in the base is deleted.
class TVerificateurGenreTemporaireDAnnulation
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreTemporaireDAnnulation,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A cancellation of a course that cannot be cancelled over its weeks is deleted; the report
// says why.
class TVerificateurCoursAnnulableDAnnulation : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoursAnnulableDAnnulation, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
