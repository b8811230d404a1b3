#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/MatiereGEP.h"

#include <QString>

#include <cstdint>

// "MATIEREGEP": the base establishment required.
struct TypeNetMatiereGEP {
    uint32_t Ident;
    QString CodeSTS;
    QString CodeGestion;
    QString Libelle;
    QString LibelleLong;
    bool Traite;
    bool MatiereETP;
    QString CodeMatiereNationale;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMatiereGEP, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(CodeGestion), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(Traite), TAV_CHAMP(MatiereETP),
                             TAV_CHAMP(CodeMatiereNationale), TAV_CHAMP(IdentEtablissement))

// Below 27: no ETP flag, no national code (a subject read keeps a new row's).
struct TypeNetMatiereGEPAvant2700 {
    uint32_t Ident;
    QString CodeSTS;
    QString CodeGestion;
    QString Libelle;
    QString LibelleLong;
    bool Traite;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMatiereGEPAvant2700, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(CodeGestion), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(Traite), TAV_CHAMP(IdentEtablissement))

class TNetMatiereGEP : public TNetViVurType<TypeMatiereGEP, TypeNetMatiereGEP> {
    TAV_CLASSE(TNetMatiereGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiereGEP &ANet,
                            TypeMatiereGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMatiereGEP &AArticle,
                          TypeNetMatiereGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMatiereGEPAvant2700
    : public TNetViVurTypeAncien<TypeMatiereGEP, TypeNetMatiereGEPAvant2700> {
    TAV_CLASSE(TNetMatiereGEPAvant2700, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMatiereGEPAvant2700 &ANet,
                            TypeMatiereGEP &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane base, always in the others.
struct TInstanciateurMatiereGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
