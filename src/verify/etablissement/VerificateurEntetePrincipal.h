#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/VerificationUnitaire.h"

// The headers' table names a live main header. The correction makes the first header in
// label order the main one, or, in an empty table, creates "Principal" as the main header,
// both through the header service; nothing is created by a test alone. The check is tested
// again after each correction, up to the article checks' three corrections, so that a
// service that refuses every time does not hold the run.
class TVerificateurExistenceEntetePrincipal : public TVerificationTable {
    TAV_CLASSE(TVerificateurExistenceEntetePrincipal, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER
};
