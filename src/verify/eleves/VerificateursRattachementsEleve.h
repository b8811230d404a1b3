#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// A pupil's attachment class lies within the school year, entry before exit; the pupil's
// engagements, compatibility groups, coefficient sets, services, grants, subjects,
// individual projects, the exams' meta-subjects, the classes' competence pillars and the
// evaluations' sub-items only repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveClasseRattachement)
class TVerificateurRelationEleveClasseRattachement
    : public TVerificateurRelationEleveClasseRattachement_Base {
    TAV_CLASSE(TVerificateurRelationEleveClasseRattachement,
               TVerificateurRelationEleveClasseRattachement_Base)
public:
    using TVerificateurRelationEleveClasseRattachement_Base::
        TVerificateurRelationEleveClasseRattachement_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// An entry before the year becomes the year's first date.
class TVerificateurDateEntreeRelationEleveClasseRattachement
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDateEntreeRelationEleveClasseRattachement,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// An exit after the year becomes the year's last date.
class TVerificateurDateSortieRelationEleveClasseRattachement
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDateSortieRelationEleveClasseRattachement,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// An entry after the exit is deleted; an exit of 0 is no exit date and passes.
class TVerificateurCoherenceDatesEntreeRelationEleveClasseRattachement
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoherenceDatesEntreeRelationEleveClasseRattachement,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A guardian link's legal rank is 0, 1 or 2.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveResponsable)
class TVerificateurRelationEleveResponsable : public TVerificateurRelationEleveResponsable_Base {
    TAV_CLASSE(TVerificateurRelationEleveResponsable, TVerificateurRelationEleveResponsable_Base)
public:
    using TVerificateurRelationEleveResponsable_Base::TVerificateurRelationEleveResponsable_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Any other rank becomes 0, not a legal guardian.
class TVerificateurResponsableLegalDeRelation
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurResponsableLegalDeRelation,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEvaluationSousItem)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationClassePilierDeCompetence)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveEngagement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveGroupeCompatibilite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveJeuCoefficient)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveService)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationBourseEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurProjetIndividuelEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationExamenScolaireMetaMatiere)
