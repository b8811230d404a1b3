#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetAvecGestionnaireVuz.h"

#include "data/net/NetXiTransType.h"

#include "school/etablissement/Entete.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// "ENTETE": a document header, every field as the table holds it; no reference.
struct TypeNetEnteteCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    QString Libelle;
    bool AfficherLeLogo;
    uint32_t TailleR;
    uint32_t TailleB;
    bool AfficherLeTexte;
    bool Proportions;
    bool AffichageADroite;
    bool AffichageCadre;
    TypeLogoTexte Texte;
    TypeLogoAutorisationTexte AutorisationTexte;
    TypeLogoPolice Police;
    TypeLogoTaille Height;
    TypeLogoStyle Style;
    TypeLogoCouleur Couleur;
    TypeAlignementTexte AlignementTexte;
    QByteArray Logo;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEnteteCP, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(AfficherLeLogo), TAV_CHAMP(TailleR),
                             TAV_CHAMP(TailleB), TAV_CHAMP(AfficherLeTexte), TAV_CHAMP(Proportions),
                             TAV_CHAMP(AffichageADroite), TAV_CHAMP(AffichageCadre),
                             TAV_CHAMP(Texte), TAV_CHAMP(AutorisationTexte), TAV_CHAMP(Police),
                             TAV_CHAMP(Height), TAV_CHAMP(Style), TAV_CHAMP(Couleur),
                             TAV_CHAMP(AlignementTexte), TAV_CHAMP(Logo))

// The header table's stored form that every program of the line shares: it needs no school
// base.
class TNetEnteteCP : public TNetXiTransType<TypeEnteteCP, TypeNetEnteteCP> {
    TAV_CLASSE(TNetEnteteCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEnteteCP &ANet,
                            TypeEnteteCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEnteteCP &AArticle,
                          TypeNetEnteteCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The school's: the shared form, and what its manager failed to make goes into its reading's
// errors.
class TNetEntete : public TNetAvecGestionnaireVuz<TNetEnteteCP> {
    TAV_CLASSE(TNetEntete, TNetEnteteCP)
public:
    using TNetAvecGestionnaireVuz::TNetAvecGestionnaireVuz;
};

// The main header "Principal": found by its origin, else created with the table's defaults;
// its number (0 when only checking and there is none) becomes the table's main header.
class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in every product.
struct TInstanciateurEntete {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
