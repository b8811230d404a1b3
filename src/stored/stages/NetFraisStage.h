#pragma once

#include "stored/socle/NetViVur.h"

#include "school/stages/FraisStage.h"

#include <cstdint>

// "FRAISSTAGE": the internship and the nature of the fee required, the currency optional.
struct TypeNetFraisStage {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentNatureFrais;
    double Montant;
    uint32_t IdentDevise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFraisStage, TAV_CHAMP(Ident), TAV_CHAMP(IdentStage),
                             TAV_CHAMP(IdentNatureFrais), TAV_CHAMP(Montant),
                             TAV_CHAMP(IdentDevise))

// Below 27: no currency; a fee read keeps the table's default one.
struct TypeNetFraisStageAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentNatureFrais;
    double Montant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFraisStageAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentStage),
                             TAV_CHAMP(IdentNatureFrais), TAV_CHAMP(Montant))

class TNetFraisStage : public TNetViVurType<TypeFraisStage, TypeNetFraisStage> {
    TAV_CLASSE(TNetFraisStage, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFraisStage &ANet,
                            TypeFraisStage &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFraisStage &AArticle,
                          TypeNetFraisStage &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetFraisStageAvant27_0_0
    : public TNetViVurTypeAncien<TypeFraisStage, TypeNetFraisStageAvant27_0_0> {
    TAV_CLASSE(TNetFraisStageAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFraisStageAvant27_0_0 &ANet,
                            TypeFraisStage &AArticle, uint8_t AFlag) override;
};

// Stored from 26 whatever the product.
struct TInstanciateurFraisStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
