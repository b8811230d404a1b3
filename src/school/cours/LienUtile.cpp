/*
 * Builds a separate unique index for each of address, label and order, and looks up a link's order
 * by its row number.
 */
#include "school/cours/LienUtile.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLienUtile_Base::TXiLienUtile_Base() : TXiClientServeur(u"TXiLienUtile"_s) {
    FIndexURL = CreerIndex(true, {u"URL"_s});
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrdre = CreerIndex(true, {u"Ordre"_s});
}

int32_t TXiLienUtile::GetOrdre(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeLienUtile::Ordre, -1);
}
