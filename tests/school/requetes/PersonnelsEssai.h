#pragma once

// The small school of the pupil queries with a users base whose users table lives on its
// own store: the users base's groups are plain numbers, copied in the school base; staff
// members stand for users through their copies.

#include "school/requetes/ElevesEssai.h"

#include "data/transactions/BaseTransMemoire.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/tables/O365.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/tables/Utilisateur.h"
#include "school/types/DroitsFonctionnels.h"
#include "school/types/GenreRessource.h"

#include <memory>

struct TPersonnelsEssai : TElevesEssai {
    TGestionBaseUtilisateursEssai *Gestion = nullptr;
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TXiUtilisateur> Utilisateurs;

    void SetUp() override {
        TElevesEssai::SetUp();
        Gestion = static_cast<TGestionBaseUtilisateursEssai *>(Base->GestionBaseUtilisateurs.get());
        Utilisateurs = std::make_unique<TXiUtilisateur>(*Base->XiO365);
        Utilisateurs->DeclarerReferencements();
        Stockage->AjouterTable(*Utilisateurs);
        Gestion->Utilisateurs = Utilisateurs.get();
    }
    void TearDown() override {
        Gestion->Utilisateurs = nullptr;
        Stockage->RetirerTable(*Utilisateurs);
    }
    // A users-base group of AOriginal with its copy; a predefined one unless AOrigine is
    // OCGU_Utilisateur.
    uint32_t Groupe(TypeOrigineCreationGroupeUtilisateur AOrigine, uint32_t AOriginal,
                    TypeGenreAutorisation AAutorisations = GA_Modif) {
        if (AOrigine == OCGU_Utilisateur)
            Gestion->GroupesUtilisateur.append(AOriginal);
        else
            Gestion->Predefinis[AOrigine] = AOriginal;
        Gestion->Autorisations[AOriginal] = AAutorisations;
        return Base->XiCopieGroupeUtilisateur->Creer(
            TypeCopieGroupeUtilisateur{0, QStringLiteral("Groupe %1").arg(AOriginal), AOriginal});
    }
    // A user of the users base and its copy in ACopieGroupe.
    uint32_t Utilisateur(const QString &ANom, uint32_t ACopieGroupe) {
        TypeUtilisateur u;
        Utilisateurs->ValeursParDefautDe(u);
        u.LoginUtilisateur = TypeLoginChiffre::Create(ANom);
        u.Nom = ANom;
        const uint32_t original = Utilisateurs->Creer(u);
        return Base->XiCopieUtilisateur->Creer(
            TypeCopieUtilisateur{0, ANom, QStringLiteral("Anne"), original, ACopieGroupe});
    }
    uint32_t Personnel(const QString &ANom, uint32_t ACopie, uint32_t AFonction = 0,
                       bool AAcces = true) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        p.NumeroCopieUtilisateur = ACopie;
        p.NumeroFonction = AFonction;
        p.AccesModeDirIzirorar = AAcces;
        return Base->XiPersonnel->Creer(p);
    }
};
