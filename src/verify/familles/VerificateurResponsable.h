#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// Lost situations, civilities, professions, contact rows and secondary credentials become 0;
// a lost main or ENT credential is replaced by the guardian service's default one.
class TVerificateurResponsable_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurResponsable_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The guardians: the SMS consent, the key's blanks, the credentials, the CAS credential of a
// guardian without pupil, the birth name.
class TVerificateurResponsable : public TVerificateurResponsable_Base {
    TAV_CLASSE(TVerificateurResponsable, TVerificateurResponsable_Base)
public:
    using TVerificateurResponsable_Base::TVerificateurResponsable_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The credentials check alone over every guardian, with corrections.
    static void VerifierAuthentifiantsDesResponsables(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// The guardian's default credential (AENT: its ENT one) through the guardian service.
class TCorrecteurAuthentifiantDeResponsable : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuthentifiantDeResponsable, TCorrecteurArticle)
public:
    explicit TCorrecteurAuthentifiantDeResponsable(bool AENT = false);
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;

private:
    bool FENT;
};

// The ENT credential's corrector.
class TCorrecteurAuthentifiantENTDeResponsable : public TCorrecteurAuthentifiantDeResponsable {
    TAV_CLASSE(TCorrecteurAuthentifiantENTDeResponsable, TCorrecteurAuthentifiantDeResponsable)
public:
    TCorrecteurAuthentifiantENTDeResponsable() : TCorrecteurAuthentifiantDeResponsable(true) {}
};

// The contact row's SMS consent holds 0 or 1: repaired from the mobile number once, then the
// guardian is deleted.
class TVerificateurSMSAutorise : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurSMSAutorise, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Name, first names and first address line without surrounding blanks: trimmed and made
// unique once, then the guardian is deleted.
class TVerificateurClesUniquesDeResponsableSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClesUniquesDeResponsableSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Both credentials are live rows; the missing ones are the default ones.
class TVerificateurAuthentifiantDeResponsable : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurAuthentifiantDeResponsable, TVerificationArticleVuz)
public:
    TVerificateurAuthentifiantDeResponsable();
    void Init(TBaseXi *ABase, TCustomXi *ATable) override;
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TPtr<TCorrecteurAuthentifiantDeResponsable> FCorrecteur;
    TPtr<TCorrecteurAuthentifiantENTDeResponsable> FCorrecteurENT;
    // 1: the credential is missing; 2: the ENT one.
    uint8_t FManquants = 0;
};

// A guardian linked to no pupil holds no CAS credential: it is taken off and deleted.
class TVerificateurAuthCASDeResponsableNonUtilise : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurAuthCASDeResponsableNonUtilise, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A birth name equal to the name is emptied.
class TVerificateurNomDeNaissanceDeResponsable
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurNomDeNaissanceDeResponsable,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};
