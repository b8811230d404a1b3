/*
 * Finds a user's group on the current data server, then compares the origin of that group with the
 * predefined one each question is about.
 */
#include "users/base/RequetesUtilisateur.h"

#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

// The same user may get another answer once the current server changes, since the group is looked
// up for that server.
bool TRequetesUtilisateur::EstDuGroupeDOrigine(uint32_t AUtilisateur, uint8_t AOrigine) const {
    const uint32_t groupe = FAffectations.GroupeDeUtilisateurSurServeur(
        AUtilisateur, FServeurs.GetNumeroServeurDonneesCourant());
    return FGroupes.EstGroupeDOrigine(groupe, TypeOrigineCreationGroupeUtilisateur(AOrigine));
}

bool TRequetesUtilisateur::EstUtilisateurAdministration(uint32_t AUtilisateur) const {
    return EstDuGroupeDOrigine(AUtilisateur, OCGU_Admin);
}

bool TRequetesUtilisateur::EstUtilisateurInfirmerie(uint32_t AUtilisateur) const {
    return EstDuGroupeDOrigine(AUtilisateur, OCGU_Infirmerie);
}

bool TRequetesUtilisateur::EstUtilisateurMedecin(uint32_t AUtilisateur) const {
    return EstDuGroupeDOrigine(AUtilisateur, OCGU_Medecin);
}
