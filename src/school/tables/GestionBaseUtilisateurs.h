#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "school/tables/OrigineCreationGroupeUtilisateur.h"
#include "school/tables/ParametresSaisieMotsDePasse.h"
#include "school/types/DroitsFonctionnels.h"

#include <cstdint>

class TXiUtilisateur;

// The users base as the school base sees it: the school base takes it at its construction,
// and the copy tables of users and groups turn its answers into their own rows. Every
// number is one of the users base's, 0 when none.
struct IGestionBaseUtilisateurs : IInterface {
    TAV_GUID("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}")
    // The predefined group of AOrigine; 0 for OCGU_Utilisateur.
    virtual uint32_t NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) = 0;
    // The groups of origin OCGU_Utilisateur, in ascending number order.
    virtual TCardinalDynArray GroupesCreesParUtilisateur() = 0;
    virtual uint32_t NumeroUtilisateurConnecte() = 0;
    // The users table; nil while no users base is assigned, which then has no connected
    // user and no groups either.
    virtual TXiUtilisateur *TableUtilisateurs() = 0;
    // GA_Consult for a missing group.
    virtual TypeGenreAutorisation AutorisationsDeGroupe(uint32_t AGroupe) = 0;
    // The users base's password rules; nil while no users base is assigned.
    virtual IParametresSaisieMotsDePasse *ParametresSaisieMotsDePasse() = 0;
};
