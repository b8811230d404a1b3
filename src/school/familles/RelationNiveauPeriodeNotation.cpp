/*
 * Keeps the links between levels and grading periods and finds them from either side. Two indexes
 * hold the same two fields in opposite orders, so that a search on the period alone or on the
 * level alone can each use a leading field. The index that starts with the period is unique and
 * also finds the one link of a given pair.
 */
#include "school/familles/RelationNiveauPeriodeNotation.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationNiveauPeriodeNotation;

TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base(
    TXiNiveau &ANiveaux, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiRelationNiveauPeriodeNotation"_s), FNiveaux(ANiveaux),
      FPeriodes(APeriodes) {
    // Unique: a second link for the same period and level is a duplicate.
    FIndexPeriodeNiveau = CreerIndex(true, {u"NumeroPeriodeNotation"_s, u"NumeroNiveau"_s});
    // Need not be unique, since the index above already rules out a repeated pair.
    FIndexNiveauPeriode = CreerIndex(false, {u"NumeroNiveau"_s, u"NumeroPeriodeNotation"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    Referencements().ProposerIndex(*FIndexPeriodeNiveau);
    Referencements().ProposerIndex(*FIndexNiveauPeriode);
}

void TXiRelationNiveauPeriodeNotation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Neither reference accepts 0: a link needs both its level and its period.
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

uint32_t TXiRelationNiveauPeriodeNotation::NumeroRelation(uint32_t APeriode,
                                                          uint32_t ANiveau) const {
    // Filled by position in the order of the struct, so the level comes before the period, the
    // reverse of the parameters. The identifier and origin are not fields of this index and play
    // no part in the search.
    const TypeLien cle{0, OCRNPN_Utilisateur, ANiveau, APeriode};
    return FIndexPeriodeNiveau->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationNiveauPeriodeNotation::RelationsDeNiveau(uint32_t ANiveau) const {
    // Compares the level alone; the links come out by period.
    return NumerosDeChamp(*FIndexNiveauPeriode, &TypeLien::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray
TXiRelationNiveauPeriodeNotation::RelationsDePeriodeNotation(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriodeNiveau, &TypeLien::NumeroPeriodeNotation, APeriode, 1);
}
