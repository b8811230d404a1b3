#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The subject-MEF relations, a two-level tree of mothers (their own mother) and daughters
// (linked to their mother in the link table): a lost mother is repaired from the link or
// the row made a mother; then the tree, the durations, and the forecast structures and
// services attached only where the relation can carry them. Every change goes through the
// services; a first correction repairs, a later one deletes the relation.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationMatiereMEF)
class TVerificateurRelationMatiereMEF : public TVerificateurRelationMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationMatiereMEF, TVerificateurRelationMatiereMEF_Base)
public:
    using TVerificateurRelationMatiereMEF_Base::TVerificateurRelationMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A mother that no longer exists: the mother of the row's link when that one lives, else
// the row itself.
class TCorrecteurRelationMereDeRelationMatiereMEF : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurRelationMereDeRelationMatiereMEF, TCorrecteurArticle)
public:
    TCorrecteurRelationMereDeRelationMatiereMEF();
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// The shared frame of the four checks: the first correction repairs and tests again, a
// later one deletes the relation.
class TVerificationRelationMatiereMEF : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationRelationMatiereMEF, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) final;

protected:
    // The repair's text; raises when a service refuses.
    virtual QString Reparer(uint32_t ANumero) = 0;
};

// A row that is not a mother is a daughter without daughters, with its link.
class TVerificateurParenteRelationMatiereMEF : public TVerificationRelationMatiereMEF {
    TAV_CLASSE(TVerificateurParenteRelationMatiereMEF, TVerificationRelationMatiereMEF)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    QString Reparer(uint32_t ANumero) override;
};

// Each of the six durations is a number of at least 0 and under ten days.
class TVerificateurDureesRelationMatiereMEF : public TVerificationRelationMatiereMEF {
    TAV_CLASSE(TVerificateurDureesRelationMatiereMEF, TVerificationRelationMatiereMEF)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    QString Reparer(uint32_t ANumero) override;
};

// Forecast structures exactly on the relations the forecast takes.
class TVerificateurCoherenceRelationStructureMatiereMEF : public TVerificationRelationMatiereMEF {
    TAV_CLASSE(TVerificateurCoherenceRelationStructureMatiereMEF, TVerificationRelationMatiereMEF)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    QString Reparer(uint32_t ANumero) override;
};

// Forecast services only on active relations without daughter.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF
    : public TVerificationRelationMatiereMEF {
    TAV_CLASSE(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF,
               TVerificationRelationMatiereMEF)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    QString Reparer(uint32_t ANumero) override;

private:
    // Found by the test, deleted by the repair that follows it.
    TCardinalDynArray FServices;
};
