#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/notation/GenreValidationCompetence.h"

#include <QString>

#include <cstdint>

// A pupil's marks on competences, pillar elements, pillars, sub-items and evaluations: a
// level given must be active for what it marks; the level is activated, the mark kept.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationEleveCompetence)
class TVerificateurRelationEleveCompetence : public TVerificateurRelationEleveCompetence_Base {
    TAV_CLASSE(TVerificateurRelationEleveCompetence, TVerificateurRelationEleveCompetence_Base)
public:
    using TVerificateurRelationEleveCompetence_Base::TVerificateurRelationEleveCompetence_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};
#define TAV_VERIFICATEUR_NIVEAUX(NOM)                                                              \
    TAV_VERIFICATEUR_REFERENCES_BASE(NOM)                                                          \
    class NOM : public NOM##_Base {                                                                \
        TAV_CLASSE(NOM, NOM##_Base)                                                                \
    public:                                                                                        \
        using NOM##_Base::NOM##_Base;                                                              \
        void Initialiser() override;                                                               \
        void AjouterVerificateurs() override;                                                      \
    };
TAV_VERIFICATEUR_NIVEAUX(TVerificateurRelationEleveElementPilier)
TAV_VERIFICATEUR_NIVEAUX(TVerificateurRelationElevePilierDeCompetence)
TAV_VERIFICATEUR_NIVEAUX(TVerificateurRelationEleveSousItem)
TAV_VERIFICATEUR_NIVEAUX(TVerificateurRelationEvaluationEleve)
#undef TAV_VERIFICATEUR_NIVEAUX

// The family's check: a row of level 0 passes; one whose level is missing, or inactive for
// the genre where the row counts, fails. The repair adds the genre to the level's ActifPour
// through the level service and gives no text; the row is tested again.
class TVerificateurNiveauDAcquisitionDeRelation : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNiveauDAcquisitionDeRelation, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

protected:
    struct TNiveauLu {
        bool Existe = false;
        uint32_t Niveau = 0;
        // A date outside the year, or a historic evaluation: any existing level passes.
        bool Exempte = false;
    };
    virtual TNiveauLu Lire(uint32_t ANumero) = 0;
    virtual TypeGenreValidationCompetence Genre() const { return tGVC_EvaluationEtItem; }
    // The Format of the error, with the level then the row.
    virtual QString Texte() const = 0;
    bool HorsAnnee(double ADate);
};

#define TAV_VERIFICATION_NIVEAU(NOM)                                                               \
    class NOM : public TVerificateurNiveauDAcquisitionDeRelation {                                 \
        TAV_CLASSE(NOM, TVerificateurNiveauDAcquisitionDeRelation)                                 \
                                                                                                   \
    protected:                                                                                     \
        TNiveauLu Lire(uint32_t ANumero) override;                                                 \
        QString Texte() const override;                                                            \
    };
TAV_VERIFICATION_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveCompetence)
TAV_VERIFICATION_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier)
TAV_VERIFICATION_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEleveSousItem)
TAV_VERIFICATION_NIVEAU(TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve)
#undef TAV_VERIFICATION_NIVEAU

// Active for competences, whatever the date.
class TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence
    : public TVerificateurNiveauDAcquisitionDeRelation {
    TAV_CLASSE(TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence,
               TVerificateurNiveauDAcquisitionDeRelation)

protected:
    TNiveauLu Lire(uint32_t ANumero) override;
    TypeGenreValidationCompetence Genre() const override { return tGVC_Competence; }
    QString Texte() const override;
};

// A competence mark without level is deleted; it runs after the level check, which lets it
// pass.
class TVerificateurCoherenceRelationEleveCompetence
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurCoherenceRelationEleveCompetence,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};
