#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/suivi/ProjetIndividuel.h"

#include <QString>

#include <cstdint>

// "PROJETINDIVIDUEL": the kinds of individual support project, every field copied.
struct TypeNetProjetIndividuel {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationProjetIndividuel OrigineCreation;
    QString Code;
    bool PublicationBulletin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProjetIndividuel, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code),
                             TAV_CHAMP(PublicationBulletin))

// From 27 to 2017: not yet printed on report cards.
struct TypeNetProjetIndividuelAvant2017 {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationProjetIndividuel OrigineCreation;
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProjetIndividuelAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code))

// In 26: no code, which the origin gives.
struct TypeNetProjetIndividuelAvant27 {
    uint32_t Ident;
    QString Libelle;
    TypeOrigineCreationProjetIndividuel OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProjetIndividuelAvant27, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

// Below 26 three origins only: PAI, PPS and the user's (the same ordinals).
struct TypeNetProjetIndividuelAvant26 {
    uint32_t Ident;
    QString Libelle;
    uint8_t OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProjetIndividuelAvant26, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

struct TCopieProjetIndividuel {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Libelle = ADe.Libelle;
        AVers.OrigineCreation = ADe.OrigineCreation;
        AVers.Code = ADe.Code;
        AVers.PublicationBulletin = ADe.PublicationBulletin;
    }
};

class TNetProjetIndividuel
    : public TNetCopieVuz<TypeProjetIndividuel, TypeNetProjetIndividuel, TCopieProjetIndividuel> {
    TAV_CLASSE(TNetProjetIndividuel, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The older layouts keep the table's default printing on report cards.
class TNetProjetIndividuelAvant2017
    : public TNetViVurTypeAncien<TypeProjetIndividuel, TypeNetProjetIndividuelAvant2017> {
    TAV_CLASSE(TNetProjetIndividuelAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProjetIndividuelAvant2017 &ANet,
                            TypeProjetIndividuel &AArticle, uint8_t AFlag) override;
};

class TNetProjetIndividuelAvant27
    : public TNetViVurTypeAncien<TypeProjetIndividuel, TypeNetProjetIndividuelAvant27> {
    TAV_CLASSE(TNetProjetIndividuelAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProjetIndividuelAvant27 &ANet,
                            TypeProjetIndividuel &AArticle, uint8_t AFlag) override;
};

// Below 26 a label "PAP", "PAS" or "PPRE" (exactly) gives its origin.
class TNetProjetIndividuelAvant26
    : public TNetViVurTypeAncien<TypeProjetIndividuel, TypeNetProjetIndividuelAvant26> {
    TAV_CLASSE(TNetProjetIndividuelAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProjetIndividuelAvant26 &ANet,
                            TypeProjetIndividuel &AArticle, uint8_t AFlag) override;
};

// The national kinds of project (and in Italy the three of its own), each found by its origin
// and made when missing; every one found or made is protected.
class TGestionnaireArticlesInitiauxProjetIndividuel : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxProjetIndividuel, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 25.
struct TInstanciateurProjetIndividuel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
