/*
 * Indexes the GEP modalities by national code in a unique index and finds a row's number through
 * it.
 */
#include "school/cours/ModaliteGEP.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiModaliteGEP_Base::TXiModaliteGEP_Base() : TXiClientServeur(u"TXiModaliteGEP"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
}

uint32_t TXiModaliteGEP::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeModaliteGEP::Code, ACode);
}
