#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "verify/previsionnel/CorrectionsPrevisionnelles.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/EnsembleCardinal.h"

// The forecast services and their trees: a father counts its children, a grouping groups
// fathers only, a service bearing hours without being a father has one forecast course and,
// unless switched off, one alignment, a root serves a subject-MEF relation, and a father
// uses one class-forecast structure per kind of hours. Every repair goes through the
// forecast services, which keep the trees, counters, courses and alignments consistent.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurServicePrevisionnel)
class TVerificateurServicePrevisionnel : public TVerificateurServicePrevisionnel_Base {
    TAV_CLASSE(TVerificateurServicePrevisionnel, TVerificateurServicePrevisionnel_Base)
public:
    using TVerificateurServicePrevisionnel_Base::TVerificateurServicePrevisionnel_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The number of children a service keeps is that of its links.
class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;

private:
    uint32_t FNombreRelation = 0; // counted by the test for the correction that follows
};

// Checks that repair a service once, at its first correction, and delete it through the
// forecast service at a later one.
class TVerificationServicePrevisionnel : public TVerificationReparationUnique {
    TAV_CLASSE(TVerificationServicePrevisionnel, TVerificationReparationUnique)
protected:
    void Supprimer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                   TOptionsVerificationArticle &AOptions) override;
};

#define TAV_VERIFICATION_SERVICE_PREVISIONNEL                                                      \
    TAV_VERIFICATION_ARTICLE_TESTER                                                                \
protected:                                                                                         \
    void Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions)  \
        override;

// The children of a grouping are fathers; those that are not are made again as fathers.
class TVerificateurRegroupementServicePrevisionnel : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurRegroupementServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A service bearing hours, not a father and not switched off, is aligned.
class TVerificateurCoherenceAlignementDuServicePrevisionnel
    : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurCoherenceAlignementDuServicePrevisionnel,
               TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A father has neither alignment nor forecast course.
class TVerificateurCoherencetDuServicePrevisionnelPere : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurCoherencetDuServicePrevisionnelPere, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A service bearing hours, not a father, has its forecast course.
class TVerificateurCoursPrevisionnelDuServicePrevisionnel
    : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurCoursPrevisionnelDuServicePrevisionnel,
               TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// The father a service names exists; a lost one is found again through the links.
class TVerificateurNumeroServicePereServicePrevisionnel : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurNumeroServicePereServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A root serves at least one subject-MEF relation; one that serves none is deleted.
class TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// No duration is negative.
class TVerificateurDureePositiveServicePrevisionnel : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurDureePositiveServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A child bearing hours bears them of one kind only.
class TVerificateurCoherenceDureeServicePrevisionnelFils : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurCoherenceDureeServicePrevisionnelFils, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL
};

// A father to populate uses one class-forecast structure per kind of hours: the highest
// numbered stays.
class TVerificateurStructurePrevServicePrevisionnel : public TVerificationServicePrevisionnel {
    TAV_CLASSE(TVerificateurStructurePrevServicePrevisionnel, TVerificationServicePrevisionnel)
public:
    TAV_VERIFICATION_SERVICE_PREVISIONNEL

private:
    TypeEnsembleCardinal FStructuresASupprimer; // found by the test for the correction
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationServicesPrevisionnels)

// A subject-MEF relation is served by a root, is active, and its MEF is one of the forecast
// class's.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationServicePrevisionnelMatiereMEF)
class TVerificateurRelationServicePrevisionnelMatiereMEF
    : public TVerificateurRelationServicePrevisionnelMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEF,
               TVerificateurRelationServicePrevisionnelMatiereMEF_Base)
public:
    using TVerificateurRelationServicePrevisionnelMatiereMEF_Base::
        TVerificateurRelationServicePrevisionnelMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A class-forecast structure is used by fathers to populate only.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureServiceClassePrev)
class TVerificateurRelationStructureServiceClassePrev
    : public TVerificateurRelationStructureServiceClassePrev_Base {
    TAV_CLASSE(TVerificateurRelationStructureServiceClassePrev,
               TVerificateurRelationStructureServiceClassePrev_Base)
public:
    using TVerificateurRelationStructureServiceClassePrev_Base::
        TVerificateurRelationStructureServiceClassePrev_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurServicePrevDeRelationStructureServiceClassePrev
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurServicePrevDeRelationStructureServiceClassePrev,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
