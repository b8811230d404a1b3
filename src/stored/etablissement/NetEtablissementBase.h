#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetViVur.h"

#include "school/echanges/TypesExportation.h"
#include "school/etablissement/EtablissementBase.h"

#include "core/crypto/MotDePasseChiffre.h"
#include "core/dates/Times.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The import choices as the file holds them: the set on 64 bits (bit n for the n-th value).
struct TypeNetParametresImportSiecle {
    uint64_t Donnees;
    TDateTime DatePourSortieEleves;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetParametresImportSiecle, TAV_CHAMP(Donnees),
                             TAV_CHAMP(DatePourSortieEleves))

// The import items of bases below 27, in their order: each became the item of the same name,
// the items added since (the pupils' statuses, the next year's items, the classes' training
// levels) have none.
enum TypeDonneeImportSiecleAvant27 : uint8_t {
    DIS_ImportNouveauxElevesAvant27,
    DIS_MAJElevesAvant27,
    DIS_MAJIdentiteElevesAvant27,
    DIS_MAJCoordonneesElevesAvant27,
    DIS_MAJTelephonesElevesAvant27,
    DIS_MAJTelephonesElevesVideAvant27,
    DIS_MAJAutorisationSMSElevesAvant27,
    DIS_MAJMailElevesAvant27,
    DIS_MAJMailElevesVideAvant27,
    DIS_MAJAdresseElevesAvant27,
    DIS_MAJCodePostalElevesAvant27,
    DIS_MAJVilleElevesAvant27,
    DIS_MAJResponsablesAvant27,
    DIS_MAJIdentiteResponsablesAvant27,
    DIS_MAJTelephonesResponsablesAvant27,
    DIS_MAJTelephonesResponsablesVideAvant27,
    DIS_MAJAutorisationSMSResponsablesAvant27,
    DIS_MAJMailResponsablesAvant27,
    DIS_MAJMailResponsablesVideAvant27,
    DIS_MAJAdresseResponsablesAvant27,
    DIS_MAJCodePostalResponsablesAvant27,
    DIS_MAJVilleResponsablesAvant27,
    DIS_MAJAutresInfosResponsablesAvant27,
    DIS_MAJScolariteActiveElevesAvant27,
    DIS_MAJClasseElevesAvant27,
    DIS_MAJDatesEntreeSortieElevesAvant27,
    DIS_MAJMotifSortieElevesAvant27,
    DIS_MAJFormationElevesAvant27,
    DIS_MAJRedoublantElevesAvant27,
    DIS_MAJRegimeElevesAvant27,
    DIS_MAJOptionsElevesAvant27,
    DIS_MAJAdhesionTransportsElevesAvant27,
    DIS_MAJDroitBoursesElevesAvant27,
    DIS_MAJScolaritePrecedenteElevesAvant27,
    DIS_IgnorerElevesSortisAvant27,
    DIS_ImporterGroupesElevesAvant27
};
// The current item of an old one.
TypeDonneeImportSiecle DonneeImportSiecleDepuisAvant27(TypeDonneeImportSiecleAvant27 ADonnee);

// The import choices of bases 26: the old items' set on 64 bits.
struct TypeParametresImportSiecleAvant27 {
    uint64_t Donnees;
    TDateTime DatePourSortieEleves;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParametresImportSiecleAvant27, TAV_CHAMP(Donnees),
                             TAV_CHAMP(DatePourSortieEleves))

// The digital-workspace export settings a base establishment carried below 26, now rows of
// the per-establishment exports. The path is kept as stored text.
struct TypeExportationSocleEnt {
    TypeExportPartenaire SocleEntPartenaire;
    TypeExportDestination SocleEntDestination;
    QString CheminExportationSocleEnt;
    QString UrlExportationSocleEnt;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeExportationSocleEnt, TAV_CHAMP(SocleEntPartenaire),
                             TAV_CHAMP(SocleEntDestination), TAV_CHAMP(CheminExportationSocleEnt),
                             TAV_CHAMP(UrlExportationSocleEnt))

