#pragma once

#include "verify/tables/CorrespondancesNationales.h"
#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include "school/eleves/GenreAuthentifiant.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// Lost references become 0, or the predefined status, profile or empty subject; lost
// constraints and credentials are given again by the teacher service.
class TVerificateurProfesseur_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurProfesseur_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The key's blanks, the national number, the historical twin, the national rows.
class TVerificateurProfesseur : public TVerificateurProfesseur_Base {
    TAV_CLASSE(TVerificateurProfesseur, TVerificateurProfesseur_Base)
public:
    using TVerificateurProfesseur_Base::TVerificateurProfesseur_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierDoublonsCorrespondanceProfesseurs(TBaseViVur &ABase,
                                                          TPtr<IErreur> &AResultat);
};

// The teacher service gives the teacher its initial constraints (ACredential false) or an
// initial credential of the kind.
class TCorrecteurInitialDeProfesseur : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurInitialDeProfesseur, TCorrecteurArticle)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;

protected:
    TCorrecteurInitialDeProfesseur(const QString &AChamp, bool AAuthentifiant,
                                   TypeGenreAuthentifiant AGenre)
        : TCorrecteurArticle(AChamp), FAuthentifiant(AAuthentifiant), FGenre(AGenre) {}

private:
    bool FAuthentifiant;
    TypeGenreAuthentifiant FGenre;
};

class TCorrecteurContraintesDeProfesseur : public TCorrecteurInitialDeProfesseur {
    TAV_CLASSE(TCorrecteurContraintesDeProfesseur, TCorrecteurInitialDeProfesseur)
public:
    TCorrecteurContraintesDeProfesseur()
        : TCorrecteurInitialDeProfesseur(QStringLiteral("NumeroContraintes"), false, GAut_Dizudo) {}
};
class TCorrecteurAuthentifiantDeProfesseur : public TCorrecteurInitialDeProfesseur {
    TAV_CLASSE(TCorrecteurAuthentifiantDeProfesseur, TCorrecteurInitialDeProfesseur)
public:
    TCorrecteurAuthentifiantDeProfesseur()
        : TCorrecteurInitialDeProfesseur(QStringLiteral("NumeroAuthentifiant"), true, GAut_Dizudo) {
    }
};
class TCorrecteurAuthentifiantENTDeProfesseur : public TCorrecteurInitialDeProfesseur {
    TAV_CLASSE(TCorrecteurAuthentifiantENTDeProfesseur, TCorrecteurInitialDeProfesseur)
public:
    TCorrecteurAuthentifiantENTDeProfesseur()
        : TCorrecteurInitialDeProfesseur(QStringLiteral("NumeroAuthentifiantENT"), true, GAut_ENT) {
    }
};
class TCorrecteurAuthentifiantVelmarDeProfesseur : public TCorrecteurInitialDeProfesseur {
    TAV_CLASSE(TCorrecteurAuthentifiantVelmarDeProfesseur, TCorrecteurInitialDeProfesseur)
public:
    TCorrecteurAuthentifiantVelmarDeProfesseur()
        : TCorrecteurInitialDeProfesseur(QStringLiteral("NumeroAuthentifiantVelmar"), true,
                                         GAut_Velmar) {}
};

// Blanks around the name or first name: both are trimmed and take one suffix together
// ("_1" ... "_99", "_100" when every candidate is taken); the teacher is deleted at the next
// attempt.
class TVerificateurClesUniquesSansTrimDeProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClesUniquesSansTrimDeProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A national number no national staff row knows is emptied.
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNumeroIndividuDeProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A historical teacher of the same names: reported only.
class TVerificateurUniciteFonctionnelleDeProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUniciteFonctionnelleDeProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// One national staff row per establishment: the links to the later rows go.
class TVerificateurCorrespondanceUniqueDeProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCorrespondanceUniqueDeProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCorrespondancesNationales FCorrespondances;
};
