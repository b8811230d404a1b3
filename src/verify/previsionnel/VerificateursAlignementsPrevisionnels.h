#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The forecast alignments: a subject alignment is used by a forecast service and has a
// forecast teacher; an alignment is used by its forecast course and by a service, and takes
// the subject and no colour of its only service. The forecast classes repair their level.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlignementMatierePrevisionnel)
class TVerificateurAlignementMatierePrevisionnel
    : public TVerificateurAlignementMatierePrevisionnel_Base {
    TAV_CLASSE(TVerificateurAlignementMatierePrevisionnel,
               TVerificateurAlignementMatierePrevisionnel_Base)
public:
    using TVerificateurAlignementMatierePrevisionnel_Base::
        TVerificateurAlignementMatierePrevisionnel_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A subject alignment no forecast service uses is deleted through its service: the table
// refuses to delete one its forecast teachers still name.
class TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A subject alignment without forecast teacher gets one for its alignment's course, and is
// deleted when that does not cure it.
class TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlignementPrevisionnel)
class TVerificateurAlignementPrevisionnel : public TVerificateurAlignementPrevisionnel_Base {
    TAV_CLASSE(TVerificateurAlignementPrevisionnel, TVerificateurAlignementPrevisionnel_Base)
public:
    using TVerificateurAlignementPrevisionnel_Base::TVerificateurAlignementPrevisionnel_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An alignment of one forecast service has that service's subject.
class TVerificateurCoherenceMatiereDAlignementPrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoherenceMatiereDAlignementPrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FMatiere = 0; // the first service's, found by the test
};

// An alignment of one forecast service has no colour.
class TVerificateurCoherenceCouleurDAlignementPrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoherenceCouleurDAlignementPrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// The deletion of an unused alignment through its service; a refusal is reported.
class TVerificationUtilisationAlignementPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificationUtilisationAlignementPrevisionnel, TVerificationArticleVuz)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// An alignment has its forecast course.
class TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel
    : public TVerificationUtilisationAlignementPrevisionnel {
    TAV_CLASSE(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel,
               TVerificationUtilisationAlignementPrevisionnel)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// An alignment has a forecast service.
class TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel
    : public TVerificationUtilisationAlignementPrevisionnel {
    TAV_CLASSE(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel,
               TVerificationUtilisationAlignementPrevisionnel)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurClassePrev)
