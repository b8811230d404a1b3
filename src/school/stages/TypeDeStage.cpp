/*
 * Indexes the kinds of internship and refuses to change or delete those whose numbers are in
 * FVerrouilles.
 */
#include "school/stages/TypeDeStage.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiTypeDeStage_Base::TXiTypeDeStage_Base() : TXiClientServeur(u"TXiTypeDeStage"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

bool TXiTypeDeStage::EstModifiable(uint32_t ANumero) const {
    // The lock can only add a refusal: a kind outside the set must still pass the base class's own
    // test.
    return !FVerrouilles.Contains(ANumero) && TXiTypeDeStage_Base::EstModifiable(ANumero);
}

bool TXiTypeDeStage::EstSupprimable(uint32_t ANumero) const {
    return !FVerrouilles.Contains(ANumero) && TXiTypeDeStage_Base::EstSupprimable(ANumero);
}

uint32_t TXiTypeDeStage::NumeroDeOrigine(TypeOrigineCreationTypeDeStage AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}
