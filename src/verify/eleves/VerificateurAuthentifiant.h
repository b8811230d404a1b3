#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenresVieScolaire.h"

#include <cstdint>

class TBaseViVur;

// A credential belongs to exactly one person, holds values in range, carries its owner's
// connection kind and, for the product line's own logins, a password. The table references
// no other: no corrector.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurAuthentifiant)
class TVerificateurAuthentifiant : public TVerificateurAuthentifiant_Base {
    TAV_CLASSE(TVerificateurAuthentifiant, TVerificateurAuthentifiant_Base)
public:
    using TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The single-reference check alone, with corrections, over every credential; its report
    // beneath AResultat.
    static void VerifierLesReferencementsDesAuthentifiants(TBaseViVur &ABase,
                                                           TPtr<IErreur> &AResultat);
};

// A credential of nobody is deleted; one of several people becomes one of each.
class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUnSeulReferencementDeAuthentifiant, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    int32_t FReferences = 0; // found by the test
};

// Kinds in range and a password change not a thousand years ahead; the change's kind and
// date are repaired, a kind out of range is not and the credential goes.
class TVerificateurCoherenceAuthentifiant : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoherenceAuthentifiant, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The connection kind of the one person holding the credential.
class TVerificateurTestCoherenceGenreConnexionDeAuthentifiant
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurTestCoherenceGenreConnexionDeAuthentifiant,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    TypeGenreConnexion FAttendu = GConnex_PersonnelProfs; // found by the test
};

// A product-line login with a blank password gets its kind of people's initial one.
class TVerificateurMDPDizudoVideAuthentifiant
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurMDPDizudoVideAuthentifiant,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};
