#pragma once

#include "data/verification/VerificateurTable.h"

// The report-card layouts: a lost signature becomes 0, a lost header the main header as it
// stood when the verifier was declared (0 when there was none).
class TVerificateurBulletin_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurBulletin_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
class TVerificateurBulletin : public TVerificateurBulletin_Base {
    TAV_CLASSE(TVerificateurBulletin, TVerificateurBulletin_Base)
public:
    using TVerificateurBulletin_Base::TVerificateurBulletin_Base;
    void Initialiser() override;
};
