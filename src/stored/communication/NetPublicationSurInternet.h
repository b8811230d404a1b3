#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/communication/PublicationSurInternet.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/Version.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>

class TNetBase;

// "PUBLICATIONSURINTERNET": the tree of the web publication's settings, every field copied. The
// parent stays an identifier (never an article number); the kind is stored on 32 bits and read
// from its low byte.
struct TypeNetPublicationSurInternet {
    uint32_t Ident;
    uint32_t IdentPere;
    QString Nom;
    uint32_t Indice;
    uint32_t TypeVariable;
    QString Valeur;
    QString ValeurParDefaut;
    bool ValeurModifie;
    uint32_t Rang;
    uint32_t RangParDefaut;
    bool RangModifie;
    bool Publie;
    bool PublieParDefaut;
    bool PublieModifie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPublicationSurInternet, TAV_CHAMP(Ident), TAV_CHAMP(IdentPere),
                             TAV_CHAMP(Nom), TAV_CHAMP(Indice), TAV_CHAMP(TypeVariable),
                             TAV_CHAMP(Valeur), TAV_CHAMP(ValeurParDefaut),
                             TAV_CHAMP(ValeurModifie), TAV_CHAMP(Rang), TAV_CHAMP(RangParDefaut),
                             TAV_CHAMP(RangModifie), TAV_CHAMP(Publie), TAV_CHAMP(PublieParDefaut),
                             TAV_CHAMP(PublieModifie))

// Both directions copy every field; the kind goes through its low byte.
struct TCopiePublicationSurInternet {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.IdentPere = ADe.IdentPere;
        AVers.Nom = ADe.Nom;
        AVers.Indice = ADe.Indice;
        AVers.TypeVariable = decltype(AVers.TypeVariable)(uint8_t(ADe.TypeVariable));
        AVers.Valeur = ADe.Valeur;
        AVers.ValeurParDefaut = ADe.ValeurParDefaut;
        AVers.ValeurModifie = ADe.ValeurModifie;
        AVers.Rang = ADe.Rang;
        AVers.RangParDefaut = ADe.RangParDefaut;
        AVers.RangModifie = ADe.RangModifie;
        AVers.Publie = ADe.Publie;
        AVers.PublieParDefaut = ADe.PublieParDefaut;
        AVers.PublieModifie = ADe.PublieModifie;
    }
};

class TNetPublicationSurInternet
    : public TNetCopieVuz<TypePublicationSurInternet, TypeNetPublicationSurInternet,
                          TCopiePublicationSurInternet> {
    TAV_CLASSE(TNetPublicationSurInternet, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Brings the tree to the default tree (253 variables): a missing variable is made; a variable
// of the right key and kind is met, and its value, rank and published flag go back to their
// defaults unless the user set them; every variable not met is deleted at the end, last first
// (a refused deletion leaves it). A variable of the right key but another kind is turned into
// the right kind with its fresh values, in place. A creation refused is reported and its children
// are made as roots; a refused change to a met variable is reported and ends the run before any
// deletion. Only checking, the tree is left as it is.
class TGestionnaireArticlesInitiauxPublicationSurInternet
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPublicationSurInternet,
               TGestionnaireArticlesInitiauxDizudo)
public:
    TGestionnaireArticlesInitiauxPublicationSurInternet(TBaseXi *ABase, const TypeVersion &AVersion)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("PUBLICATIONSURINTERNET")),
          FVersion(AVersion) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

    // Whether the parents' and pupils' spaces offer to recover a forgotten password by default.
    static constexpr bool KRecuperationMotDePasseParDefaut = false;
    // The default texts of the boolean and date-time variables.
    static QString TexteBooleen(bool AValeur);
    static QString TexteDateHeureZero();

private:
    // The identifier of the variable of that key, made or met; 0 when its creation failed.
    uint32_t Assurer(uint32_t APere, const QString &ANom, uint32_t AIndice, TypeHttpVariable AType,
                     const QString &AValeur, bool APublie, bool AValeurModifiee = false);
    uint32_t Categorie(uint32_t APere, const QString &ANom, uint32_t AIndice = 0,
                       bool APublie = true);
    void Booleen(uint32_t APere, const QString &ANom, bool AValeur);
    void Texte(uint32_t APere, const QString &ANom, const QString &AValeur, bool APublie);
    // A tab tree written as "0[7,61[88,89],18-,111*]": after a tab its child tabs in brackets;
    // "-" not published, "*" its value changed; "^" before a tab ensures it at that place under
    // the parent of the tabs around it. Gives the identifier of each tab by its path ("0/6/22").
    QHash<QString, uint32_t> Onglets(uint32_t APere, QStringView AArbre);
    void EspaceCommun(uint32_t AEspace);
    void Arbre();

    TypeVersion FVersion;
    TypeEnsembleCardinal FRencontres;
};

// Stored from 20 in Dizudo and Tav bases, always in the others; the defaults' manager for every
// application that gives its kind, but GAI_Velmar.
struct TInstanciateurPublicationSurInternet {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
