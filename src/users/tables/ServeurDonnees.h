#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>

#include <array>
#include <cstdint>

// Ordinals are the stored values.
enum TypeEtatServeur : uint8_t { ES_Arrete, ES_Lance, ES_EnService };
TAV_INFO_TYPE_ENUMERATION(TypeEtatServeur, u"ES_Arrete", u"ES_Lance", u"ES_EnService")

// The kinds of connection tokens a data server hands out.
enum TypeGenreJeton : uint8_t {
    GJ_Serveur,
    GJ_ServeurHttp,
    GJ_ServiceWeb,
    GJ_Relais,
    GJ_Modif,
    GJ_Consult,
    GJ_ModifRestreinte,
    GJ_Admin,
    GJ_Invite,
    GJ_SPR
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreJeton, u"GJ_Serveur", u"GJ_ServeurHttp", u"GJ_ServiceWeb",
                          u"GJ_Relais", u"GJ_Modif", u"GJ_Consult", u"GJ_ModifRestreinte",
                          u"GJ_Admin", u"GJ_Invite", u"GJ_SPR")
using TypeNbJetons = int32_t[GJ_SPR + 1];

// Where a server listens and is reached. Ports are texts (a number or a service name).
struct TypeParametresPublication {
    QString AdresseIPEcoute;
    QString PortTcpEcoute;
    QString AdresseIPEcouteAdmin;
    QString PortTcpAdmin;
    bool Chiffre; // reached over HTTPS
    QString Racine;
    TStringDynArray AdressesIPLocale;
    QString NomMachineLocal;
    QString AdressePublique; // empty when it is the local address
    QString PortTcpPublic;
    double DateDerniereUtilisation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParametresPublication, TAV_CHAMP(AdresseIPEcoute),
                             TAV_CHAMP(PortTcpEcoute), TAV_CHAMP(AdresseIPEcouteAdmin),
                             TAV_CHAMP(PortTcpAdmin), TAV_CHAMP(Chiffre), TAV_CHAMP(Racine),
                             TAV_CHAMP(AdressesIPLocale), TAV_CHAMP(NomMachineLocal),
                             TAV_CHAMP(AdressePublique), TAV_CHAMP(PortTcpPublic),
                             TAV_CHAMP_DATE(DateDerniereUtilisation))

// A published school base.
struct TypeServeurDonnees {
    uint32_t Ident;
    QString GUID;       // unique
    QString NomSysteme; // unique
    QString NomPublie;  // unique when not empty
    QString FichierBase;
    TypeNbJetons NbJetonsReserves;
    TypeNbJetons NbLimiteJetons;
    TypeParametresPublication ParametresPublication;
    TypeEtatServeur Etat;
    bool Synchronise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeServeurDonnees, TAV_CHAMP(Ident), TAV_CHAMP(GUID),
                             TAV_CHAMP(NomSysteme), TAV_CHAMP(NomPublie), TAV_CHAMP(FichierBase),
                             TAV_CHAMP_INDEXE(NbJetonsReserves, TypeGenreJeton),
                             TAV_CHAMP_INDEXE(NbLimiteJetons, TypeGenreJeton),
                             TAV_CHAMP(ParametresPublication), TAV_CHAMP(Etat),
                             TAV_CHAMP(Synchronise))

class TXiServeurDonnees_Base : public TXiClientServeur<TypeServeurDonnees> {
    TAV_CLASSE_XI(TXiServeurDonnees_Base, TXiClientServeur_)
public:
    TXiServeurDonnees_Base();

protected:
    TIndexComparaison<TypeServeurDonnees> *FIndexGUID;
    TIndexComparaison<TypeServeurDonnees> *FIndexNomSysteme;
    // The servers with a published name only.
    TIndexComparaison<TypeServeurDonnees> *FIndexNomPublie;
};

class TXiServeurDonnees : public TXiServeurDonnees_Base {
    TAV_CLASSE_XI(TXiServeurDonnees, TXiServeurDonnees_Base)
public:
    TXiServeurDonnees() : FCourantSuivi(*this) {}

    // The current server may not be deleted.
    bool EstSupprimable(uint32_t ANumero) const override;
    // 65535 tokens at most and none reserved, of every kind.
    void ValeursParDefautDe(TypeServeurDonnees &ARecord) const override;
    void Vider() override;

    // Set by the code that builds the users base; while it is false a rollback leaves the
    // current server as it is.
    bool AvecServeurCourant() const { return FAvecServeurCourant; }
    void SetAvecServeurCourant(bool AAvec) { FAvecServeurCourant = AAvec; }
    // The server on which the rights of the logged-in user apply; 0 when unset.
    uint32_t GetNumeroServeurDonneesCourant() const;
    void SetNumeroServeurDonneesCourant(uint32_t ANumero);

    uint32_t NumeroServeurDeGUID(const QString &AGUID) const;
    uint32_t NumeroServeurDeNomSysteme(const QString &ANom) const;
    // 0 for an empty name.
    uint32_t NumeroServeurDeNomPublie(const QString &ANom) const;
    // Zeroes the tokens a server may not reserve; reads nothing of the table.
    static void EffacerJetonsNonReservables(TypeServeurDonnees &AServeur);

private:
    bool FAvecServeurCourant = false;
    TCelluleTransactionnelle FCourantSuivi;
    // The current server while AvecServeurCourant is off: no rollback reaches it.
    uint32_t FCourantLibre = 0;
};
