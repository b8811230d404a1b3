#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// A family element's family is its sub-family's; a group is made of classes or class parts,
// Gaev with Gaev only; a national group link names a row of its kind's table.
#define TAV_VERIFICATEUR_AVEC_CONTROLES(NOM)                                                       \
    TAV_VERIFICATEUR_REFERENCES_BASE(NOM)                                                          \
    class NOM : public NOM##_Base {                                                                \
        TAV_CLASSE(NOM, NOM##_Base)                                                                \
    public:                                                                                        \
        using NOM##_Base::NOM##_Base;                                                              \
        void Initialiser() override;                                                               \
        void AjouterVerificateurs() override;                                                      \
    };
TAV_VERIFICATEUR_AVEC_CONTROLES(TVerificateurRelationFamille)
TAV_VERIFICATEUR_AVEC_CONTROLES(TVerificateurRelationGroupeComposante)
TAV_VERIFICATEUR_AVEC_CONTROLES(TVerificateurRelationGroupeDivisionGEP)
#undef TAV_VERIFICATEUR_AVEC_CONTROLES

// A row whose sub-family is missing passes: the references pass deals with it.
class TVerificateurCoherenceFamille : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoherenceFamille, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurGenreComposanteDeRelationGroupeComposante
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGenreComposanteDeRelationGroupeComposante,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// Reported only, at every run, until the groups are changed by hand.
class TVerificateurNonMixitudeGAEVGroupe : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNonMixitudeGAEVGroupe, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
