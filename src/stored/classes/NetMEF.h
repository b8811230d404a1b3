#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/MEF.h"

#include <QString>

#include <cstdint>

// "MEF": the level, the national level and the diploma optional; the extraction flag is not
// stored.
struct TypeNetMEF {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t IdentNiveau;
    uint32_t IdentMEFGEP;
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
    uint32_t IdentDiplome;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMEF, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS), TAV_CHAMP(Formation),
                             TAV_CHAMP(Specialite), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(EffectifParClasse), TAV_CHAMP(EffectifMEF),
                             TAV_CHAMP(CreationManuelle), TAV_CHAMP(IdentDiplome))

// Below 27.0.2: no diploma (a level read has none).
struct TypeNetMefAvant27_2 {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t IdentNiveau;
    uint32_t IdentMEFGEP;
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMefAvant27_2, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(Formation), TAV_CHAMP(Specialite), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(EffectifParClasse), TAV_CHAMP(EffectifMEF),
                             TAV_CHAMP(CreationManuelle))

class TNetMEF : public TNetViVurType<TypeMEF, TypeNetMEF> {
    TAV_CLASSE(TNetMEF, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEF &ANet, TypeMEF &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMEF &AArticle, TypeNetMEF &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMefAvant27_2 : public TNetViVurTypeAncien<TypeMEF, TypeNetMefAvant27_2> {
    TAV_CLASSE(TNetMefAvant27_2, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMefAvant27_2 &ANet,
                            TypeMEF &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
