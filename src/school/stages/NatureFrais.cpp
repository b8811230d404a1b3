/*
 * Stores the kinds of internship cost, some predefined and some entered by users, and lets just
 * the latter be changed or deleted.
 */
#include "school/stages/NatureFrais.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiNatureFrais_Base::TXiNatureFrais_Base() : TXiClientServeur(u"TXiNatureFrais"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiNatureFrais::EstModifiable(uint32_t ANumero) const {
    const TypeNatureFrais *r = Get(ANumero);
    // An unknown number gives a null row and therefore false.
    return r && r->OrigineCreation == OCNF_Utilisateur;
}

bool TXiNatureFrais::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

uint32_t TXiNatureFrais::NumeroNatureDOrigine(TypeOrigineCreationNatureFrais AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}
