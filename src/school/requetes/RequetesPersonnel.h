#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/tables/GestionBaseUtilisateurs.h"

#include <cstdint>
#include <span>

class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TXiClasse;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiGroupe;
class TXiO365;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiRelationCoursRessource;
class TXiRelationPersonnelRessource;
class TXiUtilisateur;

// The flags of a staff member's user account, held in one byte (values 1 and 4).
enum TypeDrapeauCompteUtilisateur : uint8_t {
    dcuUtilisateurExistant = 0,   // the copy's user is in the users base
    dcuModificationAutorisee = 2, // its group may change data and the staff member has access
};
using TypeEtatCompteUtilisateur =
    TEnsembleDe<TypeDrapeauCompteUtilisateur, dcuUtilisateurExistant, dcuModificationAutorisee>;

// The staff members as the users base sees them: the connected one, the members of the
// users' groups, the administrators, the state of their accounts; and the groups of the
// classes a staff member is attached to. Staff lists come by name, or by function then
// name; without a users base there is no connected user and no group.
class TRequetesPersonnel : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPersonnel, TRequetesViVUR)
public:
    TRequetesPersonnel(TXiPersonnel &APersonnels, TXiClasse &AClasses, TXiPartieDeClasse &AParties,
                       TXiGroupe &AGroupes, TXiCours &ACours,
                       TXiRelationCoursRessource &ARelationsCours,
                       TXiRelationPersonnelRessource &ARelationsPersonnels,
                       TXiCopieUtilisateur &ACopiesUtilisateurs,
                       TXiCopieGroupeUtilisateur &ACopiesGroupes, TXiO365 &AO365,
                       TRequetesGroupe &ARequetesGroupe,
                       TRequetesCoursDeRessource &ARequetesCoursDeRessource,
                       const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
        : FPersonnels(APersonnels), FClasses(AClasses), FParties(AParties), FGroupes(AGroupes),
          FCours(ACours), FRelationsCours(ARelationsCours),
          FRelationsPersonnels(ARelationsPersonnels), FCopiesUtilisateurs(ACopiesUtilisateurs),
          FCopiesGroupes(ACopiesGroupes), FO365(AO365), FRequetesGroupe(ARequetesGroupe),
          FRequetesCoursDeRessource(ARequetesCoursDeRessource),
          FGestionBaseUtilisateurs(AGestionBaseUtilisateurs) {}

    // The groups holding a class the staff member is attached to, or one of its parts;
    // ascending.
    TCardinalDynArray GroupesDesClassesDuPersonnel(uint32_t APersonnel) const;
    // 0 when no staff member, or several, stand for the connected user.
    uint32_t PersonnelConnecte() const;
    // In name order.
    TCardinalDynArray
    PersonnelsDuGroupePredefini(TypeOrigineCreationGroupeUtilisateur AOrigine) const;
    TCardinalDynArray PersonnelsDesGroupesCreesParUtilisateur() const;
    // By function, then name; each staff member once.
    TCardinalDynArray PersonnelsDesGroupesPredefinis(
        std::span<const TypeOrigineCreationGroupeUtilisateur> AOrigines) const;
    TCardinalDynArray PersonnelsDesGroupesUtilisateurs() const;
    TCardinalDynArray PersonnelsAdministrateurs() const;
    bool EstPersonnelAdministrateur(uint32_t APersonnel) const;
    // Raises when no users base is assigned.
    TXiUtilisateur &TableUtilisateurs() const;
    // {dcuModificationAutorisee} without user copy; {} when the user is not in the users
    // base (or there is none).
    TypeEtatCompteUtilisateur EtatCompteUtilisateurDePersonnel(uint32_t APersonnel) const;

private:
    // The users base, nil when none is assigned.
    IGestionBaseUtilisateurs *BaseUtilisateurs() const;
    // The staff members of the users of a group copy, added to AResultat.
    void AjouterPersonnelsDeCopieGroupe(uint32_t ACopieGroupe,
                                        TypeEnsembleCardinal &AResultat) const;
    TCardinalDynArray ParNom(const TypeEnsembleCardinal &APersonnels) const;
    TCardinalDynArray ParFonction(const TypeEnsembleCardinal &APersonnels) const;

    TXiPersonnel &FPersonnels;
    [[maybe_unused]] TXiClasse &FClasses;
    [[maybe_unused]] TXiPartieDeClasse &FParties;
    [[maybe_unused]] TXiGroupe &FGroupes;
    [[maybe_unused]] TXiCours &FCours;
    [[maybe_unused]] TXiRelationCoursRessource &FRelationsCours;
    TXiRelationPersonnelRessource &FRelationsPersonnels;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiCopieGroupeUtilisateur &FCopiesGroupes;
    [[maybe_unused]] TXiO365 &FO365;
    TRequetesGroupe &FRequetesGroupe;
    [[maybe_unused]] TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TPtr<IGestionBaseUtilisateurs> FGestionBaseUtilisateurs;
};
