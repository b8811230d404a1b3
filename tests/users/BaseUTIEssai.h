/*
 * Gives a test a ready base in one declaration. The constructor creates the base, makes the store
 * from it, then joins the two with TSetupBaseXi. The accessors reach the tables, and the Creer
 * methods write a row and return its number, which Affecter takes to tie a user to a server and a
 * group.
 */
#pragma once

// A users base in memory on a memory store, with helpers that make its rows.

#include "data/base/BaseXi.h"
#include "data/transactions/BaseTransMemoire.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include <QString>

struct TBaseUTIEssai {
    // Declared before Stockage and so built first, as the store's constructor takes the base; on
    // destruction the store's pointer goes first.
    TPtr<TBaseXiUTI> Base;
    TPtr<TBaseTransMemoire> Stockage;

    // The two flags go to TBaseXiUTI in the opposite order; as both are bool, the compiler would
    // not notice a swap.
    explicit TBaseUTIEssai(bool AAvecGroupeAdministrateurFixe = true, bool AServeur = false)
        : Base(Creer<TBaseXiUTI>(0u, AServeur, AAvecGroupeAdministrateurFixe)),
          Stockage(Creer<TBaseTransMemoire>(Base.get())) {
        TSetupBaseXi(*Base, TPtr<IBaseTrans>(Stockage.get()));
    }
    TBaseUTIEssai(const TBaseUTIEssai &) = delete;
    TBaseUTIEssai &operator=(const TBaseUTIEssai &) = delete;

    TXiGroupeUtilisateurs &Groupes() const { return *Base->XiGroupeUtilisateurs; }
    TXiServeurDonnees &Serveurs() const { return *Base->XiServeurDonnees; }
    TXiUtilisateur &Utilisateurs() const { return *Base->XiUtilisateur; }
    TXiAffectationUtilisateur &Affectations() const { return *Base->XiAffectationUtilisateur; }

    uint32_t CreerGroupe(const QString &ANom, TypeGenreAutorisation AAutorisations = GA_Modif,
                         TypeOrigineCreationGroupeUtilisateur AOrigine = OCGU_Utilisateur) const {
        TypeGroupeUtilisateurs g;
        // Called before the assignments, so that the values set below stand whatever it fills in.
        // The other helpers keep this order.
        Groupes().ValeursParDefautDe(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        g.OrigineCreation = AOrigine;
        return Groupes().Creer(g);
    }
    uint32_t CreerServeur(const QString &ANomSysteme, const QString &ANomPublie = QString()) const {
        TypeServeurDonnees s;
        Serveurs().ValeursParDefautDe(s);
        // "S" gives the GUID {S}, so servers with different system names get different GUIDs.
        s.GUID = u'{' + ANomSysteme + u'}';
        s.NomSysteme = ANomSysteme;
        s.NomPublie = ANomPublie;
        return Serveurs().Creer(s);
    }
    uint32_t CreerUtilisateur(const QString &ALogin, const QString &ANom = QString(),
                              const QString &APrenom = QString(),
                              const QString &AMotDePasse = QString()) const {
        TypeUtilisateur u;
        Utilisateurs().ValeursParDefautDe(u);
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
        // A name left out is null and takes the login; an empty string that is not null is kept.
        u.Nom = ANom.isNull() ? ALogin : ANom;
        u.Prenom = APrenom;
        return Utilisateurs().Creer(u);
    }
    // Three numbers of one type: a swap of user, server and group would compile.
    uint32_t Affecter(uint32_t AUtilisateur, uint32_t AServeur, uint32_t AGroupe) const {
        TypeAffectationUtilisateur a;
        Affectations().ValeursParDefautDe(a);
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return Affectations().Creer(a);
    }
};
