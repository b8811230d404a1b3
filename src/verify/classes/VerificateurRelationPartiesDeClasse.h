#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include <cstdint>

// The links between class parts: their references, then one class, the reciprocal link, and
// no hand-made link from a pupil's own part outside GAEV partitions.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationPartiesDeClasse)

class TVerificateurRelationPartiesDeClasse : public TVerificateurRelationPartiesDeClasse_Base {
    TAV_CLASSE(TVerificateurRelationPartiesDeClasse, TVerificateurRelationPartiesDeClasse_Base)
public:
    using TVerificateurRelationPartiesDeClasse_Base::TVerificateurRelationPartiesDeClasse_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Both parts belong to one class (a missing part to class 0); else the link is deleted
// through the link service, which refuses a link a course or a partition relies on: that
// refusal is the report's text.
class TVerificateurClasseDesPartiesDeRelationPartiesDeClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The link exists the other way with the same obligatory flag. The first correction creates
// the missing reciprocal, or gives it the row's flag, through the link service; a row still
// faulty at a later one is deleted through it.
class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurReciproqueDeRelationPartiesDeClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // Of the last test: the reciprocal row (0 when missing), and whether its flag differs.
    uint32_t FNumeroReciproque = 0;
    bool FObligatoireDiffere = false;
};

// A part made for one pupil is linked by hand only inside GAEV partitions: such a link with
// neither part in one is deleted.
class TVerificateurRelationPartiesDeClasseSiGAPEleve
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationPartiesDeClasseSiGAPEleve,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
