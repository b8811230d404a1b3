#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/VerificateurTable.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// Lost levels, contracts and GEP groups become 0.
class TVerificateurGroupe_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurGroupe_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The contract, the two names' blanks and the notation genre, in that order.
class TVerificateurGroupe : public TVerificateurGroupe_Base {
    TAV_CLASSE(TVerificateurGroupe, TVerificateurGroupe_Base)
public:
    using TVerificateurGroupe_Base::TVerificateurGroupe_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The notation-genre check alone, with corrections; its report beneath AResultat.
    static void VerifierGenreNotationCalculee(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A contract that disagrees with the one the component classes' divisions imply, when they
// imply one: the record takes it (once; the group is deleted when that did not cure it).
class TVerificateurValiditeContratDeGroupe : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurValiditeContratDeGroupe, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FContrat = 0;
};

// A name with surrounding blanks: it is trimmed and kept unique among the names of its kind
// through the group service; a group still faulty at the next attempt is deleted.
class TVerificateurClesUniquesSansTrimDeGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClesUniquesSansTrimDeGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

protected:
    // The timetable name, or the exchange name.
    explicit TVerificateurClesUniquesSansTrimDeGroupe(bool ANomTav) : FNomTav(ANomTav) {}

private:
    bool FNomTav;
    QString Nom(uint32_t AGroupe) const;
    bool Pris(const QString &ANom) const;
};

class TVerificateurClesUniquesNomTAVSansTrimDeGroupe
    : public TVerificateurClesUniquesSansTrimDeGroupe {
    TAV_CLASSE(TVerificateurClesUniquesNomTAVSansTrimDeGroupe,
               TVerificateurClesUniquesSansTrimDeGroupe)
public:
    TVerificateurClesUniquesNomTAVSansTrimDeGroupe()
        : TVerificateurClesUniquesSansTrimDeGroupe(true) {}
};

class TVerificateurClesUniquesNomDORVANESansTrimDeGroupe
    : public TVerificateurClesUniquesSansTrimDeGroupe {
    TAV_CLASSE(TVerificateurClesUniquesNomDORVANESansTrimDeGroupe,
               TVerificateurClesUniquesSansTrimDeGroupe)
public:
    TVerificateurClesUniquesNomDORVANESansTrimDeGroupe()
        : TVerificateurClesUniquesSansTrimDeGroupe(false) {}
};

// A group with component classes carries the genre their genres give (Multiple when they
// differ); a group without any is left alone.
class TVerificateurGenreNotationCalculeeDeGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurGenreNotationCalculeeDeGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
