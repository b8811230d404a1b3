#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/VerificateurTable.h"

// The half-days the school was closed: no reference of their own.
class TVerificateurDemiJourneeFermeeDEP_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDemiJourneeFermeeDEP_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// Every closed half-day lies inside the school year, its first and last days included.
class TVerificateurDemiJourneeFermeeDEP : public TVerificateurDemiJourneeFermeeDEP_Base {
    TAV_CLASSE(TVerificateurDemiJourneeFermeeDEP, TVerificateurDemiJourneeFermeeDEP_Base)
public:
    using TVerificateurDemiJourneeFermeeDEP_Base::TVerificateurDemiJourneeFermeeDEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Counts the closed half-days before and after the year; the correction has the
// closed half-days' service delete them all at once, the failed rows skipped.
class TVerificateurDemiJourneeFermeeDansAnneeScolaire : public TVerificationTable {
    TAV_CLASSE(TVerificateurDemiJourneeFermeeDansAnneeScolaire, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER
};
