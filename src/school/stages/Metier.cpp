/*
 * Sets up the trades table with a unique index on Libelle.
 */
#include "school/stages/Metier.h"

using namespace Qt::StringLiterals;

TXiMetier_Base::TXiMetier_Base() : TXiClientServeur(u"TXiMetier"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
