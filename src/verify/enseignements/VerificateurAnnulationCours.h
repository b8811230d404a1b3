#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A cancellation whose course or cause is gone goes with it; a lost author becomes 0.
class TVerificateurAnnulationCours_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurAnnulationCours_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the temporary cancellations, the courses that cannot be cancelled,
// the cancelled weeks against the expected ones and the absences that no longer concern the
// course.
class TVerificateurAnnulationCours : public TVerificateurAnnulationCours_Base {
    TAV_CLASSE(TVerificateurAnnulationCours, TVerificateurAnnulationCours_Base)
public:
    using TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The domain check alone, with corrections, over every cancellation; its report beneath
    // AResultat.
    static void VerifierDomaineDAnnulation(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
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

// The cancelled weeks are those the cancellation can take effect on: within the course's
// weeks (its potential ones for a history row), the year and, for an absence, the absence's
// weeks. The correction moves them there through the cancellation service.
class TVerificateurDomaineDAnnulation : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDomaineDAnnulation, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A cancellation by an absence whose resource is no longer in the course over the cancelled
// weeks is deleted; a class's absence cancels the courses of its parts and a part's the
// courses of its class.
class TVerificateurCauseAnnulationTjsValable : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCauseAnnulationTjsValable, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
