#pragma once

#include "data/net/DictionnaireConvertisseurs.h"

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/notation/NiveauDAcquisition.h"

#include "core/conteneurs/EnsembleDe.h"

#include <QString>

#include <cstdint>
#include <functional>

// The validation choices of the layouts before 2017: assessments and items apart.
// (The competences value is named apart from the current one, which has the same system name.)
enum TypeGenreValidationCompetenceAvant2017 : uint8_t {
    tGVC_Evaluation,
    tGVC_Item,
    tGVC_CompetenceAvant2017
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreValidationCompetenceAvant2017, u"tGVC_Evaluation", u"tGVC_Item",
                          u"tGVC_Competence")
using TypeChoixValidationCompetenceAvant2017 =
    TEnsembleDe<TypeGenreValidationCompetenceAvant2017, tGVC_Evaluation, tGVC_CompetenceAvant2017>;
TAV_INFO_TYPE_ENSEMBLE(TypeChoixValidationCompetenceAvant2017,
                       TypeGenreValidationCompetenceAvant2017, 0, 2)

// The mastery a level of 27 to 2016 stood for; dropped on reading.
enum TypeNiveauMaitrise : uint8_t {
    tNM_SansEquivalent,
    tNM_TresBon,
    tNM_Satisfaisant,
    tNM_Fragile,
    tNM_Insuffisant,
    tNM_Dispense
};
TAV_INFO_TYPE_ENUMERATION(TypeNiveauMaitrise, u"tNM_SansEquivalent", u"tNM_TresBon",
                          u"tNM_Satisfaisant", u"tNM_Fragile", u"tNM_Insuffisant", u"tNM_Dispense")

// "NIVEAUDACQUISITION": every field copied.
struct TypeNetNiveauDAcquisition {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre;
    QString Abreviation;
    QString Libelle;
    int32_t Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
    TypeNote NbPoints;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauDAcquisition, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Ordre), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Couleur), TAV_CHAMP(ActifPour),
                             TAV_CHAMP(Modifiable), TAV_CHAMP(NbPoints))

// From 27 to below 2017: the old choices and the mastery equivalent, no points.
struct TypeNetNiveauDAcquisitionAvant2017 {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre;
    QString Abreviation;
    QString Libelle;
    int32_t Couleur;
    TypeChoixValidationCompetenceAvant2017 ActifPour;
    bool Modifiable;
    TypeNiveauMaitrise EquivalentMaitrise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauDAcquisitionAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Ordre), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Couleur), TAV_CHAMP(ActifPour),
                             TAV_CHAMP(Modifiable), TAV_CHAMP(EquivalentMaitrise))

// Below 27: no mastery equivalent either.
struct TypeNetNiveauDAcquisitionAvant27 {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre;
    QString Abreviation;
    QString Libelle;
    int32_t Couleur;
    TypeChoixValidationCompetenceAvant2017 ActifPour;
    bool Modifiable;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNiveauDAcquisitionAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Ordre), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Couleur), TAV_CHAMP(ActifPour),
                             TAV_CHAMP(Modifiable))

class TNetNiveauDAcquisition
    : public TNetViVurType<TypeNiveauDAcquisition, TypeNetNiveauDAcquisition> {
    TAV_CLASSE(TNetNiveauDAcquisition, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveauDAcquisition &ANet,
                            TypeNiveauDAcquisition &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeNiveauDAcquisition &AArticle,
                          TypeNetNiveauDAcquisition &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The points are those of the origin.
class TNetNiveauDAcquisitionAvant2017
    : public TNetViVurTypeAncien<TypeNiveauDAcquisition, TypeNetNiveauDAcquisitionAvant2017> {
    TAV_CLASSE(TNetNiveauDAcquisitionAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveauDAcquisitionAvant2017 &ANet,
                            TypeNiveauDAcquisition &AArticle, uint8_t AFlag) override;
};

// As above; the scale levels but the two middle ones are valid for competences.
class TNetNiveauDAcquisitionAvant27
    : public TNetViVurTypeAncien<TypeNiveauDAcquisition, TypeNetNiveauDAcquisitionAvant27> {
    TAV_CLASSE(TNetNiveauDAcquisitionAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveauDAcquisitionAvant27 &ANet,
                            TypeNiveauDAcquisition &AArticle, uint8_t AFlag) override;
};

// The same record below 26: the colour of the origin, and abbreviations made unique (those of
// the absent and not-evaluated levels kept for them).
class TNetNiveauDAcquisitionAvant26
    : public TNetViVurTypeAncien<TypeNiveauDAcquisition, TypeNetNiveauDAcquisitionAvant27> {
    TAV_CLASSE(TNetNiveauDAcquisitionAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetNiveauDAcquisitionAvant27 &ANet,
                            TypeNiveauDAcquisition &AArticle, uint8_t AFlag) override;
};

// The nine predefined levels, by origin, else made; before the exempted one, a user's level of
// its abbreviation or label is renamed out of the way.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNiveauDAcquisition, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// AValeur made free in the table: its last character dropped when it is ALongueurMax long,
// then 1, 2 ... appended, up to the table's row count + 1 (so that one is always free).
// AValeur itself when free. ALibre tells whether a text is free.
QString ValeurLibreNiveauDAcquisition(const QString &AValeur, int ALongueurMax, int64_t ALignes,
                                      const std::function<bool(const QString &)> &ALibre);

// A base older than 2017 once read: the acquisition-level service brings the levels' labels
// and abbreviations to their 2017 form; without the service, or on its refusal, the reading
// reports it and the levels stay as read.
class TConvertisseurNiveauDAcquisitionAvant2017 : public TObjetInterfacable,
                                                  public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurNiveauDAcquisitionAvant2017, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurNiveauDAcquisitionAvant2017(TBaseXi *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseXi *FBase;
};

// Stored from 20; the 2017 converter below 2017.
struct TInstanciateurNiveauDAcquisition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
