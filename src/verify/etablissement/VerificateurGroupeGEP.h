#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

// The imported groups: a lost establishment base becomes the main one, a lost contract the
// initial one, both as they stood when the verifier was declared.
class TVerificateurGroupeGEP_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurGroupeGEP_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the blanks around the names.
class TVerificateurGroupeGEP : public TVerificateurGroupeGEP_Base {
    TAV_CLASSE(TVerificateurGroupeGEP, TVerificateurGroupeGEP_Base)
public:
    using TVerificateurGroupeGEP_Base::TVerificateurGroupeGEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An imported group's name carries no blanks around it. The first correction writes the
// trimmed name, followed by "_1", "_2" ... while another group of its establishment base has
// it; when every candidate is taken the group is reported and left. A group still faulty at
// its second correction is deleted.
class TVerificateurNomSansTrimDeGroupeGEP : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomSansTrimDeGroupeGEP, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
