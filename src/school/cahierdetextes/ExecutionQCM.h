#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/ModeQuestionnaire.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/notation/Devoir.h"
#include "school/viescolaire/QCM.h"

#include <cstdint>

// A run of a questionnaire given to pupils, carried by a homework-book element and/or
// marking an assessment (at most one run per assessment).
struct TypeExecutionQCM {
    uint32_t Ident;
    uint32_t NumeroQCM; // required
    TDateTime DateDebutPublication;
    TDateTime DateFinPublication;
    TypeModeQuestionnaire ModeQuestionnaire;
    uint32_t NumeroDevoir;             // the assessment it marks; 0 = none
    uint32_t NumeroRelationCDTElement; // the homework-book element carrying it; 0 = none
    TypeParametresQCM Parametres;
    TypeModeCorrectionQCM ModeCorrection;
    double DureeMaxQCM; // days
    int32_t NombreQuestionsSoumises;
    bool PublierCorrige;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeExecutionQCM, TAV_CHAMP(Ident), TAV_CHAMP(NumeroQCM),
                             TAV_CHAMP_DATE(DateDebutPublication),
                             TAV_CHAMP_DATE(DateFinPublication), TAV_CHAMP(ModeQuestionnaire),
                             TAV_CHAMP(NumeroDevoir), TAV_CHAMP(NumeroRelationCDTElement),
                             TAV_CHAMP(Parametres), TAV_CHAMP(ModeCorrection),
                             TAV_CHAMP(DureeMaxQCM), TAV_CHAMP(NombreQuestionsSoumises),
                             TAV_CHAMP(PublierCorrige))

class TXiExecutionQCM_Base : public TXiClientServeur<TypeExecutionQCM> {
    TAV_CLASSE_XI(TXiExecutionQCM_Base, TXiClientServeur_)
public:
    TXiExecutionQCM_Base(TXrEverer &ADevoirs, TXiQCM &AQCM,
                         TXiRelationCahierDeTexteElement &ARelationsCDTElement);
    void DeclarerReferencements() override;

    virtual TypeModeIndexation EstIndexeeParDevoir(const TypeExecutionQCM &ARecord) const = 0;

protected:
    TXrEverer &FDevoirs;
    TXiQCM &FQCM;
    TXiRelationCahierDeTexteElement &FRelationsCDTElement;
    using TIndex = TIndexComparaison<TypeExecutionQCM>;
    TIndex *FIndexRelationCDTElement;
    TIndex *FIndexDevoir; // the runs with an assessment alone, unique
    TIndex *FIndexDateDebut;
    TIndex *FIndexQCM;
};

class TXiExecutionQCM : public TXiExecutionQCM_Base {
    TAV_CLASSE_XI(TXiExecutionQCM, TXiExecutionQCM_Base)
public:
    using TXiExecutionQCM_Base::TXiExecutionQCM_Base;

    // Unique for a run with an assessment; a run without one is left out.
    TypeModeIndexation EstIndexeeParDevoir(const TypeExecutionQCM &ARecord) const override;
    void ValeursParDefautDe(TypeExecutionQCM &ARecord) const override;

    TCardinalDynArray NumerosDuDevoir(uint32_t ADevoir) const;
    TCardinalDynArray NumerosDuQCM(uint32_t AQCM) const;
    TCardinalDynArray NumerosDeRelationCDTElement(uint32_t ARelation) const;
    // The first run of the first element row (by number) carrying the work that carries a
    // run, with that row in ARelation; 0 and 0 when none.
    uint32_t ExecutionDuTravail(uint32_t ATravail, uint32_t &ARelation) const;
    TypeEnsembleCardinal ExecutionsDuContenu(uint32_t AContenu) const;
    TypeEnsembleCardinal ExecutionsDuCahierDeTexte(uint32_t AEntree) const;
    // The content of the run's element; 0 when the element is a work, or there is none.
    uint32_t ContenuDeExecution(uint32_t AExecution) const;
    static bool AvecDevoir(const TypeExecutionQCM &ARecord) { return ARecord.NumeroDevoir > 0; }
    bool EstAvecDevoir(uint32_t AExecution) const;
    bool SurContenuSansDevoir(const TypeExecutionQCM &ARecord) const;
    bool EstSurContenuSansDevoir(uint32_t AExecution) const;
    bool SurTravailSansDevoir(const TypeExecutionQCM &ARecord) const;
    // The contents of the entry whose runs of AQCM have no assessment; whether there is one.
    bool ContenusAvecExecutionDuQCM(uint32_t AEntree, uint32_t AQCM,
                                    TypeEnsembleCardinal &AContenus) const;

private:
    bool SurElementSansDevoir(const TypeExecutionQCM &ARecord, TypeGenreElementCDT AGenre) const;
};
