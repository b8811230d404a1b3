/*
 * Declares two services that place users in groups, one for data servers and one for data-server
 * models. Both take numbers of existing rows and let the caller assign without knowing whether a
 * row is already there, the number coming back through an output parameter. The server service
 * adds array forms and a removal by group, which the model service does not have. The
 * administration check is a free function because it depends only on the base, the group and the
 * user, and not on either service.
 */
#pragma once

#include "users/services/ServiceBaseUtilisateurs.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/Resultat.h"

#include "calc/contrats/OptionOperationTableau.h"

#include <cstdint>

// A user's group on a data server: one assignment per user and server.
#define TAV_METHODES_IServiceAffectationUtilisateur(METHODE)                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAffectationUtilisateur))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauAffectationsUtilisateur),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterUtilisateurAuGroupe, (ENTREE, uint32_t, ANumeroServeurDonnees),          \
            (ENTREE, uint32_t, ANumeroUtilisateur), (ENTREE, uint32_t, ANumeroGroupe),             \
            (SORTIE, uint32_t, ANumeroCreeOuModifie))                                              \
    METHODE(void, AffecterTableauUtilisateursAuGroupe, (ENTREE, uint32_t, ANumeroServeurDonnees),  \
            (OUVERT, uint32_t, ATableauUtilisateurs), (ENTREE, uint32_t, ANumeroGroupe))           \
    METHODE(void, RetirerUtilisateurDuGroupe, (ENTREE, uint32_t, ANumeroServeurDonnees),           \
            (ENTREE, uint32_t, ANumeroUtilisateur), (ENTREE, uint32_t, ANumeroGroupe))             \
    METHODE(void, RetirerTableauUtilisateursDuGroupe, (ENTREE, uint32_t, ANumeroServeurDonnees),   \
            (OUVERT, uint32_t, ATableauUtilisateurs), (ENTREE, uint32_t, ANumeroGroupe))
// SupprimerTableau is the only operation here that returns a result object and lets the caller
// choose the error option. The other two array operations return void and take no option.
TAV_INTERFACE_DECRITE(IServiceAffectationUtilisateur, IInterface,
                      "{5B8E2F17-4C9A-4D36-A1E0-7F3B6C2D9E48}",
                      TAV_METHODES_IServiceAffectationUtilisateur)

// The same for a data-server model.
#define TAV_METHODES_IServiceModeleAffectationUtilisateur(METHODE)                                 \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroModeleAffectationUtilisateur))              \
    METHODE(void, AffecterUtilisateurAuGroupe, (ENTREE, uint32_t, ANumeroModeleServeurDonnees),    \
            (ENTREE, uint32_t, ANumeroUtilisateur), (ENTREE, uint32_t, ANumeroGroupe),             \
            (SORTIE, uint32_t, ANumeroCreeOuModifie))
TAV_INTERFACE_DECRITE(IServiceModeleAffectationUtilisateur, IInterface,
                      "{A3D61E92-8F47-4B05-9C2E-1D7A4F8B3C60}",
                      TAV_METHODES_IServiceModeleAffectationUtilisateur)

// No operation opens a transaction: each row change stands alone, and an array operation that
// stops on an error keeps the elements it has done.
class TServiceAffectationUtilisateur : public TServiceBaseUtilisateurs,
                                       public IServiceAffectationUtilisateur {
    TAV_INTERFACES(TServiceAffectationUtilisateur, TServiceBaseUtilisateurs,
                   IServiceAffectationUtilisateur)
    TAV_CLASSE(TServiceAffectationUtilisateur, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Takes the number of the assignment itself, not that of the user. A caller that knows only
    // server, user and group uses RetirerUtilisateurDuGroupe, which finds the number and ends
    // here.
    void Supprimer(uint32_t ANumeroAffectationUtilisateur) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAffectationsUtilisateur,
                                     TypeOptionOperationTableau AOption) override;
    // Creates the assignment or moves it to another group. ANumeroCreeOuModifie also receives the
    // number when the user was already in the group, so a number does not prove that something was
    // written.
    void AffecterUtilisateurAuGroupe(uint32_t ANumeroServeurDonnees, uint32_t ANumeroUtilisateur,
                                     uint32_t ANumeroGroupe,
                                     uint32_t &ANumeroCreeOuModifie) override;
    void AffecterTableauUtilisateursAuGroupe(uint32_t ANumeroServeurDonnees,
                                             std::span<const uint32_t> ATableauUtilisateurs,
                                             uint32_t ANumeroGroupe) override;
    // Does nothing when the user has no assignment on the server or belongs to another group
    // there, so repeating the call is harmless.
    void RetirerUtilisateurDuGroupe(uint32_t ANumeroServeurDonnees, uint32_t ANumeroUtilisateur,
                                    uint32_t ANumeroGroupe) override;
    // One server and one group serve the whole array; only the user varies from one element to the
    // next.
    void RetirerTableauUtilisateursDuGroupe(uint32_t ANumeroServeurDonnees,
                                            std::span<const uint32_t> ATableauUtilisateurs,
                                            uint32_t ANumeroGroupe) override;

protected:
    // Has to follow the interface's macro list, because it names the methods and parameters as
    // text.
    void DefinirProxies() override;
};

// Has the same structure as the server service but works on its own table, so assigning a user on
// a model does not touch that user's server assignments.
class TServiceModeleAffectationUtilisateur : public TServiceBaseUtilisateurs,
                                             public IServiceModeleAffectationUtilisateur {
    TAV_INTERFACES(TServiceModeleAffectationUtilisateur, TServiceBaseUtilisateurs,
                   IServiceModeleAffectationUtilisateur)
    TAV_CLASSE(TServiceModeleAffectationUtilisateur, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Expects the number of a model assignment. Numbers of both kinds are plain uint32_t, so the
    // compiler does not notice when a server assignment's number is passed by mistake.
    void Supprimer(uint32_t ANumeroModeleAffectationUtilisateur) override;
    // The first number is that of a model, not of a server. Otherwise the contract is the same: at
    // most one write, and the row's number in ANumeroCreeOuModifie.
    void AffecterUtilisateurAuGroupe(uint32_t ANumeroModeleServeurDonnees,
                                     uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe,
                                     uint32_t &ANumeroCreeOuModifie) override;

protected:
    // Publishes only the two operations of the model interface, bound to the model tables.
    void DefinirProxies() override;
};

// An administration group given to a user who may not administer: "utilisateur non
// administrateur !!!", nothing written.
void VerifierAdministrateurPotentiel(const TBaseXiUTI &ABase, uint32_t AGroupe,
                                     uint32_t AUtilisateur);
