#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetAvecGestionnaireVuz.h"

#include "data/net/NetXiTransType.h"

#include "school/viescolaire/OrigineCreationSMSType.h"
#include "school/viescolaire/SMSType.h"

#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

// "SMSTYPE": the SMS templates, every field as the shared table holds it; no reference.
struct TypeNetSMSTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    int32_t GenreDestinataire_;
    int32_t Categorie_;
    QString Libelle;
    QString Texte;
    bool ProposeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSMSTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Texte), TAV_CHAMP(ProposeParDefaut),
                             TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"))

// The SMS template table's stored form that every program of the line shares.
class TNetSMSTypeCP : public TNetXiTransType<TypeSMSTypeCP, TypeNetSMSTypeCP> {
    TAV_CLASSE(TNetSMSTypeCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSMSTypeCP &ANet,
                            TypeSMSTypeCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSMSTypeCP &AArticle,
                          TypeNetSMSTypeCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The school's: the shared form, and what its manager failed to make goes into its reading's
// errors.
class TNetSMSType : public TNetAvecGestionnaireVuz<TNetSMSTypeCP> {
    TAV_CLASSE(TNetSMSType, TNetSMSTypeCP)
public:
    using TNetAvecGestionnaireVuz::TNetAvecGestionnaireVuz;
};

// Who may see a message of a template, as the bits of its visibility options.
enum TypeOptionVisibiliteMessage : uint8_t {
    OVM_Administrateur,
    OVM_Client,
    OVM_Eleves,
    OVM_HTTP,
    OVM_Stages,
    OVM_VS
};

// The predefined templates of the product that runs (none without the application's
// information), found by origin and given back their label, else found by label and given
// their origin, else made; the first template of a kind is the one offered by default. A new
// table of the timetable or school-management product also gets the back-to-school template.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSMSType, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

    // One predefined template: its number, 0 when there is none.
    uint32_t AssurerSMSTypeInitial(bool AVerificationSeule, TypeOrigineCreationSMSType AOrigine,
                                   TypeGenreIndividu AGenre, TypeCategorieMessage ACategorie,
                                   const QString &ALibelle, const QString &ATexte,
                                   const TypeProduitsMessage &AProduits, uint32_t AOptions);

private:
    TypeProduitOrlek ProduitQuiTourne() const;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurSMSType {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
