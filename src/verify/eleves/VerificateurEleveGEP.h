#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

// The reference correctors of the imported pupils: every lost reference becomes 0, a lost
// establishment base the main one as it stood when the verifier was declared.
class TVerificateurEleveGEP_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEleveGEP_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the blanks around the names.
class TVerificateurEleveGEP : public TVerificateurEleveGEP_Base {
    TAV_CLASSE(TVerificateurEleveGEP, TVerificateurEleveGEP_Base)
public:
    using TVerificateurEleveGEP_Base::TVerificateurEleveGEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An imported pupil's surname and first name carry no blanks around them, since the matching
// against the school's pupils compares trimmed names. The first correction writes the
// trimmed names, both followed by "_1", "_2" ... while a pupil of those names and birth date
// exists; when every candidate up to the bound is taken the row is reported and left, never
// given a taken identity. A row still faulty at its second correction is deleted.
class TVerificateurNomPrenomEleveGEPSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomPrenomEleveGEPSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
