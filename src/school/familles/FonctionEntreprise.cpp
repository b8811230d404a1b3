#include "school/familles/FonctionEntreprise.h"

using namespace Qt::StringLiterals;

TXiFonctionEntreprise_Base::TXiFonctionEntreprise_Base()
    : TXiClientServeur(u"TXiFonctionEntreprise"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
}
