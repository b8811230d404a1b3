#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The stored violations of the timetable's constraints. They are rebuilt from the timetable,
// so a faulty one is not mended: the first met when correcting switches the violations off
// and ends the table's pass. The lost resources and constraints are left to the references
// pass's report: no corrector is declared for them.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurViolation)
class TVerificateurViolation : public TVerificateurViolation_Base {
    TAV_CLASSE(TVerificateurViolation, TVerificateurViolation_Base)
public:
    using TVerificateurViolation_Base::TVerificateurViolation_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The correction the violation checks share: the course service switches the violations
// off, without text, and nothing more of the table is tested in this run.
class TVerificationViolation : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationViolation, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// A subject-couple diagnostic of a class or class part names a live subject-couple
// constraint; every other violation names none.
class TVerificateurIdentiteDeViolation : public TVerificationViolation {
    TAV_CLASSE(TVerificateurIdentiteDeViolation, TVerificationViolation)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A violation is tied to at least one course.
class TVerificateurExisteRelationsDeViolation : public TVerificationViolation {
    TAV_CLASSE(TVerificateurExisteRelationsDeViolation, TVerificationViolation)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A violation lies in some of the cycles 1 to 62 and in none other.
class TVerificateurDomaineVioleDeViolation : public TVerificationViolation {
    TAV_CLASSE(TVerificateurDomaineVioleDeViolation, TVerificationViolation)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
