/*
 * Names the table of tax collectors and indexes it uniquely by collector name.
 */
#include "school/etablissement/CollecteurTaxeApprentissage.h"

using namespace Qt::StringLiterals;

TXiCollecteurTaxeApprentissage_Base::TXiCollecteurTaxeApprentissage_Base()
    : TXiClientServeur(u"TXiCollecteurTaxeApprentissage"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}
