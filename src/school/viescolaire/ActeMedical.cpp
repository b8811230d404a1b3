/*
 * Indexes the medical acts by their unique label when the table is built, then finds an act's
 * number through that index.
 */
#include "school/viescolaire/ActeMedical.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiActeMedical_Base::TXiActeMedical_Base() : TXiClientServeur(u"TXiActeMedical"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}

uint32_t TXiActeMedical::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeActeMedical::Libelle, ALibelle);
}
