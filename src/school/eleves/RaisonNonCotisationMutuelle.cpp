/*
 * Builds the table of reasons and its two label indexes, and reads a reason's label from its
 * number.
 */
#include "school/eleves/RaisonNonCotisationMutuelle.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRaisonNonCotisationMutuelle_Base::TXiRaisonNonCotisationMutuelle_Base()
    : TXiClientServeur(u"TXiRaisonNonCotisationMutuelle"_s) {
    // Unique on the exact label, while the caseless index accepts duplicates.
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

QString TXiRaisonNonCotisationMutuelle::GetLibelle(uint32_t ARaison) const {
    return ChampOu(Get(ARaison), &TypeRaisonNonCotisationMutuelle::Libelle);
}
