#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// Which teaching service feeds which subject of a pupil's record book: a subject service that
// is no service part, followed by the pupil during the year, attached to nothing, whose
// meta-subject and teaching genre the pupil's track holds.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCorrespondanceLivretScolaire)
class TVerificateurCorrespondanceLivretScolaire
    : public TVerificateurCorrespondanceLivretScolaire_Base {
    TAV_CLASSE(TVerificateurCorrespondanceLivretScolaire,
               TVerificateurCorrespondanceLivretScolaire_Base)
public:
    using TVerificateurCorrespondanceLivretScolaire_Base::
        TVerificateurCorrespondanceLivretScolaire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A service part moves to the head of its family, a sub-subject service to its father; a row
// still faulty is deleted.
class TVerificateurServiceCorrespondanceLivretScolaire
    : public TVerificationArticleVuzCorrectionModificationAvecNumero {
    TAV_CLASSE(TVerificateurServiceCorrespondanceLivretScolaire,
               TVerificationArticleVuzCorrectionModificationAvecNumero)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    bool CorrigerArticleNumero(void *ARecord, uint32_t ANumero) override;
};
class TVerificateurEleveCorrespondanceLivretScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurEleveCorrespondanceLivretScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
class TVerificateurNonRattachementCorrespondanceLivretScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurNonRattachementCorrespondanceLivretScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
class TVerificateurMetaMatiereCorrespondanceLivretScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurMetaMatiereCorrespondanceLivretScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
