#pragma once

// A users base for a school test base, whose user 7 ("Petit Anne") is connected: without its
// users table a school base has no users base, and so no connected user (nor a staff member
// standing for it). Given back when the object goes.

#include "school/BaseEcoleEssai.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/tables/Utilisateur.h"

#include "data/transactions/BaseTransMemoire.h"

#include <memory>

class TUtilisateurConnecteEssai {
public:
    static constexpr uint32_t KConnecte = 7;
    explicit TUtilisateurConnecteEssai(TBaseEcoleEssai &ABase)
        : FGestion(
              static_cast<TGestionBaseUtilisateursEssai *>(ABase.GestionBaseUtilisateurs.get())),
          FUtilisateurs(std::make_unique<TXiUtilisateur>(*ABase.XiO365)) {
        FUtilisateurs->DeclarerReferencements();
        FStockage->AjouterTable(*FUtilisateurs);
        FGestion->Utilisateurs = FUtilisateurs.get();
        FGestion->Connecte = KConnecte;
        // Its copy read from a file stays linked only to a user of the copy's names.
        for (uint32_t n = 0; n != KConnecte;) {
            TypeUtilisateur u;
            FUtilisateurs->ValeursParDefautDe(u);
            const bool connecte = FUtilisateurs->NombreArticles() + 1 == int32_t(KConnecte);
            u.Nom = connecte ? QStringLiteral("Petit") : QStringLiteral("Autre");
            u.Prenom = connecte ? QStringLiteral("Anne") : QString::number(n + 1);
            u.LoginUtilisateur = TypeLoginChiffre::Create(u.Nom + u.Prenom);
            n = FUtilisateurs->Creer(u);
        }
    }
    ~TUtilisateurConnecteEssai() {
        FGestion->Utilisateurs = nullptr;
        FGestion->Connecte = 0;
        FStockage->RetirerTable(*FUtilisateurs);
    }
    TUtilisateurConnecteEssai(const TUtilisateurConnecteEssai &) = delete;
    TUtilisateurConnecteEssai &operator=(const TUtilisateurConnecteEssai &) = delete;

private:
    TGestionBaseUtilisateursEssai *FGestion;
    TPtr<TBaseTransMemoire> FStockage = Creer<TBaseTransMemoire>();
    std::unique_ptr<TXiUtilisateur> FUtilisateurs;
};

// A staff member with its logins, standing for the user of the copy ACopie (0: for nobody).
inline uint32_t PersonnelDeCopie(TBaseEcoleEssai &ABase, const QString &ANom, uint32_t ACopie) {
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = ANom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(ANom);
    p.NumeroCopieUtilisateur = ACopie;
    return ABase.XiPersonnel->Creer(p);
}

// The school base's copy of the connected user; linked to no user while the base has no users
// table (no TUtilisateurConnecteEssai), as it would read back.
inline uint32_t CopieUtilisateurConnecte(TBaseEcoleEssai &ABase) {
    const bool avecUtilisateurs =
        ABase.GestionBaseUtilisateurs && ABase.GestionBaseUtilisateurs->TableUtilisateurs();
    return ABase.XiCopieUtilisateur->Creer(
        TypeCopieUtilisateur{0, QStringLiteral("Petit"), QStringLiteral("Anne"),
                             avecUtilisateurs ? TUtilisateurConnecteEssai::KConnecte : 0, 0});
}
