#pragma once

// The services a school base is made with, for the tests: an application identity whose
// country a test sets, a users base, a duration tool and no holiday file.

#include "core/systeme/InformationApplicationTest.h"
#include "school/base/BaseViVur.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/tables/Utilisateur.h"
#include "school/types/DroitsFonctionnels.h"
#include "school/types/FichierVacances.h"
#include "school/types/OutilDuree.h"

#include <QHash>

#include <functional>

// A users base whose answers a test may set; by default it has no users table, no group
// and no connected user.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateurs {
    TAV_INTERFACES(TGestionBaseUtilisateursEssai, TObjetInterfacable, IGestionBaseUtilisateurs)
public:
    TGestionBaseUtilisateursEssai() : TObjetInterfacable(true) {}
    uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) override {
        return Predefinis.value(AOrigine);
    }
    TCardinalDynArray GroupesCreesParUtilisateur() override { return GroupesUtilisateur; }
    uint32_t NumeroUtilisateurConnecte() override { return Connecte; }
    TXiUtilisateur *TableUtilisateurs() override { return Utilisateurs; }
    TypeGenreAutorisation AutorisationsDeGroupe(uint32_t AGroupe) override {
        return Autorisations.value(AGroupe, GA_Consult);
    }
    IParametresSaisieMotsDePasse *ParametresSaisieMotsDePasse() override {
        return ReglesMotsDePasse.get();
    }

    QHash<TypeOrigineCreationGroupeUtilisateur, uint32_t> Predefinis;
    TCardinalDynArray GroupesUtilisateur;
    uint32_t Connecte = 0;
    TXiUtilisateur *Utilisateurs = nullptr;
    QHash<uint32_t, TypeGenreAutorisation> Autorisations;
    TPtr<IParametresSaisieMotsDePasse> ReglesMotsDePasse;
};

struct TServicesBaseEssai {
    TPtr<TInformationApplicationTest> Information = Creer<TInformationApplicationTest>();
    TPtr<TGestionBaseUtilisateursEssai> GestionBaseUtilisateurs =
        Creer<TGestionBaseUtilisateursEssai>();
    TPtr<IOutilDuree> OutilDuree;
    TPtr<IFichierVacances> FichierVacances;

    TServicesBaseEssai();
    // A base under APays (the identity keeps it), with AProcedure as the creator's.
    TPtr<TBaseViVur>
    CreerBase(TypePaysDistribution APays = FRANCE,
              const std::function<void(TDictionnaireExtensions &)> &AProcedure = {});
};
