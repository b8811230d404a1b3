#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/EvaluationLivretScolaire.h"

#include <cstdint>

// "EVALUATIONLIVRETSCOLAIRE": a pupil's assessment of a report-book item, both required.
struct TypeNetEvaluationLivretScolaire {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentItemLivretScolaire;
    int32_t Evaluation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEvaluationLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentItemLivretScolaire),
                             TAV_CHAMP(Evaluation))

class TNetEvaluationLivretScolaire
    : public TNetViVurType<TypeEvaluationLivretScolaire, TypeNetEvaluationLivretScolaire> {
    TAV_CLASSE(TNetEvaluationLivretScolaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluationLivretScolaire &ANet,
                            TypeEvaluationLivretScolaire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEvaluationLivretScolaire &AArticle,
                          TypeNetEvaluationLivretScolaire &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 23 whatever the product.
struct TInstanciateurEvaluationLivretScolaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
