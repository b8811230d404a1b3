/*
 * Creates a unique index on the template name and finds a template's number through it.
 */
#include "users/tables/ModeleServeurDonnees.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiModeleServeurDonnees_Base::TXiModeleServeurDonnees_Base()
    : TXiClientServeur(u"TXiModeleServeurDonnees"_s) {
    FIndexNom = CreerIndex(true, {u"NomModeleServeurDonnees"_s});
}

uint32_t TXiModeleServeurDonnees_Base::NumeroModeleDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeModeleServeurDonnees::NomModeleServeurDonnees, ANom);
}
