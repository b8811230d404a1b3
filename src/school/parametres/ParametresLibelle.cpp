/*
 * Gives a new base its two week labels, taken from translatable resources.
 */
#include "school/parametres/ParametresLibelle.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ParametresVuz_Libelle, RS_LibelleSemaineA, "Q1")
TAV_RESSOURCE(ParametresVuz_Libelle, RS_LibelleSemaineB, "Q2")

TAV_BLOC_DEFINITIONS(Libelle)

void TParametresLibelle::InitialiserNouvelleBase() {
    // The translated text itself is stored, so a later change of the interface language leaves the
    // label as it was.
    FLibelleSemaineA = ChargerChaineRessourceTraduite(ParametresVuz_Libelle_RS_LibelleSemaineA);
    FLibelleSemaineB = ChargerChaineRessourceTraduite(ParametresVuz_Libelle_RS_LibelleSemaineB);
}
