/*
 * Links educational-path entries to marking periods and finds the links by pair or by entry. The
 * constructor creates two indexes and proposes them to Referencements(). NumeroRelation and
 * PeriodesDeParcours both read the unique index, the first with the full key, the second with its
 * leading field only.
 */
#include "school/notation/RelationParcoursPeriodeNotation.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationParcoursPeriodeNotation;

TXiRelationParcoursPeriodeNotation_Base::TXiRelationParcoursPeriodeNotation_Base(
    TXiParcoursEducatif &AParcours, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiRelationParcoursPeriodeNotation"_s), FParcours(AParcours),
      FPeriodes(APeriodes) {
    FIndexParcoursPeriode =
        CreerIndex(true, {u"NumeroParcoursEducatif"_s, u"NumeroPeriodeNotation"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    Referencements().ProposerIndex(*FIndexParcoursPeriode);
    Referencements().ProposerIndex(*FIndexPeriode);
}

void TXiRelationParcoursPeriodeNotation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroParcoursEducatif"_s}, &FParcours, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

uint32_t TXiRelationParcoursPeriodeNotation::NumeroRelation(uint32_t AParcours,
                                                            uint32_t APeriode) const {
    // Filled by position, so the order of the record's fields matters. Ident is 0 because the
    // index does not compare it.
    const TypeRelation cle{0, AParcours, APeriode};
    return FIndexParcoursPeriode->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationParcoursPeriodeNotation::PeriodesDeParcours(uint32_t AParcours) const {
    TCardinalDynArray r =
        NumerosDeChamp(*FIndexParcoursPeriode, &TypeRelation::NumeroParcoursEducatif, AParcours, 1);
    // Row numbers are replaced in place by period numbers; the order stays right because the index
    // sorts an entry's rows by period.
    for (uint32_t &n : r) n = Get(n)->NumeroPeriodeNotation;
    return r;
}
