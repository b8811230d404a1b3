/*
 * Indexes the statistical level codes uniquely and converts both ways, from code to row number
 * through the index and from number to code through the row.
 */
#include "school/eleves/MEFStat4GEP.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMEFStat4GEP_Base::TXiMEFStat4GEP_Base() : TXiClientServeur(u"TXiMEFStat4GEP"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
}

uint32_t TXiMEFStat4GEP::MEFStat4DeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeMEFStat4GEP::Code, ACode);
}

QString TXiMEFStat4GEP::GetCode(uint32_t AMEFStat4) const {
    return ChampOu(Get(AMEFStat4), &TypeMEFStat4GEP::Code);
}
