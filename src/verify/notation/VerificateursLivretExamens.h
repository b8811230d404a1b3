#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The exams: one predefined exam per predefined origin.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurExamenScolaire)
class TVerificateurExamenScolaire : public TVerificateurExamenScolaire_Base {
    TAV_CLASSE(TVerificateurExamenScolaire, TVerificateurExamenScolaire_Base)
public:
    using TVerificateurExamenScolaire_Base::TVerificateurExamenScolaire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
// A second exam of a predefined origin becomes a user exam through the exam service.
class TVerificateurDesOriginesCreationsUniquesDExamen : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDesOriginesCreationsUniquesDExamen, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// The report-book evaluations: a lost pupil or item takes the evaluation; an evaluation of
// an item of another track than the pupil's is deleted.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurEvaluationLivretScolaire)
class TVerificateurEvaluationLivretScolaire : public TVerificateurEvaluationLivretScolaire_Base {
    TAV_CLASSE(TVerificateurEvaluationLivretScolaire, TVerificateurEvaluationLivretScolaire_Base)
public:
    using TVerificateurEvaluationLivretScolaire_Base::TVerificateurEvaluationLivretScolaire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
class TVerificateurValiditeEvaluationLivretScolaire
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurValiditeEvaluationLivretScolaire,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// Language-level evaluations (above 4) only in a living language or a reinforced-language
// subject; the correction deletes every evaluation of the other subjects' items.
class TVerificateurEvaluationMatiereEquivalenceLivretScolaire : public TVerificationTable {
    TAV_CLASSE(TVerificateurEvaluationMatiereEquivalenceLivretScolaire, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

private:
    // Ascending: the subjects found by the last test.
    TCardinalDynArray FMetaMatieres;
};

// The tables around marks and report books that only repair their references.
TAV_VERIFICATEUR_REFERENCES(TVerificateurNoteExamen)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMoyenneEleveSaisie)
TAV_VERIFICATEUR_REFERENCES(TVerificateurNiveauMaitriseEleveService)
TAV_VERIFICATEUR_REFERENCES(TVerificateurNiveauDAcquisition)
TAV_VERIFICATEUR_REFERENCES(TVerificateurECTSEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInfosBrevetEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInfosLivretScolaireEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurEnseignementLivretScolaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurItemLivretScolaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMetaMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMetaMatiereItalie)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMentionParNiveauItalie)
TAV_VERIFICATEUR_REFERENCES(TVerificateurNomenclatureMetaMatiereItalie)
