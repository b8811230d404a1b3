/*
 * Declares the record and table of assignments on data server templates. A record holds the
 * numbers of a template, a group and a user, and the table keeps one index for the template and
 * user pair, one for the group and one for the user. Queries return record numbers, not records.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiGroupeUtilisateurs;
class TXiModeleServeurDonnees;
class TXiUtilisateur;

// An assignment on a template of data server.
struct TypeModeleAffectationUtilisateur {
    uint32_t Ident;
    // This number and the next two point into the tables held as FModeles, FGroupes and
    // FUtilisateurs.
    uint32_t NumeroModeleServeurDonnees;
    uint32_t NumeroGroupeUtilisateurs;
    uint32_t NumeroUtilisateur;
    bool Synchronise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleAffectationUtilisateur, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroModeleServeurDonnees),
                             TAV_CHAMP(NumeroGroupeUtilisateurs), TAV_CHAMP(NumeroUtilisateur),
                             TAV_CHAMP(Synchronise))

class TXiModeleAffectationUtilisateur_Base
    : public TXiClientServeur<TypeModeleAffectationUtilisateur> {
    TAV_CLASSE_XI(TXiModeleAffectationUtilisateur_Base, TXiClientServeur_)
public:
    // The three tables are kept by reference, so they must outlive this one.
    TXiModeleAffectationUtilisateur_Base(TXiGroupeUtilisateurs &AGroupes,
                                         TXiModeleServeurDonnees &AModeles,
                                         TXiUtilisateur &AUtilisateurs);

    void DeclarerReferencements() override;

    uint32_t NumeroAffectationModele(uint32_t AModele, uint32_t AUtilisateur) const;
    TCardinalDynArray AffectationsModeleDuGroupe(uint32_t AGroupe) const;
    TCardinalDynArray AffectationsDuModele(uint32_t AModele) const;
    TCardinalDynArray AffectationsModeleDeUtilisateur(uint32_t AUtilisateur) const;

protected:
    TXiGroupeUtilisateurs &FGroupes;
    TXiModeleServeurDonnees &FModeles;
    TXiUtilisateur &FUtilisateurs;
    // The only unique index of the three; it also serves searches by template alone.
    TIndexComparaison<TypeModeleAffectationUtilisateur> *FIndexModeleUtilisateur;
    // Not unique: a group may have many assignments, as may a user in the next index.
    TIndexComparaison<TypeModeleAffectationUtilisateur> *FIndexGroupe;
    TIndexComparaison<TypeModeleAffectationUtilisateur> *FIndexUtilisateur;
};

// Adds no behaviour and inherits the constructor, which already passes this class's name to
// TXiClientServeur.
class TXiModeleAffectationUtilisateur : public TXiModeleAffectationUtilisateur_Base {
    TAV_CLASSE_XI(TXiModeleAffectationUtilisateur, TXiModeleAffectationUtilisateur_Base)
public:
    using TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base;
};
