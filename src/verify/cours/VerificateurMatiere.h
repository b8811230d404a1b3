#pragma once

#include "verify/tables/CorrespondancesNationales.h"
#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// Lost subject groups, disciplines and themes become 0.
class TVerificateurMatiere_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurMatiere_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The key's blanks, then the national rows.
class TVerificateurMatiere : public TVerificateurMatiere_Base {
    TAV_CLASSE(TVerificateurMatiere, TVerificateurMatiere_Base)
public:
    using TVerificateurMatiere_Base::TVerificateurMatiere_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierCodeEtLibelleMatiereSansTrim(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// Blanks around the code or label: both are trimmed and the fields that had blanks take one
// suffix ("_1" ... "_99"); at the next attempt the subject is reported and left.
class TVerificateurCodeEtLibelleMatiereSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCodeEtLibelleMatiereSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    bool FCode = false;
    bool FLibelle = false;
};

// One national subject row per establishment: the links to the later rows go.
class TVerificateurCorrespondanceUniquePourMatiere : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCorrespondanceUniquePourMatiere, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCorrespondancesNationales FCorrespondances;
};