// "ETABLISSEMENTBASE": the establishment and the default header by identifier (both
// required), the rank and the building origin on 32 bits, the passwords as held (enciphered).
struct TypeNetEtablissementBase {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t IdentEtablissement;
    bool Sensible;
    TDateTime DateFichiersSconet;
    QString NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    QByteArray PfxSynchroSconet;
    TypeMotDePasseChiffre MotDePassePfxSynchroSconet;
    TypeMotDePasseChiffre MotDePasseSynchroSconet;
    QString ReferenceClient;
    uint32_t OrigineConstruction;
    QString CheminExportationDorvane;
    QString NumeroHebergement;
    uint32_t IdentEnteteParDefaut;
    TDateTime DateImportSiecle;
    TypeNetParametresImportSiecle ParametresImportSiecle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementBase, TAV_CHAMP(Ident), TAV_CHAMP(Rang),
                             TAV_CHAMP(IdentEtablissement), TAV_CHAMP(Sensible),
                             TAV_CHAMP(DateFichiersSconet), TAV_CHAMP(NumeroRNESconet),
                             TAV_CHAMP(AnneeScolaireSconet), TAV_CHAMP(PfxSynchroSconet),
                             TAV_CHAMP(MotDePassePfxSynchroSconet),
                             TAV_CHAMP(MotDePasseSynchroSconet), TAV_CHAMP(ReferenceClient),
                             TAV_CHAMP(OrigineConstruction), TAV_CHAMP(CheminExportationDorvane),
                             TAV_CHAMP(NumeroHebergement), TAV_CHAMP(IdentEnteteParDefaut),
                             TAV_CHAMP(DateImportSiecle), TAV_CHAMP(ParametresImportSiecle))

// From 26 to below 2017: an older enciphered certificate (dropped) in place of the certificate
// file and its password; the import choices P.
template <class P> struct TypeNetEtablissementBaseAncien {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t IdentEtablissement;
    bool Sensible;
    TDateTime DateFichiersSconet;
    QString NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    QByteArray CertificatSynchroSconetChiffre;
    TypeMotDePasseChiffre MotDePasseSynchroSconet;
    QString ReferenceClient;
    uint32_t OrigineConstruction;
    QString CheminExportationDorvane;
    QString NumeroHebergement;
    uint32_t IdentEnteteParDefaut;
    TDateTime DateImportSiecle;
    P ParametresImportSiecle;
};
#define TAV_CHAMPS_ETABLISSEMENT_BASE_ANCIEN                                                       \
    TAV_CHAMP(Ident), TAV_CHAMP(Rang), TAV_CHAMP(IdentEtablissement), TAV_CHAMP(Sensible),         \
        TAV_CHAMP(DateFichiersSconet), TAV_CHAMP(NumeroRNESconet), TAV_CHAMP(AnneeScolaireSconet), \
        TAV_CHAMP(CertificatSynchroSconetChiffre), TAV_CHAMP(MotDePasseSynchroSconet),             \
        TAV_CHAMP(ReferenceClient), TAV_CHAMP(OrigineConstruction),                                \
        TAV_CHAMP(CheminExportationDorvane), TAV_CHAMP(NumeroHebergement),                         \
        TAV_CHAMP(IdentEnteteParDefaut), TAV_CHAMP(DateImportSiecle),                              \
        TAV_CHAMP(ParametresImportSiecle)

// From 27 to below 2017.
using TypeNetEtablissementBaseAvant2017 =
    TypeNetEtablissementBaseAncien<TypeNetParametresImportSiecle>;
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementBaseAvant2017,
                             TAV_CHAMPS_ETABLISSEMENT_BASE_ANCIEN)

// From 26 to below 27: the import choices in the old items.
using TypeNetEtablissementBaseVuzAvant2700 =
    TypeNetEtablissementBaseAncien<TypeParametresImportSiecleAvant27>;
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementBaseVuzAvant2700,
                             TAV_CHAMPS_ETABLISSEMENT_BASE_ANCIEN)

