#pragma once

#include "stored/socle/NetViVur.h"

#include "school/eleves/MEFGEP.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "MEFGEP": the statistical grouping optional.
struct TypeNetMEFGEP {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t Effectif;
    QString MEFStat11;
    uint32_t IdentMEFStat4;
    QString StatutMEF;
    QString CodeSTSMEFRattachement;
    int32_t NbOptObligatoires;
    int32_t NbOptMinimums;
    bool RenforcementLangues;
    bool InscriptionEtablissement;
    bool MEFOrigine;
    bool MEFSelectionne;
    bool MEFSelOrig;
    TDateTime DateOuverture;
    TDateTime DateFermeture;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMEFGEP, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(Formation), TAV_CHAMP(Specialite), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(Effectif), TAV_CHAMP(MEFStat11),
                             TAV_CHAMP(IdentMEFStat4), TAV_CHAMP(StatutMEF),
                             TAV_CHAMP(CodeSTSMEFRattachement), TAV_CHAMP(NbOptObligatoires),
                             TAV_CHAMP(NbOptMinimums), TAV_CHAMP(RenforcementLangues),
                             TAV_CHAMP(InscriptionEtablissement), TAV_CHAMP(MEFOrigine),
                             TAV_CHAMP(MEFSelectionne), TAV_CHAMP(MEFSelOrig),
                             TAV_CHAMP_DATE(DateOuverture), TAV_CHAMP_DATE(DateFermeture))

// From 26 to below 27: no status, attachment, options nor dates.
struct TypeNetMEFGEPAvant2700 {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t Effectif;
    QString MEFStat11;
    uint32_t IdentMEFStat4;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMEFGEPAvant2700, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(Formation), TAV_CHAMP(Specialite), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(Effectif), TAV_CHAMP(MEFStat11),
                             TAV_CHAMP(IdentMEFStat4))

// Below 26: no eleven-character statistical code either.
struct TypeNetMEFGEPAvant2600 {
    uint32_t Ident;
    QString CodeSTS;
    QString Formation;
    QString Specialite;
    QString Libelle;
    QString LibelleLong;
    uint32_t Effectif;
    uint32_t IdentMEFStat4;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMEFGEPAvant2600, TAV_CHAMP(Ident), TAV_CHAMP(CodeSTS),
                             TAV_CHAMP(Formation), TAV_CHAMP(Specialite), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleLong), TAV_CHAMP(Effectif), TAV_CHAMP(IdentMEFStat4))

class TNetMEFGEP : public TNetViVurType<TypeMEFGEP, TypeNetMEFGEP> {
    TAV_CLASSE(TNetMEFGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEFGEP &ANet,
                            TypeMEFGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMEFGEP &AArticle, TypeNetMEFGEP &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// The fields the older layouts lack keep the values of the record handed in.
class TNetMEFGEPAvant2700 : public TNetViVurTypeAncien<TypeMEFGEP, TypeNetMEFGEPAvant2700> {
    TAV_CLASSE(TNetMEFGEPAvant2700, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEFGEPAvant2700 &ANet,
                            TypeMEFGEP &AArticle, uint8_t AFlag) override;
};

class TNetMEFGEPAvant2600 : public TNetViVurTypeAncien<TypeMEFGEP, TypeNetMEFGEPAvant2600> {
    TAV_CLASSE(TNetMEFGEPAvant2600, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEFGEPAvant2600 &ANet,
                            TypeMEFGEP &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, from 12 in a Dorvane one, always in the others.
struct TInstanciateurMEFGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
