/*
 * Indexes diplomas by ministerial index and by description, then uses the first index to find a
 * row number.
 */
#include "school/eleves/Diplome.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDiplome_Base::TXiDiplome_Base() : TXiClientServeur(u"TXiDiplome"_s) {
    FIndexIndMinist = CreerIndex(true, {u"IndMinist"_s});
    // Not unique: several diplomas may bear the same description.
    FIndexDescription = CreerIndex(false, {u"Description"_s});
}

uint32_t TXiDiplome::NumeroParIndMinist(const QString &AIndMinist) const {
    return NumeroDeChamp(*FIndexIndMinist, &TypeDiplome::IndMinist, AIndMinist);
}

QString TXiDiplome::GetDescription(uint32_t ADiplome) const {
    return ChampOu(Get(ADiplome), &TypeDiplome::Description);
}
