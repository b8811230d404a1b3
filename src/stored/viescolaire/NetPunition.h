#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/Punition.h"

#include <QString>

#include <cstdint>

// "PUNITION": a pupil's punishment, the pupil and the nature required, whoever asked for it,
// the accompanying pupil, the letter and text-message templates and the subject optional.
struct TypeNetPunition {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    double DateDemande;
    uint32_t PlaceDemandee;
    bool HorsCours;
    uint32_t IdentPersonnelDemandeur;
    uint32_t IdentProfesseurDemandeur;
    uint32_t IdentEleveAccompagnateur;
    QString Circonstance;
    QString CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    bool PublicationWeb;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
    double DTVisuWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetPunition, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentNaturePunition),
    TAV_CHAMP_DATE(DateDemande), TAV_CHAMP(PlaceDemandee), TAV_CHAMP(HorsCours),
    TAV_CHAMP(IdentPersonnelDemandeur), TAV_CHAMP(IdentProfesseurDemandeur),
    TAV_CHAMP(IdentEleveAccompagnateur), TAV_CHAMP(Circonstance), TAV_CHAMP(CommentaireDemande),
    TAV_CHAMP(IdentLettreType), TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee),
    TAV_CHAMP(SMSEnvoye), TAV_CHAMP(MessageEnvoye), TAV_CHAMP(PublicationWeb),
    TAV_CHAMP(IdentMatiere), TAV_CHAMP(DureePunition), TAV_CHAMP(RetenueMultiple),
    TAV_CHAMP_DATE(DTVisuWeb))

// Before 27: no accompanying pupil.
struct TypeNetPunitionAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    double DateDemande;
    uint32_t PlaceDemandee;
    bool HorsCours;
    uint32_t IdentPersonnelDemandeur;
    uint32_t IdentProfesseurDemandeur;
    QString Circonstance;
    QString CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool MessageEnvoye;
    bool PublicationWeb;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
    double DTVisuWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetPunitionAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
    TAV_CHAMP(IdentNaturePunition), TAV_CHAMP_DATE(DateDemande), TAV_CHAMP(PlaceDemandee),
    TAV_CHAMP(HorsCours), TAV_CHAMP(IdentPersonnelDemandeur), TAV_CHAMP(IdentProfesseurDemandeur),
    TAV_CHAMP(Circonstance), TAV_CHAMP(CommentaireDemande), TAV_CHAMP(IdentLettreType),
    TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee), TAV_CHAMP(SMSEnvoye),
    TAV_CHAMP(MessageEnvoye), TAV_CHAMP(PublicationWeb), TAV_CHAMP(IdentMatiere),
    TAV_CHAMP(DureePunition), TAV_CHAMP(RetenueMultiple), TAV_CHAMP_DATE(DTVisuWeb))

// Before 26: nor message sent, nor date seen on the web.
struct TypeNetPunitionAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNaturePunition;
    double DateDemande;
    uint32_t PlaceDemandee;
    bool HorsCours;
    uint32_t IdentPersonnelDemandeur;
    uint32_t IdentProfesseurDemandeur;
    QString Circonstance;
    QString CommentaireDemande;
    uint32_t IdentLettreType;
    uint32_t IdentSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    bool PublicationWeb;
    uint32_t IdentMatiere;
    uint32_t DureePunition;
    bool RetenueMultiple;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPunitionAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentNaturePunition), TAV_CHAMP_DATE(DateDemande),
                             TAV_CHAMP(PlaceDemandee), TAV_CHAMP(HorsCours),
                             TAV_CHAMP(IdentPersonnelDemandeur),
                             TAV_CHAMP(IdentProfesseurDemandeur), TAV_CHAMP(Circonstance),
                             TAV_CHAMP(CommentaireDemande), TAV_CHAMP(IdentLettreType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(LettreEnvoyee),
                             TAV_CHAMP(SMSEnvoye), TAV_CHAMP(PublicationWeb),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(DureePunition),
                             TAV_CHAMP(RetenueMultiple))

struct TDescriptionNetPunition {
    static const TReferenceVuz<TypePunition, TypeNetPunition> References[8];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateDemande = ADe.DateDemande;
        AVers.PlaceDemandee = ADe.PlaceDemandee;
        AVers.HorsCours = ADe.HorsCours;
        AVers.Circonstance = ADe.Circonstance;
        AVers.CommentaireDemande = ADe.CommentaireDemande;
        AVers.LettreEnvoyee = ADe.LettreEnvoyee;
        AVers.SMSEnvoye = ADe.SMSEnvoye;
        AVers.MessageEnvoye = ADe.MessageEnvoye;
        AVers.PublicationWeb = ADe.PublicationWeb;
        AVers.DureePunition = ADe.DureePunition;
        AVers.RetenueMultiple = ADe.RetenueMultiple;
        AVers.DTVisuWeb = ADe.DTVisuWeb;
    }
};

class TNetPunition
    : public TNetRelationVuz<TypePunition, TypeNetPunition, TDescriptionNetPunition> {
    TAV_CLASSE(TNetPunition, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The older layouts only read: the accompanying pupil is none; below 26 no message was sent
// and the date seen on the web is a new punishment's.
class TNetPunitionAvant27_0_0
    : public TNetViVurTypeAncien<TypePunition, TypeNetPunitionAvant27_0_0> {
    TAV_CLASSE(TNetPunitionAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPunitionAvant27_0_0 &ANet,
                            TypePunition &AArticle, uint8_t AFlag) override;
};

class TNetPunitionAvant26_0_0
    : public TNetViVurTypeAncien<TypePunition, TypeNetPunitionAvant26_0_0> {
    TAV_CLASSE(TNetPunitionAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPunitionAvant26_0_0 &ANet,
                            TypePunition &AArticle, uint8_t AFlag) override;
};

// Stored from 22 in a Dizudo or timetable base, always in the others.
struct TInstanciateurPunition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
