/*
 * Creates the professional domain table with a unique index on its label.
 */
#include "school/familles/DomaineProfessionnel.h"

using namespace Qt::StringLiterals;

TXiDomaineProfessionnel_Base::TXiDomaineProfessionnel_Base()
    : TXiClientServeur(u"TXiDomaineProfessionnel"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
