/*
 * Stores which calendar periods belong to which grouping, one row per pair, and answers lookups
 * that start from a grouping. Two unique indexes hold the same pair in opposite column orders, so
 * either side can be searched by its leading column. The queries here use the grouping-first
 * index, for one exact pair or for all the rows of a grouping.
 */
#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationRegroupementPeriodePeriodeCalendrier;

TXiRelationRegroupementPeriodePeriodeCalendrier_Base::
    TXiRelationRegroupementPeriodePeriodeCalendrier_Base(TXiPeriodeCalendrier &APeriodes,
                                                         TXiRegroupementPeriode &ARegroupements)
    : TXiClientServeur(u"TXiRelationRegroupementPeriodePeriodeCalendrier"_s), FPeriodes(APeriodes),
      FRegroupements(ARegroupements) {
    FIndexRegroupementPeriode =
        CreerIndex(true, {u"NumeroRegroupementPeriode"_s, u"NumeroPeriodeCalendrier"_s});
    FIndexPeriodeRegroupement =
        CreerIndex(true, {u"NumeroPeriodeCalendrier"_s, u"NumeroRegroupementPeriode"_s});
    // Each index leads with one of the two columns declared as references below.
    Referencements().ProposerIndex(*FIndexRegroupementPeriode);
    Referencements().ProposerIndex(*FIndexPeriodeRegroupement);
}

void TXiRelationRegroupementPeriodePeriodeCalendrier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPeriodeCalendrier"_s}, &FPeriodes, false);
    DeclarerReferencement({u"NumeroRegroupementPeriode"_s}, &FRegroupements, false);
}

uint32_t TXiRelationRegroupementPeriodePeriodeCalendrier::NumeroRelation(uint32_t ARegroupement,
                                                                         uint32_t APeriode) const {
    // Positional: Ident, grouping, period. Ident is not a column of the index, so its 0 plays no
    // part in the search.
    const TypeRelation cle{0, ARegroupement, APeriode};
    return FIndexRegroupementPeriode->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationRegroupementPeriodePeriodeCalendrier::RelationsDeRegroupement(
    uint32_t ARegroupement) const {
    // The final 1 compares the first column only; rows of the same grouping then follow the second
    // column, the period number.
    return NumerosDeChamp(*FIndexRegroupementPeriode, &TypeRelation::NumeroRegroupementPeriode,
                          ARegroupement, 1);
}

TCardinalDynArray TXiRelationRegroupementPeriodePeriodeCalendrier::PeriodesDeRegroupement(
    uint32_t ARegroupement) const {
    TCardinalDynArray r = RelationsDeRegroupement(ARegroupement);
    // Each row number is replaced in place by the period number of that row, so the increasing
    // order is kept.
    for (uint32_t &n : r) n = Get(n)->NumeroPeriodeCalendrier;
    return r;
}
