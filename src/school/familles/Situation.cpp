/*
 * Creates the three indexes of the situations table and reads a situation's long label from its
 * number.
 */
#include "school/familles/Situation.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSituation_Base::TXiSituation_Base() : TXiClientServeur(u"TXiSituation"_s) {
    // The only unique index of the three: two situations may share a CodeSconet, but not a long
    // label.
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

QString TXiSituation::GetLibelleLong(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSituation::LibelleLong);
}
