#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/CoefficientGeneral.h"

#include <cstdint>

// "COEFFICIENTGENERAL": the subject and the marking period required; the simulation, the
// coefficient set and the class optional.
struct TypeNetCoefficientGeneral {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentSimulation;
    uint32_t IdentJeuCoefficient;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    double Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoefficientGeneral, TAV_CHAMP(Ident), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentJeuCoefficient),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentPeriode),
                             TAV_CHAMP(Coefficient))

// Below 26: the coefficient packed in two bytes.
struct TypeNetCoefficientGeneralAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentSimulation;
    uint32_t IdentJeuCoefficient;
    uint32_t IdentClasse;
    uint32_t IdentPeriode;
    uint16_t Coefficient;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoefficientGeneralAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentSimulation),
                             TAV_CHAMP(IdentJeuCoefficient), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentPeriode), TAV_CHAMP(Coefficient))

class TNetCoefficientGeneral
    : public TNetViVurType<TypeCoefficientGeneral, TypeNetCoefficientGeneral> {
    TAV_CLASSE(TNetCoefficientGeneral, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoefficientGeneral &ANet,
                            TypeCoefficientGeneral &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCoefficientGeneral &AArticle,
                          TypeNetCoefficientGeneral &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetCoefficientGeneralAvant26_0_0
    : public TNetViVurTypeAncien<TypeCoefficientGeneral, TypeNetCoefficientGeneralAvant26_0_0> {
    TAV_CLASSE(TNetCoefficientGeneralAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetCoefficientGeneralAvant26_0_0 &ANet,
                            TypeCoefficientGeneral &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Tav bases, always in the others.
struct TInstanciateurCoefficientGeneral {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
