#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost national teacher becomes 0, a lost establishment base the main one, a lost contract
// the initial one.
class TVerificateurDivisionGEP_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurDivisionGEP_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The national divisions: a part tied to a class division, the name without blanks (tested
// twice, the second on what the first left), one class at most per division.
class TVerificateurDivisionGEP : public TVerificateurDivisionGEP_Base {
    TAV_CLASSE(TVerificateurDivisionGEP, TVerificateurDivisionGEP_Base)
public:
    using TVerificateurDivisionGEP_Base::TVerificateurDivisionGEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The one-class check alone over every division, with corrections.
    static void VerifierCorrespondanceUniqueDivisionGEP(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat);
};

// A division part tied to no class division is deleted.
class TVerificateurDivisionGEPSiPartie : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The name without surrounding blanks, kept unique per establishment base and part flag.
class TVerificateurNomDivisionGEPSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomDivisionGEPSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// One class per division: the class of its name with a course open to export is kept, the
// others are detached.
class TVerificateurCorrespondanceUniqueDivisionGEP : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCorrespondanceUniqueDivisionGEP, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeEnsembleCardinal FClasses;
};
