#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "verify/previsionnel/CorrectionsPrevisionnelles.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <array>

// The forecast structures: of a level one of their subject's MEFs has, with one discipline line
// per planned class and group, attached to subject-MEF relations of their hours, subject and
// sub-subject.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurStructurePRV)
class TVerificateurStructurePRV : public TVerificateurStructurePRV_Base {
    TAV_CLASSE(TVerificateurStructurePRV, TVerificateurStructurePRV_Base)
public:
    using TVerificateurStructurePRV_Base::TVerificateurStructurePRV_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Checks that repair a structure once, at its first correction, and delete it through the
// structure service at a later one.
class TVerificationStructurePRV : public TVerificationReparationUnique {
    TAV_CLASSE(TVerificationStructurePRV, TVerificationReparationUnique)
protected:
    void Supprimer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                   TOptionsVerificationArticle &AOptions) override;
};

// A structure of a level none of its subject's MEFs has is deleted.
class TVerificateurCoherenceNiveauDeStructurePRV : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurCoherenceNiveauDeStructurePRV, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

class TVerificateurCoherenceRelationsDisciplineDeStructurePRV : public TVerificationStructurePRV {
    TAV_CLASSE(TVerificateurCoherenceRelationsDisciplineDeStructurePRV, TVerificationStructurePRV)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                 TOptionsVerificationArticle &AOptions) override;

private:
    // By kind (whole classes, then groups), the structure's lines found by the test.
    std::array<TCardinalDynArray, 2> FListeRelationsParGenre;
};

class TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle
    : public TVerificationStructurePRV {
    TAV_CLASSE(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle,
               TVerificationStructurePRV)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                 TOptionsVerificationArticle &AOptions) override;
};

// The attachments whose subject-MEF relation disagrees with the structure are detached.
class TVerificationAttachementsStructurePRV : public TVerificationStructurePRV {
    TAV_CLASSE(TVerificationAttachementsStructurePRV, TVerificationStructurePRV)
protected:
    void Reparer(TPtr<IErreur> &AErreur, uint32_t ANumero,
                 TOptionsVerificationArticle &AOptions) override;
    TCardinalDynArray FRelationsStructuresMatiereMef; // found by the test
};

class TVerificateurCoherenceDureeDeStructurePRV : public TVerificationAttachementsStructurePRV {
    TAV_CLASSE(TVerificateurCoherenceDureeDeStructurePRV, TVerificationAttachementsStructurePRV)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurMatiereDeStrcuturePrevisionnelle : public TVerificationAttachementsStructurePRV {
    TAV_CLASSE(TVerificateurMatiereDeStrcuturePrevisionnelle, TVerificationAttachementsStructurePRV)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurSousMatiereDeStrcuturePrevisionnelle
    : public TVerificationAttachementsStructurePRV {
    TAV_CLASSE(TVerificateurSousMatiereDeStrcuturePrevisionnelle,
               TVerificationAttachementsStructurePRV)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The class-forecast structures and the forecast relation tables: a structure serves
// forecast services, a split one holds two structures, the services sharing one are
// groupable; a structure's subject-MEF relations are active; a mother-daughter link names
// the daughter's own mother. The simulations' and forecast teachers' links only repair their
// references. Repairs go through the forecast services.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurStructureClassePrev)
class TVerificateurStructureClassePrev : public TVerificateurStructureClassePrev_Base {
    TAV_CLASSE(TVerificateurStructureClassePrev, TVerificateurStructureClassePrev_Base)
public:
    using TVerificateurStructureClassePrev_Base::TVerificateurStructureClassePrev_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurServiceStructureClassePrev
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurServiceStructureClassePrev,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNbStructuresDedStructureClassePrev, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The services sharing a structure have, against the first, the same hours of its kind,
// subject, modality and weighting; otherwise the grouping is undone.
class TVerificateurRegroupementStructureClassePrev : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRegroupementStructureClassePrev, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationStructureMatiereMEF)
class TVerificateurRelationStructureMatiereMEF
    : public TVerificateurRelationStructureMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationStructureMatiereMEF,
               TVerificateurRelationStructureMatiereMEF_Base)
public:
    using TVerificateurRelationStructureMatiereMEF_Base::
        TVerificateurRelationStructureMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRelationsMatiereMEF)
class TVerificateurRelationRelationsMatiereMEF
    : public TVerificateurRelationRelationsMatiereMEF_Base {
    TAV_CLASSE(TVerificateurRelationRelationsMatiereMEF,
               TVerificateurRelationRelationsMatiereMEF_Base)
public:
    using TVerificateurRelationRelationsMatiereMEF_Base::
        TVerificateurRelationRelationsMatiereMEF_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A link whose mother is lost is made again on the daughter's own mother.
class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationMatiereMEFGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationClassePrev)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationSimulationMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurSimulation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurPrevisionnel)
