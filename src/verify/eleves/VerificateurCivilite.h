#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

// The civilities: no reference of their own.
class TVerificateurCivilite_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurCivilite_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// The predefined civilities stay unique.
class TVerificateurCivilite : public TVerificateurCivilite_Base {
    TAV_CLASSE(TVerificateurCivilite, TVerificateurCivilite_Base)
public:
    using TVerificateurCivilite_Base::TVerificateurCivilite_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Each predefined origin is held by one civility at most; every one met while another shares
// its origin becomes a user civility through the civility service, so the last one met stays
// predefined. User civilities are not tested.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDesOriginesCreationsUniques, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
