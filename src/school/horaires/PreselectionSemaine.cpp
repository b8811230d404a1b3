/*
 * Creates the week preselections table with its unique index on the label.
 */
#include "school/horaires/PreselectionSemaine.h"

using namespace Qt::StringLiterals;

TXiPreselectionSemaine_Base::TXiPreselectionSemaine_Base()
    : TXiClientServeur(u"TXiPreselectionSemaine"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
