#include "users/Users.h"

#include "core/socle/CouchesDemarrees.h"
#include "users/droits/DroitDeTav.h"
#include "users/droits/UtilisateurConnecteBase.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"

void InitialiserUsers() {
    // The batch treatments and the base files below ask for the connected user by interface.
    TUtilisateurConnecteBase::Enregistrer();
    DeclarerCoucheDemarree(QStringLiteral("users"));
}

void EnregistrerDroitsApplication() {
    TInitialisationDroitBUDeVUZ::Enregistrer();
    TDroitDeTav::Enregistrer();
}

void RetirerDroitsApplication() {
    // The rights object goes with its last reference, and its access provider leaves the
    // global events' invoker then.
    TDroitDeTav::Retirer();
    TInitialisationDroitBUDeVUZ::Retirer();
}
