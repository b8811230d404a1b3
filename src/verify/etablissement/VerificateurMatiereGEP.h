#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

// The imported subjects: a lost establishment base becomes the main one, as it stood when
// the verifier was declared.
class TVerificateurMatiereGEP_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurMatiereGEP_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the blanks around the code and the label.
class TVerificateurMatiereGEP : public TVerificateurMatiereGEP_Base {
    TAV_CLASSE(TVerificateurMatiereGEP, TVerificateurMatiereGEP_Base)
public:
    using TVerificateurMatiereGEP_Base::TVerificateurMatiereGEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An imported subject's code and label carry no blanks around them. The first correction
// writes the trimmed code, made unique in its establishment base with "_1", "_2" ..., and
// the trimmed label; when every code is taken the subject is reported and left. A subject
// still faulty at its second correction is deleted.
class TVerificateurCodeEtLibelleMatiereGEPSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCodeEtLibelleMatiereGEPSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
