/*
 * Records which coefficient set applies to a pupil in a grading period. Three indexes, each led by
 * a different field, serve searches by pupil, by period and by set. The final query chains the
 * steps: it corrects the period, finds the relation of the pupil for it, then reads the set from
 * that relation.
 */
#include "school/familles/RelationEleveJeuCoefficient.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationEleveJeuCoefficient;

TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base(
    TXiEleve &AEleves, TXiJeuCoefficient &AJeux, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiRelationEleveJeuCoefficient"_s), FEleves(AEleves), FJeux(AJeux),
      FPeriodes(APeriodes) {
    // Unique on pupil and period, so a pupil has one set at most per period; the set is left out
    // of the key.
    FIndexElevePeriode = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroPeriodeNotation"_s});
    FIndexPeriodeEleve = CreerIndex(false, {u"NumeroPeriodeNotation"_s, u"NumeroEleve"_s});
    FIndexJeuEleve = CreerIndex(false, {u"NumeroJeuCoefficient"_s, u"NumeroEleve"_s});
    Referencements().ProposerIndex(*FIndexElevePeriode);
    Referencements().ProposerIndex(*FIndexPeriodeEleve);
    Referencements().ProposerIndex(*FIndexJeuEleve);
}

void TXiRelationEleveJeuCoefficient_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // All three numbers are required by the record, hence false on each line.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroJeuCoefficient"_s}, &FJeux, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

uint32_t TXiRelationEleveJeuCoefficient::NumeroDeRelation(uint32_t AEleve,
                                                          uint32_t APeriode) const {
    // Filled by position: Ident, pupil, set, period. The set stays 0 because it is what the caller
    // is looking for and the index does not compare it.
    const TypeLien cle{0, AEleve, 0, APeriode};
    return FIndexElevePeriode->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexElevePeriode, &TypeLien::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::RelationsDeJeu(uint32_t AJeu) const {
    // The 1 keeps the match to the set; pupils then follow in ascending order.
    return NumerosDeChamp(*FIndexJeuEleve, &TypeLien::NumeroJeuCoefficient, AJeu, 1);
}

TCardinalDynArray TXiRelationEleveJeuCoefficient::RelationsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriodeEleve, &TypeLien::NumeroPeriodeNotation, APeriode, 1);
}

uint32_t TXiRelationEleveJeuCoefficient::GetNumeroJeuCoefficient(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeLien::NumeroJeuCoefficient);
}

uint32_t TXiRelationEleveJeuCoefficient::JeuDEleve(uint32_t AEleve, uint32_t APeriode) const {
    // APeriode is a by-value copy, so correcting it does not change the caller's variable. The
    // correction must come before the search, as the relation is looked up under the corrected
    // number.
    if (APeriode != 0) FPeriodes.CorrigerPeriodeOfficielle(APeriode);
    return GetNumeroJeuCoefficient(NumeroDeRelation(AEleve, APeriode));
}
