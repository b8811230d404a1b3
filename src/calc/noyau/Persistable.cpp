/*
 * Decides whether requests go to a server: an attached base settles it alone, the interlocutor
 * manager being asked only without one.
 */
#include "calc/noyau/Persistable.h"

#include "calc/contrats/LienBaseDistante.h"
#include "core/services/Interlocuteur.h"
#include "data/base/BaseXi.h"

bool TPersistable::ClientBaseDistante() const {
    if (FBasePersistance) {
        TPtr<ILienBaseDistante> lien;
        return FBasePersistance->TryGetExtension(lien) && lien->ClientBaseDistante();
    }
    return bool(ObtenirInterlocuteur(FonctionServeurDonnees));
}