// Below 26: the digital-workspace export settings, no import choices.
struct TypeNetEtablissementBaseVuzAvant2600 {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t IdentEtablissement;
    bool Sensible;
    TDateTime DateFichiersSconet;
    QString NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    QByteArray CertificatSynchroSconetChiffre;
    TypeMotDePasseChiffre MotDePasseSynchroSconet;
    QString ReferenceClient;
    uint32_t OrigineConstruction;
    QString CheminExportationDorvane;
    QString NumeroHebergement;
    uint32_t IdentEnteteParDefaut;
    TypeExportationSocleEnt ExportationSocleENT;
    TDateTime DateImportSiecle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEtablissementBaseVuzAvant2600, TAV_CHAMP(Ident),
                             TAV_CHAMP(Rang), TAV_CHAMP(IdentEtablissement), TAV_CHAMP(Sensible),
                             TAV_CHAMP(DateFichiersSconet), TAV_CHAMP(NumeroRNESconet),
                             TAV_CHAMP(AnneeScolaireSconet),
                             TAV_CHAMP(CertificatSynchroSconetChiffre),
                             TAV_CHAMP(MotDePasseSynchroSconet), TAV_CHAMP(ReferenceClient),
                             TAV_CHAMP(OrigineConstruction), TAV_CHAMP(CheminExportationDorvane),
                             TAV_CHAMP(NumeroHebergement), TAV_CHAMP(IdentEnteteParDefaut),
                             TAV_CHAMP(ExportationSocleENT), TAV_CHAMP(DateImportSiecle))

class TNetEtablissementBase
    : public TNetViVurType<TypeEtablissementBase, TypeNetEtablissementBase> {
    TAV_CLASSE(TNetEtablissementBase, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissementBase &ANet,
                            TypeEtablissementBase &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEtablissementBase &AArticle,
                          TypeNetEtablissementBase &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetEtablissementBaseVuzAvant2017
    : public TNetViVurTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseAvant2017> {
    TAV_CLASSE(TNetEtablissementBaseVuzAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEtablissementBaseAvant2017 &ANet,
                            TypeEtablissementBase &AArticle, uint8_t AFlag) override;
};

class TNetEtablissementBaseVuzAvant2700
    : public TNetViVurTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseVuzAvant2700> {
    TAV_CLASSE(TNetEtablissementBaseVuzAvant2700, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetEtablissementBaseVuzAvant2700 &ANet,
                            TypeEtablissementBase &AArticle, uint8_t AFlag) override;
};

class TActionPLARecupereExportSocleENT;

// Below 26 the import choices are the defaults from the year's first date, and the export
// settings are handed to the recovery action, which makes them export rows once the row read
// has its number.
class TNetEtablissementBaseVuzAvant2600
    : public TNetViVurTypeAncien<TypeEtablissementBase, TypeNetEtablissementBaseVuzAvant2600> {
    TAV_CLASSE(TNetEtablissementBaseVuzAvant2600, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;
    // The action among the post-read actions (owned by them); nil: the settings are dropped.
    void SetActionExport(TActionPLARecupereExportSocleENT *AAction) {
        if (!FAction) FAction = AAction;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetEtablissementBaseVuzAvant2600 &ANet,
                            TypeEtablissementBase &AArticle, uint8_t AFlag) override;

private:
    TActionPLARecupereExportSocleENT *FAction = nullptr;
};

// An old base establishment's export settings turned into two export rows, the manual task's
// and the digital workspace's, each for the settings' partner with their path or URL (none for
// "as the main establishment"). Rows are made through the export table's checked writes, as
// the export service makes them. A refusal is the row's error
// "Erreur à la récupération des parametres d'exportation de l'etablissement <number>".
class TActionPLARecupereExportSocleENT : public TActionPostLectureArticleVuz {
public:
    using TActionPostLectureArticleVuz::TActionPostLectureArticleVuz;
    void SetInfos(const TypeExportationSocleEnt &AInfos) {
        FInfos = AInfos;
        Armer();
    }

protected:
    void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) override;

private:
    TypeExportationSocleEnt FInfos{};
};

// A new base (an empty table) gets its main establishment, "ORLEK" with no national number,
// unless a main one exists.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxEtablissementBase, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxEtablissementBase(TBaseXi *ABase);
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 12 in a Dorvane base, always in the
// others; the recovery of the export settings joins a base below 26.
struct TInstanciateurEtablissementBase {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
