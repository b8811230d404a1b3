#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/numerique/Duree.h"

// The forecast teachers: a row without alignment is a father grouping the rows its links
// name, their sons and so on; a father has descendants and their total duration, a son the
// duration of its alignment's forecast course, and no two sons of one alignment wish the
// same teacher.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurProfesseurPrevisionnel)
class TVerificateurProfesseurPrevisionnel : public TVerificateurProfesseurPrevisionnel_Base {
    TAV_CLASSE(TVerificateurProfesseurPrevisionnel, TVerificateurProfesseurPrevisionnel_Base)
public:
    using TVerificateurProfesseurPrevisionnel_Base::TVerificateurProfesseurPrevisionnel_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The live descendants of a father, walked without recursion: a row met again (a father
// that is its own descendant in a damaged base) stops the walk and is the fault.
struct TDescendantsProfesseurPrevisionnel {
    TypeEnsembleCardinal Fils;
    bool Cycle = false;
};
class TXiProfesseurPrevisionnel;
class TXiRelationProfesseurPrevisionnel;
TDescendantsProfesseurPrevisionnel
DescendantsProfesseurPrevisionnel(const TXiProfesseurPrevisionnel &ALignes,
                                  const TXiRelationProfesseurPrevisionnel &ARelations,
                                  uint32_t APere);

// The checks that delete a faulty row do it through the forecast-teacher service, as the
// duration checks' last correction does: the table refuses to delete a row its links name.
class TVerificationSuppressionProfesseurPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationSuppressionProfesseurPrevisionnel, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// A father has descendants and is none of them.
class TVerificateurRegroupementDeProfesseurPrevisionnel
    : public TVerificationSuppressionProfesseurPrevisionnel {
    TAV_CLASSE(TVerificateurRegroupementDeProfesseurPrevisionnel,
               TVerificationSuppressionProfesseurPrevisionnel)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A son lasts as long as its alignment's forecast course.
class TVerificateurDureeDeProfesseurPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDureeDeProfesseurPrevisionnel, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeDuree FDuree; // found by the test for the correction that follows
};

// A father has sons (the grouping check's condition, reported in its own words).
class TVerificateurRelationDeProfesseurPrevisionnelPere
    : public TVerificationSuppressionProfesseurPrevisionnel {
    TAV_CLASSE(TVerificateurRelationDeProfesseurPrevisionnelPere,
               TVerificationSuppressionProfesseurPrevisionnel)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A father lasts as long as all its descendants together.
class TVerificateurDureePereDeProfesseurPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDureePereDeProfesseurPrevisionnel, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TypeDuree FDuree;
};

// No other son of the alignment wishes the same teacher.
class TVerificateurDoublonDeProfesseurPrevisionnel
    : public TVerificationSuppressionProfesseurPrevisionnel {
    TAV_CLASSE(TVerificateurDoublonDeProfesseurPrevisionnel,
               TVerificationSuppressionProfesseurPrevisionnel)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
