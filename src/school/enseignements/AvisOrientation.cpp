#include "school/enseignements/AvisOrientation.h"

using namespace Qt::StringLiterals;

TXiAvisOrientation_Base::TXiAvisOrientation_Base() : TXiClientServeur(u"TXiAvisOrientation"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
