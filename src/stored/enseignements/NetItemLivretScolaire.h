#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/ItemLivretScolaire.h"

#include <QString>

#include <cstdint>

// "ITEMLIVRETSCOLAIRE": the report-booklet teaching required.
struct TypeNetItemLivretScolaire {
    uint32_t Ident;
    uint32_t IdentEnseignementLivretScolaire;
    int32_t RangAffichage;
    QString Libelle;
    QString CodeCompetence;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetItemLivretScolaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEnseignementLivretScolaire), TAV_CHAMP(RangAffichage),
                             TAV_CHAMP(Libelle), TAV_CHAMP(CodeCompetence))

class TNetItemLivretScolaire
    : public TNetViVurType<TypeItemLivretScolaire, TypeNetItemLivretScolaire> {
    TAV_CLASSE(TNetItemLivretScolaire, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetItemLivretScolaire &ANet,
                            TypeItemLivretScolaire &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeItemLivretScolaire &AArticle,
                          TypeNetItemLivretScolaire &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 23 whatever the product.
struct TInstanciateurItemLivretScolaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
