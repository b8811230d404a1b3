/*
 * Gives the portal table a unique index on the name.
 */
#include "school/etablissement/CDI.h"

using namespace Qt::StringLiterals;

TXiCDI_Base::TXiCDI_Base() : TXiClientServeur(u"TXiCDI"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}
