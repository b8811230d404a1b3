#pragma once

// A single-seat users base ready to import another: its data server "MonoServeur", its
// administration group, its supervisor and its guest, and the services an import calls.

#include "users/BaseUTIEssai.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.h"
#include "users/services/ServiceModeleServeurDonnees.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"

#include "core/services/ListeProxiesServicesInvocables.h"

struct TBaseImportEssai {
    TBaseImportEssai() {
        b.Base->SetListeProxies(&Liste);
        b.Serveurs().SetAvecServeurCourant(true);
        Serveur = b.CreerServeur(QStringLiteral("MonoServeur"));
        b.Serveurs().SetNumeroServeurDonneesCourant(Serveur);
        Admin = b.CreerGroupe(QStringLiteral("Administration"), GA_Admin, OCGU_Admin);
        b.Groupes().SetNumeroGroupeAdministrateur(Admin);
        Spr = Reserve(QStringLiteral("Superviseur"), QStringLiteral("SPR"), GU_SuperUtilisateur);
        b.Utilisateurs().SetNumeroSuperUtilisateur(Spr);
        Inv = Reserve(QStringLiteral("Invité"), QStringLiteral("INV"), GU_Invite);
        b.Utilisateurs().SetNumeroInvite(Inv);
        b.Affecter(Inv, Serveur, Admin);
    }
    ~TBaseImportEssai() {
        Liste.Vider();
        b.Base->SetListeProxies(nullptr);
    }
    TBaseImportEssai(const TBaseImportEssai &) = delete;
    TBaseImportEssai &operator=(const TBaseImportEssai &) = delete;

    IServiceImportBaseUtilisateurs &Service() const { return *Import; }

    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceImportBaseUtilisateurs> Import =
        Creer<TServiceImportBaseUtilisateurs>(&Liste, b.Base.get());
    TPtr<TServiceGroupeUtilisateurs> Groupes =
        Creer<TServiceGroupeUtilisateurs>(&Liste, b.Base.get());
    TPtr<TServiceUtilisateur> Utilisateurs = Creer<TServiceUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceAffectationUtilisateur> Affectations =
        Creer<TServiceAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceModeleServeurDonnees> Modeles =
        Creer<TServiceModeleServeurDonnees>(&Liste, b.Base.get());
    TPtr<TServiceModeleAffectationUtilisateur> AffectationsModeles =
        Creer<TServiceModeleAffectationUtilisateur>(&Liste, b.Base.get());
    uint32_t Serveur = 0, Admin = 0, Spr = 0, Inv = 0;

private:
    uint32_t Reserve(const QString &ANom, const QString &ALogin,
                     TypeGenreUtilisateur AGenre) const {
        TypeUtilisateur u;
        b.Utilisateurs().ValeursParDefautDe(u);
        u.Nom = ANom;
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.GenreUtilisateur = AGenre;
        return b.Utilisateurs().Creer(u);
    }
};
