#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/PilierDeCompetence.h"

#include <QString>

#include <cstdint>

// "PILIERDECOMPETENCE": the pillars (domains) of the competence framework, every field copied.
struct TypeNetPilierDeCompetence {
    uint32_t Ident;
    TypeOrigineCreationPilier OrigineCreation;
    QString Code;
    QString Libelle;
    int32_t Ordre;
    TypeGenrePilierDeCompetence Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Ordre), TAV_CHAMP(Genre))

class TNetPilierDeCompetence
    : public TNetViVurType<TypePilierDeCompetence, TypeNetPilierDeCompetence> {
    TAV_CLASSE(TNetPilierDeCompetence, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPilierDeCompetence &ANet,
                            TypePilierDeCompetence &AArticle, uint8_t AOption) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePilierDeCompetence &AArticle,
                          TypeNetPilierDeCompetence &ANet, uint8_t AOption,
                          uint32_t AVersion) override;
};

// The genre of a pillar of an older layout, from its (current) origin and code: modern
// languages for their origin, or for the old framework's "LVE-A2"; never the digital one.
TypeGenrePilierDeCompetence GenreDePilierAncien(TypeOrigineCreationPilier AOrigine,
                                                const QString &ACode);

// The layout read from 27 below 2017: the short label and the XML flag are no longer kept.
struct TypeNetPilierDeCompetenceAvant2017 {
    uint32_t Ident;
    TypeOrigineCreationPilier OrigineCreation;
    QString Code;
    QString Libelle;
    QString LibelleCourt;
    int32_t Ordre;
    bool DepuisXML;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPilierDeCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(Ordre), TAV_CHAMP(DepuisXML))

class TNetPilierDeCompetenceAvant2017
    : public TNetViVurTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceAvant2017> {
    TAV_CLASSE(TNetPilierDeCompetenceAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPilierDeCompetenceAvant2017 &ANet,
                            TypePilierDeCompetence &AArticle, uint8_t AOption) override;
};

// The origins of the framework before 27, in their stored order.
enum class TypeOrigineCreationPilierAvant27 : uint8_t {
    OCPIL_Utilisateur,
    OCPIL_LVE_A2,
    OCPIL_LANGFRANC,
    OCPIL_MATH,
    OCPIL_INFCOM,
    OCPIL_HUMAN,
    OCPIL_CIVIQ,
    OCPIL_AUTOINI,
    OCPIL_CSCT
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationPilierAvant27, u"OCPIL_Utilisateur", u"OCPIL_LVE_A2",
                          u"OCPIL_LANGFRANC", u"OCPIL_MATH", u"OCPIL_INFCOM", u"OCPIL_HUMAN",
                          u"OCPIL_CIVIQ", u"OCPIL_AUTOINI", u"OCPIL_CSCT")

// The current origin of an origin before 27: the user's and the information-literacy pillar
// keep theirs, every other pillar of the old framework is "old".
TypeOrigineCreationPilier OrigineDePilierAvant27(TypeOrigineCreationPilierAvant27 AOrigine);

// The layout read below 27: the short label, the sub-item and XML flags are no longer kept.
struct TypeNetPilierDeCompetenceAvant27 {
    uint32_t Ident;
    TypeOrigineCreationPilierAvant27 OrigineCreation;
    QString Code;
    QString Libelle;
    QString LibelleCourt;
    int32_t Ordre;
    bool SousItemAutorise;
    bool DepuisXML;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPilierDeCompetenceAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Code), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(Ordre), TAV_CHAMP(SousItemAutorise),
                             TAV_CHAMP(DepuisXML))

class TNetPilierDeCompetenceAvant27
    : public TNetViVurTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceAvant27> {
    TAV_CLASSE(TNetPilierDeCompetenceAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPilierDeCompetenceAvant27 &ANet,
                            TypePilierDeCompetence &AArticle, uint8_t AOption) override;
};

// Stored in every base but common bases from 20, timetable bases from 16, school-management
// bases from 10; not encrypted.
struct TInstanciateurPilierDeCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
