/*
 * Resolves the connected user from two sources in turn and publishes one shared object for that
 * question in the extension dictionary. That object keeps no number of its own, so it need not be
 * registered again after a login.
 */
#include "users/droits/UtilisateurConnecteBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/contrats/UtilisateurConnecte.h"

uint32_t TUtilisateurConnecteBase::NumeroUtilisateurConnecte() {
    TPtr<IGestionUtilisateurConnecte> connecte;
    // A manager that is present has the last word: if it answers 0, the users base is not
    // consulted.
    if (TryGetExtension<IGestionUtilisateurConnecte>(connecte) && connecte)
        return connecte->GetNumeroUtilisateurConnecte();
    TPtr<IGestionBaseUtilisateurs> gestion;
    return DonnerGestionBaseUtilisateurs(gestion) && gestion ? gestion->NumeroUtilisateurConnecte()
                                                             : 0;
}

void TUtilisateurConnecteBase::Enregistrer() {
    // The dictionary refuses a second registration.
    TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateurConnecteBase::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IUtilisateurConnecteBase::IID,
        TPtr<IInterface>(Creer<TUtilisateurConnecteBase>()->CommeInterface()));
}

void TUtilisateurConnecteBase::Retirer() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateurConnecteBase::IID);
}
