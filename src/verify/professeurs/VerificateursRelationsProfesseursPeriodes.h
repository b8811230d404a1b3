#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "core/conteneurs/TableauxDynamiques.h"

// The relations of subjects, meta-subjects, levels, teachers and grading periods, the
// groupings of calendar periods and the timetable sequences. Checks: no meta-subject
// relation on the unnamed level nor without a teaching service behind it, one link per national
// staff record, the periods of a grouping in one calendar, one sequence row per sequence of the
// day; the others only repair their references.
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationNiveauMetaMatiere)
class TVerificateurRelationNiveauMetaMatiere : public TVerificateurRelationNiveauMetaMatiere_Base {
    TAV_CLASSE(TVerificateurRelationNiveauMetaMatiere, TVerificateurRelationNiveauMetaMatiere_Base)
public:
    using TVerificateurRelationNiveauMetaMatiere_Base::TVerificateurRelationNiveauMetaMatiere_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The level is not the one of empty name.
class TVerificateurNiveauRelationNiveauMetaMatiere
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurNiveauRelationNiveauMetaMatiere,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A teaching service of a subject of the meta-subject is taught at the relation's level.
class TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationProfMetaMatiere)
class TVerificateurRelationProfMetaMatiere : public TVerificateurRelationProfMetaMatiere_Base {
    TAV_CLASSE(TVerificateurRelationProfMetaMatiere, TVerificateurRelationProfMetaMatiere_Base)
public:
    using TVerificateurRelationProfMetaMatiere_Base::TVerificateurRelationProfMetaMatiere_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The teacher teaches a subject of the meta-subject, or one of their sub-subjects, at the
// relation's level.
class TVerificateurLiaisonServiceDeRelationProfMetaMatiere
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurLiaisonServiceDeRelationProfMetaMatiere,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationProfesseurProfesseurGEP)
class TVerificateurRelationProfesseurProfesseurGEP
    : public TVerificateurRelationProfesseurProfesseurGEP_Base {
    TAV_CLASSE(TVerificateurRelationProfesseurProfesseurGEP,
               TVerificateurRelationProfesseurProfesseurGEP_Base)
public:
    using TVerificateurRelationProfesseurProfesseurGEP_Base::
        TVerificateurRelationProfesseurProfesseurGEP_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// One link per national staff record: the links whose individual number is not the
// record's (case ignored) go; the others stay, reported at each run.
class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    TCardinalDynArray FTableauRelation; // the links of the record, found by the test
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationRegroupementPeriodePeriodeCalendrier)
class TVerificateurRelationRegroupementPeriodePeriodeCalendrier
    : public TVerificateurRelationRegroupementPeriodePeriodeCalendrier_Base {
    TAV_CLASSE(TVerificateurRelationRegroupementPeriodePeriodeCalendrier,
               TVerificateurRelationRegroupementPeriodePeriodeCalendrier_Base)
public:
    using TVerificateurRelationRegroupementPeriodePeriodeCalendrier_Base::
        TVerificateurRelationRegroupementPeriodePeriodeCalendrier_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The periods of every grouping belong to one calendar; those that do not leave it.
class TVerificateurPeriodeMemeCalendrier : public TVerificationTable {
    TAV_CLASSE(TVerificateurPeriodeMemeCalendrier, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurSequenceHoraire)
class TVerificateurSequenceHoraire : public TVerificateurSequenceHoraire_Base {
    TAV_CLASSE(TVerificateurSequenceHoraire, TVerificateurSequenceHoraire_Base)
public:
    using TVerificateurSequenceHoraire_Base::TVerificateurSequenceHoraire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// One row per sequence of the day, else the default sequences are made again.
class TVerificateurCoherenceSequenceParJour : public TVerificationTable {
    TAV_CLASSE(TVerificateurCoherenceSequenceParJour, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER
};

TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationNiveauPalier)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationNiveauPeriodeNotation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationPalierPilierDeCompetence)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationParcoursPeriodeNotation)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationPeriodeNotationClasse)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationPeriodeNotationEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationPeriodeNotationService)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfAHE)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurDiscipline)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurEtablissementVS)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurGEPDisciplineGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfesseurIndemnite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfNiveau)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfPoleDisciplinaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProfsIncompatibles)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationProgressionProfesseur)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationRemplacantMatiere)
TAV_VERIFICATEUR_REFERENCES(TVerificateurServiceGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurSessionConseil)
TAV_VERIFICATEUR_REFERENCES(TVerificateurSousMatiere)
