/*
 * Builds the grant table's indexes and answers lookups on it: from a code to a row number through
 * the unique index, then from a number to the row's texts.
 */
#include "school/familles/Bourse.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiBourse_Base::TXiBourse_Base() : TXiClientServeur(u"TXiBourse"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
    FIndexBourseNationale = CreerIndex(false, {u"BourseNationale"_s});
    FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"_s});
}

// Codes are unique, so at most one row can answer; 0 means none.
uint32_t TXiBourse::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeBourse::Code, ACode);
}

QString TXiBourse::GetCode(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeBourse::Code);
}

QString TXiBourse::GetLibelleCourt(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeBourse::LibelleCourt);
}

QString TXiBourse::GetLibelleLong(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeBourse::LibelleLong);
}
