/*
 * Indexes first modern languages by unique label and reads a label from its number.
 */
#include "school/eleves/LV1.h"

using namespace Qt::StringLiterals;

TXiLV1_Base::TXiLV1_Base() : TXiClientServeur(u"TXiLV1"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}

QString TXiLV1::GetLibelle(uint32_t ALV1) const {
    const TypeLV1 *r = Get(ALV1);
    return r ? r->Libelle : QString();
}
