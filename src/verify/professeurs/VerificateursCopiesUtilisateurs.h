#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The school base's copies of the users base's groups and users: each copy names a live
// original, and carries its name (and first name) and its group as the users base has them.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCopieGroupeUtilisateur)
class TVerificateurCopieGroupeUtilisateur : public TVerificateurCopieGroupeUtilisateur_Base {
    TAV_CLASSE(TVerificateurCopieGroupeUtilisateur, TVerificateurCopieGroupeUtilisateur_Base)
public:
    using TVerificateurCopieGroupeUtilisateur_Base::TVerificateurCopieGroupeUtilisateur_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCopieUtilisateur)
class TVerificateurCopieUtilisateur : public TVerificateurCopieUtilisateur_Base {
    TAV_CLASSE(TVerificateurCopieUtilisateur, TVerificateurCopieUtilisateur_Base)
public:
    using TVerificateurCopieUtilisateur_Base::TVerificateurCopieUtilisateur_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A lost original becomes no original (then deleted if still faulty).
class TVerificateurCopieGroupeUtilisateurNumeroOriginal
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCopieGroupeUtilisateurNumeroOriginal,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};
class TVerificateurCopieUtilisateurNumeroOriginal
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCopieUtilisateurNumeroOriginal,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The name, empty or out of date: the original's is taken; a copy with neither a name nor an
// original is deleted. Corrected once per run.
class TVerificateurCopieGroupeUtilisateurNom : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCopieGroupeUtilisateurNom, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
class TVerificateurCopieUtilisateurNom : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCopieUtilisateurNom, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
class TVerificateurCopieUtilisateurPrenom : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCopieUtilisateurPrenom, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The group copy is the copy of the user's group on the current data server (0 when that
// group has no copy).
class TVerificateurCopieUtilisateurNumeroCopieGroupe
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurCopieUtilisateurNumeroCopieGroupe,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};
