#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

class TBaseViVur;

// A forecast course serves one forecast service or one alignment, never both nor neither,
// and holds between 1 and 16 lines of a whole number of grid places each.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoursPrevisionnel)
class TVerificateurCoursPrevisionnel : public TVerificateurCoursPrevisionnel_Base {
    TAV_CLASSE(TVerificateurCoursPrevisionnel, TVerificateurCoursPrevisionnel_Base)
public:
    using TVerificateurCoursPrevisionnel_Base::TVerificateurCoursPrevisionnel_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The zero-length line check alone, with corrections, over every forecast course; its
    // report beneath AResultat.
    static void VerifierDureesNonNulleCoursPrevisionnel(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat);
};

// A course of both a service and an alignment keeps the one whose course it can become: the
// service alone when its alignment has fewer than two services, else the alignment.
class TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A course of neither is deleted.
class TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A course of an alignment without service goes, with the alignment.
class TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A course of a father service is deleted: fathers are taught through their children.
class TVerificateurServicePrevisionnel2DeCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurServicePrevisionnel2DeCoursPrevisionnel,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The courses that services of an alignment keep of their own beside the alignment's are
// deleted; when that does not cure it, the alignment's course goes.
class TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCardinalDynArray FDoublons; // found by the test
};

// Every line lasts a whole number of grid places; the lines are rounded down to one (at
// least one place) and merged.
class TVerificateurDureesCoursPrevisionnel : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDureesCoursPrevisionnel, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A line of courses lasting 0 minutes is dropped.
class TVerificateurDureesNonNulleCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDureesNonNulleCoursPrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A course of no hours at all is deleted.
class TVerificateurDureeTotalCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurDureeTotalCoursPrevisionnel,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The course's level is its service's forecast class's, or the one its alignment's classes
// share.
class TVerificateurCoherenceNiveauDeCoursPrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoherenceNiveauDeCoursPrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FNiveau = 0; // found by the test
};

// A service has one forecast course: the others met first are deleted.
class TVerificateurCoursPrevisionnelPourServicePrevisionnel
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoursPrevisionnelPourServicePrevisionnel,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// Between 1 and 16 lines, none of no course: the lines are rebuilt (or composed from the
// service's hours when there are none) through the course service, else the course goes.
class TVerificateurCompositionCoursPrevisionnel : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCompositionCoursPrevisionnel, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};
