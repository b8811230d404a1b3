#pragma once

#include "stored/socle/NetViVur.h"

#include "school/suivi/InfosBrevetEleve.h"

#include <QString>

#include <cstdint>

// "INFOSBREVETELEVE": a pupil's lower-secondary diploma data, the pupil and the stage required,
// the head of school's opinion and the out-of-core pillar relation optional.
struct TypeNetInfosBrevetEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPalier;
    uint32_t IdentAvisChefDEtablissement;
    TDateTime DateAttestationSocle;
    uint32_t IdentRelationElevePilierHorsSocle;
    QString Appreciation;
    TypeEnseignementComplement EnseignementComplement;
    TypeNote NombreDePointsComplementaires;
    TypeNotesEpreuveBrevet TableauDeNotes;
    Type3Etats Recu;
    TypeMentionBrevet Mention;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfosBrevetEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(IdentAvisChefDEtablissement),
                             TAV_CHAMP_DATE(DateAttestationSocle),
                             TAV_CHAMP(IdentRelationElevePilierHorsSocle), TAV_CHAMP(Appreciation),
                             TAV_CHAMP(EnseignementComplement),
                             TAV_CHAMP(NombreDePointsComplementaires), TAV_CHAMP(TableauDeNotes),
                             TAV_CHAMP(Recu), TAV_CHAMP(Mention))

// From 27 to 2017: the core's pillar, regional-language level and acquisition, nothing reads
// any more; the exam marks are not taken over.
struct TypeNetInfosBrevetEleveAvant2017 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPalier;
    uint32_t IdentRelationElevePilierSocle;
    uint32_t EvaluationA2LangueRegionale;
    uint32_t IdentAvisChefDEtablissement;
    uint32_t IdentNiveauDAcquisitionSocle;
    TDateTime DateAttestationSocle;
    uint32_t IdentRelationElevePilierHorsSocle;
    QString Appreciation;
    TypeEnseignementComplement EnseignementComplement;
    TypeNote NombreDePointsComplementaires;
    TypeNotesEpreuveBrevet TableauDeNotes;
    Type3Etats Recu;
    TypeMentionBrevet Mention;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetInfosBrevetEleveAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
    TAV_CHAMP(IdentPalier), TAV_CHAMP(IdentRelationElevePilierSocle),
    TAV_CHAMP(EvaluationA2LangueRegionale), TAV_CHAMP(IdentAvisChefDEtablissement),
    TAV_CHAMP(IdentNiveauDAcquisitionSocle), TAV_CHAMP_DATE(DateAttestationSocle),
    TAV_CHAMP(IdentRelationElevePilierHorsSocle), TAV_CHAMP(Appreciation),
    TAV_CHAMP(EnseignementComplement), TAV_CHAMP(NombreDePointsComplementaires),
    TAV_CHAMP(TableauDeNotes), TAV_CHAMP(Recu), TAV_CHAMP(Mention))

// Below 27: the general pillar relation stands for the out-of-core one.
struct TypeNetInfosBrevetEleveAvant27 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentPalier;
    uint32_t IdentRelationElevePilier;
    uint32_t EvaluationA2LangueRegionale;
    uint32_t IdentAvisChefDEtablissement;
    uint32_t IdentNiveauDAcquisitionSocle;
    TDateTime DateAttestationSocle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfosBrevetEleveAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentPalier),
                             TAV_CHAMP(IdentRelationElevePilier),
                             TAV_CHAMP(EvaluationA2LangueRegionale),
                             TAV_CHAMP(IdentAvisChefDEtablissement),
                             TAV_CHAMP(IdentNiveauDAcquisitionSocle),
                             TAV_CHAMP_DATE(DateAttestationSocle))

class TNetInfosBrevetEleve : public TNetViVurType<TypeInfosBrevetEleve, TypeNetInfosBrevetEleve> {
    TAV_CLASSE(TNetInfosBrevetEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfosBrevetEleve &ANet,
                            TypeInfosBrevetEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInfosBrevetEleve &AArticle,
                          TypeNetInfosBrevetEleve &ANet, uint8_t AFlag, uint32_t AVersion) override;
};

class TNetInfosBrevetEleveAvant2017
    : public TNetViVurTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveAvant2017> {
    TAV_CLASSE(TNetInfosBrevetEleveAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfosBrevetEleveAvant2017 &ANet,
                            TypeInfosBrevetEleve &AArticle, uint8_t AFlag) override;
};

// The other fields keep a new row's values; the appreciation is empty.
class TNetInfosBrevetEleveAvant27
    : public TNetViVurTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveAvant27> {
    TAV_CLASSE(TNetInfosBrevetEleveAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfosBrevetEleveAvant27 &ANet,
                            TypeInfosBrevetEleve &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo or timetable base, 9.0.1 in a Dorvane one, always in the others.
struct TInstanciateurInfosBrevetEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
