#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/viescolaire/NaturePunition.h"

#include <QString>

#include <cstdint>

// "NATUREPUNITION": the letter and SMS templates optional.
struct TypeNetNaturePunition {
    uint32_t Ident;
    TypeOrigineCreationNaturePunition OrigineCreation;
    QString Libelle;
    TypeGenrePunition GenrePunition;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool Programmable;
    bool AvecARParent;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNaturePunition, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenrePunition),
                             TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSType),
                             TAV_CHAMP(Programmable), TAV_CHAMP(AvecARParent))

// Below 26: no acknowledgement asked of the family.
struct TypeNetNaturePunitionAvant26_0_0 {
    uint32_t Ident;
    TypeOrigineCreationNaturePunition OrigineCreation;
    QString Libelle;
    TypeGenrePunition GenrePunition;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool Programmable;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNaturePunitionAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(GenrePunition), TAV_CHAMP(IdentLettreType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(Programmable))

class TNetNaturePunition : public TNetViVurType<TypeNaturePunition, TypeNetNaturePunition> {
    TAV_CLASSE(TNetNaturePunition, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNaturePunition &ANet,
                            TypeNaturePunition &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNaturePunition &AArticle,
                          TypeNetNaturePunition &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The acknowledgement keeps the new row's value.
class TNetNaturePunitionAvant26_0_0
    : public TNetViVurTypeAncien<TypeNaturePunition, TypeNetNaturePunitionAvant26_0_0> {
    TAV_CLASSE(TNetNaturePunitionAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNaturePunitionAvant26_0_0 &ANet,
                            TypeNaturePunition &AArticle, uint8_t AFlag) override;
};

// The four predefined punishments (exclusion from a course, detention, community work, extra
// homework): by origin, else a nature of the label takes the origin, else made.
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNaturePunition, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurNaturePunition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
