/*
 * Indexes insurers by name in two ways and reads a name back from a row number.
 */
#include "school/eleves/CompagnieAssurance.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiCompagnieAssurance_Base::TXiCompagnieAssurance_Base()
    : TXiClientServeur(u"TXiCompagnieAssurance"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexNomSansCasse = CreerIndex(false, {u"Nom^"_s});
}

// Empty when no row has this number.
QString TXiCompagnieAssurance::GetNom(uint32_t ACompagnie) const {
    return ChampOu(Get(ACompagnie), &TypeCompagnieAssurance::Nom);
}
