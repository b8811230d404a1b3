#pragma once

#include "stored/socle/NetViVur.h"

#include "school/notation/Mention.h"

#include <QString>

#include <cstdint>

// "MENTION": the mentions a class council can award, every field copied.
struct TypeNetMention {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationMention OrigineCreation;
    bool Imprimee;
    int32_t Ordre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMention, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Imprimee), TAV_CHAMP(Ordre))

// From 26 to below 27: no order (the row keeps the one it was given).
struct TypeNetMentionAvant27_0_0 {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationMention OrigineCreation;
    bool Imprimee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMentionAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Imprimee))

// Below 26: neither printing nor order.
struct TypeNetMentionAvant26_0_0 {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationMention OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMentionAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

class TNetMention : public TNetViVurType<TypeMention, TypeNetMention> {
    TAV_CLASSE(TNetMention, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMention &ANet,
                            TypeMention &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMention &AArticle,
                          TypeNetMention &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMentionAvant27_0_0 : public TNetViVurTypeAncien<TypeMention, TypeNetMentionAvant27_0_0> {
    TAV_CLASSE(TNetMentionAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMentionAvant27_0_0 &ANet,
                            TypeMention &AArticle, uint8_t AFlag) override;
};

class TNetMentionAvant26_0_0 : public TNetViVurTypeAncien<TypeMention, TypeNetMentionAvant26_0_0> {
    TAV_CLASSE(TNetMentionAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMentionAvant26_0_0 &ANet,
                            TypeMention &AArticle, uint8_t AFlag) override;
};

// The four predefined mentions, in a table that was empty before the initial-rows step (a
// base that already held a mention gets none): each found by origin, else a mention of its
// label given the origin, else created.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMention, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// The label of a predefined mention, the conduct warning included.
QString LibelleMentionInitiale(TypeOrigineCreationMention AOrigine);

// Stored from 20 in a Dizudo or Tav base, from 10 in a Dorvane one, always in the others.
struct TInstanciateurMention {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
