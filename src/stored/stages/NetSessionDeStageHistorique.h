/*
 * Declares the record for an internship period of a past year, the class converting it both ways
 * and the factory creating its table. Such a period keeps only its label, its kind and its year,
 * with no questionnaire or publication dates.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/stages/SessionDeStageHistorique.h"

#include <QString>

#include <cstdint>

// "SESSIONDESTAGEHISTORIQUE": an internship period of a past year; its kind required.
struct TypeNetSessionDeStageHistorique {
    uint32_t Ident;
    QString Libelle;
    // Refers to the kind by its identifier on file, which the conversions translate to and from
    // the number used in memory.
    uint32_t IdentTypeDeStage;
    // A plain number and not a reference, so it is copied without translation.
    int32_t Annee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSessionDeStageHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentTypeDeStage), TAV_CHAMP(Annee))

class TNetSessionDeStageHistorique
    : public TNetViVurType<TypeSessionDeStageHistorique, TypeNetSessionDeStageHistorique> {
    TAV_CLASSE(TNetSessionDeStageHistorique, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSessionDeStageHistorique &ANet,
                            TypeSessionDeStageHistorique &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSessionDeStageHistorique &AArticle,
                          TypeNetSessionDeStageHistorique &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 22.
struct TInstanciateurSessionDeStageHistorique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
