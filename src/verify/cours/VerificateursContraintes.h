#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The working constraints of classes and teachers: each row held by exactly one owner, its
// day counts within the cycle's days.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurContraintesClasse)
class TVerificateurContraintesClasse : public TVerificateurContraintesClasse_Base {
    TAV_CLASSE(TVerificateurContraintesClasse, TVerificateurContraintesClasse_Base)
public:
    using TVerificateurContraintesClasse_Base::TVerificateurContraintesClasse_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurContraintesProfesseur)
class TVerificateurContraintesProfesseur : public TVerificateurContraintesProfesseur_Base {
    TAV_CLASSE(TVerificateurContraintesProfesseur, TVerificateurContraintesProfesseur_Base)
public:
    using TVerificateurContraintesProfesseur_Base::TVerificateurContraintesProfesseur_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An unreferenced row is deleted; one referenced several times is reported and left (its
// owners are the ones to mend), tested again up to the bound of corrections.
class TVerificateurUnSeulReferencementDeContraintesClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUnSeulReferencementDeContraintesClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    int32_t FReferences = 0;
};
class TVerificateurUnSeulReferencementDeContraintesProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUnSeulReferencementDeContraintesProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    int32_t FReferences = 0;
};

// The counts of days stay within the last day of the cycle (8, "every", passes for the
// worked half-days); the correction clamps them.
class TVerificateurDepassementContraintesClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDepassementContraintesClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
class TVerificateurDepassementContraintesProfesseur : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDepassementContraintesProfesseur, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The small date and route tables of the timetable.
TAV_VERIFICATEUR_REFERENCES(TVerificateurDateDeJourCycle)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDatesSession)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDatesStage)
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurTrajetSite)
class TVerificateurTrajetSite : public TVerificateurTrajetSite_Base {
    TAV_CLASSE(TVerificateurTrajetSite, TVerificateurTrajetSite_Base)
public:
    using TVerificateurTrajetSite_Base::TVerificateurTrajetSite_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
// A route joins two distinct sites.
class TVerificateurSiteAEtBDeTrajetSite : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurSiteAEtBDeTrajetSite, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A course disturbing a session is a teaching course, no father, of a priority other than
// mandatory.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoursGenantSession)
class TVerificateurCoursGenantSession : public TVerificateurCoursGenantSession_Base {
    TAV_CLASSE(TVerificateurCoursGenantSession, TVerificateurCoursGenantSession_Base)
public:
    using TVerificateurCoursGenantSession_Base::TVerificateurCoursGenantSession_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
class TVerificateurParenteCoursDeCoursGenantSession
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurParenteCoursDeCoursGenantSession,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
