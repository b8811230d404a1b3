#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

// The resources of the courses: a lost course or resource takes its relation, a lost
// alternation or subject becomes the default one; then a group with its components, a class
// part without its own class, a child course without precisions of its own, weeks by whole
// calendar periods inside the potential ones, and one relation per course and resource.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationCoursRessource)
class TVerificateurRelationCoursRessource : public TVerificateurRelationCoursRessource_Base {
    TAV_CLASSE(TVerificateurRelationCoursRessource, TVerificateurRelationCoursRessource_Base)
public:
    using TVerificateurRelationCoursRessource_Base::TVerificateurRelationCoursRessource_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A group of a teaching course comes with each of its components (a class part through its
// class), over at least the group's weeks.
class TVerificateurComposantesGroupeDeRelation
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurComposantesGroupeDeRelation,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A teaching course does not hold a class part and its class in a common week.
class TVerificateurClasseDePartieDeRelation : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurClasseDePartieDeRelation, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A child course's relation keeps the default alternation and no weighting, unless the
// course is taught together over the whole year.
class TVerificateurCoursFilsDeRelation : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoursFilsDeRelation, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A normal child course's relation names the default subject or the course's.
class TVerificateurPrecisionMatiereSurFils : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurPrecisionMatiereSurFils, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A normal course's relation covers whole periods of the course's calendar.
class TVerificateurPeriodeDomaineDeRelation : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurPeriodeDomaineDeRelation, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A relation stays inside its course's potential weeks.
class TVerificateurDebordementDomaineDeRelation
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDebordementDomaineDeRelation,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A fortnightly child course whose brother shares its father and identifier, and whose
// relation covers other weeks than its potential ones: resources left partial by an old
// split of fortnightly children.
class TVerificateurCoursFilsPartielCause11241
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoursFilsPartielCause11241,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// One relation per course and resource, but for resources of several occurrences. A
// child course's second room moves to its father when the father lacks it, at the first
// correction; the other duplicates are deleted.
class TVerificateurDoublonDeRelation : public TVerificationTable {
    TAV_CLASSE(TVerificateurDoublonDeRelation, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // Filled by the test, read by the correction that follows it.
    TypeEnsembleCardinal FDoublons;
};
