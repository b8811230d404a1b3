#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

struct IErreur;
class TBaseViVur;

// A lost subject becomes the empty subject.
class TVerificateurDetachementCDT_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDetachementCDT_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The orphan detachments.
class TVerificateurDetachementCDT : public TVerificateurDetachementCDT_Base {
    TAV_CLASSE(TVerificateurDetachementCDT, TVerificateurDetachementCDT_Base)
public:
    using TVerificateurDetachementCDT_Base::TVerificateurDetachementCDT_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierPresenceDetachementsCDTsOrphelins(TBaseViVur &ABase,
                                                          TPtr<IErreur> &AResultat);
};

// A detachment lives only through the homework-book entries pointing at it: the others are
// deleted together, in one call.
class TVerificateurDetachemenCDTReference : public TVerificationTable {
    TAV_CLASSE(TVerificateurDetachemenCDTReference, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // Ascending.
    TCardinalDynArray FOrphelins;
};
