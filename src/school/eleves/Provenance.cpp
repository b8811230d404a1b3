/*
 * Builds the table of pupils' origins and its indexes, and answers lookups in both directions:
 * from an exact long label to a row number, and from a row number to its label or national code.
 */
#include "school/eleves/Provenance.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiProvenance_Base::TXiProvenance_Base() : TXiClientServeur(u"TXiProvenance"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    // Not unique, so several origins may share one national code.
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

uint32_t TXiProvenance::NumeroParLibelleLong(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeProvenance::LibelleLong, ALibelle);
}

QString TXiProvenance::GetLibelleLong(uint32_t AProvenance) const {
    return ChampOu(Get(AProvenance), &TypeProvenance::LibelleLong);
}

QString TXiProvenance::GetCodeSconet(uint32_t AProvenance) const {
    return ChampOu(Get(AProvenance), &TypeProvenance::CodeSconet);
}
