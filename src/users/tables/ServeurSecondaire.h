/*
 * Declares the secondary servers, each attached to a data server by number and described by the
 * same publication settings and state types as that server. The table holds a reference to the
 * data server table and finds records by GUID or by the trio of data server, kind and published
 * name.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "users/tables/ServeurDonnees.h"

#include <QString>

#include <cstdint>

// Values run 0, 1, 2 in declaration order, and the names given to the macro below follow the same
// order, so change both lists together.
enum TypeGenreServeurSecondaire : uint8_t { GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais };
TAV_INFO_TYPE_ENUMERATION(TypeGenreServeurSecondaire, u"GSS_ServeurHttp", u"GSS_ServeurServiceWeb",
                          u"GSS_Relais")

// A server that serves a data server over another channel.
struct TypeServeurSecondaire {
    uint32_t Ident;
    QString GUID; // unique
    // Not unique alone: the same name may recur under another kind or another data server.
    QString NomPublie;
    TypeGenreServeurSecondaire Genre;
    // Number of a record in the table held as FServeurs.
    uint32_t NumeroServeurDonnees;
    TypeParametresPublication ParametresPublication;
    TypeEtatServeur Etat;
    bool Synchronise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeServeurSecondaire, TAV_CHAMP(Ident), TAV_CHAMP(GUID),
                             TAV_CHAMP(NomPublie), TAV_CHAMP(Genre),
                             TAV_CHAMP(NumeroServeurDonnees), TAV_CHAMP(ParametresPublication),
                             TAV_CHAMP(Etat), TAV_CHAMP(Synchronise))

class TXiServeurSecondaire_Base : public TXiClientServeur<TypeServeurSecondaire> {
    TAV_CLASSE_XI(TXiServeurSecondaire_Base, TXiClientServeur_)
public:
    // Keeps AServeurs by reference, so that table must outlive this one.
    explicit TXiServeurSecondaire_Base(TXiServeurDonnees &AServeurs);

    void DeclarerReferencements() override;

protected:
    TXiServeurDonnees &FServeurs;
    TIndexComparaison<TypeServeurSecondaire> *FIndexGUID;
    // Unique: a data server has one secondary server of a kind under a name.
    TIndexComparaison<TypeServeurSecondaire> *FIndexServeurGenreNom;
};

class TXiServeurSecondaire : public TXiServeurSecondaire_Base {
    TAV_CLASSE_XI(TXiServeurSecondaire, TXiServeurSecondaire_Base)
public:
    using TXiServeurSecondaire_Base::TXiServeurSecondaire_Base;

    // Synchronised.
    void ValeursParDefautDe(TypeServeurSecondaire &ARecord) const override;
    // Gives record numbers of all kinds, not only one.
    TCardinalDynArray ServeursSecondairesDuServeur(uint32_t AServeur) const;
};
