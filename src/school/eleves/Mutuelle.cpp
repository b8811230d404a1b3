/*
 * Builds the table of mutual insurers with its two indexes on the name, and reads a name by row
 * number.
 */
#include "school/eleves/Mutuelle.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMutuelle_Base::TXiMutuelle_Base() : TXiClientServeur(u"TXiMutuelle"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexNomNonUnique = CreerIndex(false, {u"Nom"_s});
}

QString TXiMutuelle::GetNom(uint32_t AMutuelle) const {
    return ChampOu(Get(AMutuelle), &TypeMutuelle::Nom);
}
