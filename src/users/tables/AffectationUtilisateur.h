#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiGroupeUtilisateurs;
class TXiServeurDonnees;
class TXiUtilisateur;
struct TypeGroupeUtilisateurs;

// On this data server, this user belongs to this group; a user has one group per server.
struct TypeAffectationUtilisateur {
    uint32_t Ident;
    uint32_t NumeroServeurDonnees;
    uint32_t NumeroGroupeUtilisateurs;
    uint32_t NumeroUtilisateur;
    bool Synchronise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffectationUtilisateur, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroServeurDonnees), TAV_CHAMP(NumeroGroupeUtilisateurs),
                             TAV_CHAMP(NumeroUtilisateur), TAV_CHAMP(Synchronise))

class TXiAffectationUtilisateur_Base : public TXiClientServeur<TypeAffectationUtilisateur> {
    TAV_CLASSE_XI(TXiAffectationUtilisateur_Base, TXiClientServeur_)
public:
    TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs &AGroupes, TXiServeurDonnees &AServeurs,
                                   TXiUtilisateur &AUtilisateurs);

    void DeclarerReferencements() override;

protected:
    TXiGroupeUtilisateurs &FGroupes;
    TXiServeurDonnees &FServeurs;
    TXiUtilisateur &FUtilisateurs;
    TIndexComparaison<TypeAffectationUtilisateur> *FIndexServeurUtilisateur;
    TIndexComparaison<TypeAffectationUtilisateur> *FIndexGroupe;
    TIndexComparaison<TypeAffectationUtilisateur> *FIndexUtilisateur;
};

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base {
    TAV_CLASSE_XI(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)
public:
    using TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base;

    // Synchronised.
    void ValeursParDefautDe(TypeAffectationUtilisateur &ARecord) const override;

    // 0 when the user has no group on that server.
    uint32_t NumeroAffectation(uint32_t AServeur, uint32_t AUtilisateur) const;
    uint32_t TrouverAffectation(uint32_t AUtilisateur, uint32_t AServeur,
                                TypeAffectationUtilisateur &AAffectation) const;
    TCardinalDynArray AffectationsDuGroupe(uint32_t AGroupe) const;
    TCardinalDynArray AffectationsDuServeur(uint32_t AServeur) const;
    TCardinalDynArray AffectationsDeUtilisateur(uint32_t AUtilisateur) const;
    // The super-user is in the administrator group everywhere, assigned or not.
    uint32_t GroupeDeUtilisateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    // The record cleared when the user has no group there; raises
    // EExceptionArticleInexistant when the assignment names a missing group.
    uint32_t LireGroupeDeUtilisateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur,
                                               TypeGroupeUtilisateurs &AGroupe) const;
    // Never the guest; always the super-user; else through a GA_Admin group there.
    bool EstAdministrateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
};
