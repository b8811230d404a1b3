#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The addresses: each belongs to exactly one owner row.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoordonnees)
class TVerificateurCoordonnees : public TVerificateurCoordonnees_Base {
    TAV_CLASSE(TVerificateurCoordonnees, TVerificateurCoordonnees_Base)
public:
    using TVerificateurCoordonnees_Base::TVerificateurCoordonnees_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An address nobody owns is deleted. One shared by several owners is only reported: which
// owner keeps it is for the owners' tables to settle, so the correction leaves it and the
// check meets it again up to the attempts' bound.
class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUnSeulReferencementDeCoordonnees, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    int32_t FNombreReferences = 0;
};
