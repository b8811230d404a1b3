#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/VerificateurTable.h"
#include "data/verification/VerificationUnitaire.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The subject exemptions: a lost pupil, subject or author takes the exemption with it.
class TVerificateurDispense_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDispense_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the overlaps.
class TVerificateurDispense : public TVerificateurDispense_Base {
    TAV_CLASSE(TVerificateurDispense, TVerificateurDispense_Base)
public:
    using TVerificateurDispense_Base::TVerificateurDispense_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Exemptions of one pupil and subject whose places overlap or touch are merged by the
// exemption service. A merge that leaves the same overlaps ends the loop, so that a service
// that merges nothing does not hold the run.
class TVerificateurSuperposition : public TVerificationTable {
    TAV_CLASSE(TVerificateurSuperposition, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // What the test found, for the correction.
    TCardinalDynArray FSuperposees;
};
