#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// The calendars have no reference to correct.
class TVerificateurCalendrier_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurCalendrier_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// The whole-year links of each calendar, then the ranks 1, 2, 3 ... of the table.
class TVerificateurCalendrier : public TVerificateurCalendrier_Base {
    TAV_CLASSE(TVerificateurCalendrier, TVerificateurCalendrier_Base)
public:
    using TVerificateurCalendrier_Base::TVerificateurCalendrier_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The rank check alone, with corrections; its report beneath AResultat.
    static void VerifierContinuiter(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// Whether the calendar is linked to the whole-year period for the default alternance and
// for each other predefined alternance whose periods cover no week or every week; the test
// stops at the first missing link.
bool RelationsAnneeCompletePresentes(const TBaseViVur &ABase, uint32_t ACalendrier);

// A missing whole-year link: the calendar service creates them at the first attempt; at the
// second, "Creation impossible" when they are still missing.
class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// In rank order, the calendar at position i has rank i; the correction writes the ranks
// directly, in that order, so that no two calendars share a rank on the way.
class TVerificateurContinuiteRangCalendrier : public TVerificationTable {
    TAV_CLASSE(TVerificateurContinuiteRangCalendrier, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    TBaseViVur &Base() const;
};
