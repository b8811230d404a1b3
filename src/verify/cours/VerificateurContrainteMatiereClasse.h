#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The constraints between two subjects of a class: a mirrored row for every kind that holds
// both ways, an hour limit only on the kinds that count hours, a kind of imposed succession
// exactly on the imposed successions.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurContrainteMatiereClasse)
class TVerificateurContrainteMatiereClasse : public TVerificateurContrainteMatiereClasse_Base {
    TAV_CLASSE(TVerificateurContrainteMatiereClasse, TVerificateurContrainteMatiereClasse_Base)
public:
    using TVerificateurContrainteMatiereClasse_Base::TVerificateurContrainteMatiereClasse_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A row of two distinct subjects, of a kind that holds both ways, has its mirrored row
// (subjects swapped, same kind), with the same hour limit from SuccessionInterdite on.
class TVerificateurSymetriqueDeContrainteMatiereClasse
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurSymetriqueDeContrainteMatiereClasse,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// An hour limit on a kind that counts no hours goes to 0 at the first correction; a row
// still faulty goes with its mirrored row.
class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurContrainteMatiereClasseMaxHeuresNull, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// No kind of imposed succession outside the imposed successions, and one on each of them:
// the first is cleared at the first correction, the second deleted with its mirrored row.
class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
