/*
 * Registers the grouping table under its name, with a unique index on the label.
 */
#include "school/horaires/RegroupementPeriode.h"

using namespace Qt::StringLiterals;

TXiRegroupementPeriode_Base::TXiRegroupementPeriode_Base()
    : TXiClientServeur(u"TXiRegroupementPeriode"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
