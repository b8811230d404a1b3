#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/cours/MetaMatiere.h"

#include <QString>

#include <cstdint>

// "METAMATIERE": the pillar optional; the rank and the display flag are not stored and keep
// what the row had.
struct TypeNetMetaMatiere {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    QString Libelle;
    QString LibelleLong;
    TColor CouleurMeta;
    uint32_t IdentPilierDeCompetence;
    QString CodeBCN;
    bool EstLVE;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMetaMatiere, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong), TAV_CHAMP(CouleurMeta),
                             TAV_CHAMP(IdentPilierDeCompetence), TAV_CHAMP(CodeBCN),
                             TAV_CHAMP(EstLVE))

class TNetMetaMatiere : public TNetViVurType<TypeMetaMatiere, TypeNetMetaMatiere> {
    TAV_CLASSE(TNetMetaMatiere, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMetaMatiere &ANet,
                            TypeMetaMatiere &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMetaMatiere &AArticle,
                          TypeNetMetaMatiere &ANet, uint8_t AOption, uint32_t AVersion) override;
};

// Below 2017 no language flag: a family is a language one when its label is "LV1" to "LV4"
// exactly.
struct TypeNetMetaMatiereAvant2017 {
    uint32_t Ident;
    TypeOrigineCreationMetaMatiere OrigineCreation;
    QString Libelle;
    QString LibelleLong;
    TColor CouleurMeta;
    uint32_t IdentPilierDeCompetence;
    QString CodeBCN;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMetaMatiereAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(CouleurMeta), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(CodeBCN))

class TNetMetaMatiereAvant2017
    : public TNetViVurTypeAncien<TypeMetaMatiere, TypeNetMetaMatiereAvant2017> {
    TAV_CLASSE(TNetMetaMatiereAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMetaMatiereAvant2017 &ANet,
                            TypeMetaMatiere &AArticle, uint8_t AOption) override;
};

// "Non désignée" in every base; in a French one, the thirty national families and the modern
// languages one, each with the pillar of its domain. By origin, else by label (then given the
// origin), else made.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a common base, from 16 in a timetable base, always in the others; not
// encrypted.
struct TInstanciateurMetaMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
