/*
 * Links internships to the grading periods they count in. The unique index on internship and
 * period serves both the exact lookup and the list of an internship's periods, while a second
 * index searches from the period alone. PeriodesDeStage builds on NumerosRelationsDeStagePeriode
 * and turns its row numbers into period numbers.
 */
#include "school/stages/RelationStagePeriodeNotation.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationStagePeriodeNotation;

TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base(
    TXiPeriodeNotation &APeriodes, TXiStage &AStages)
    : TXiClientServeur(u"TXiRelationStagePeriodeNotation"_s), FPeriodes(APeriodes),
      FStages(AStages) {
    // An internship counts at most once in a period.
    FIndexStagePeriode = CreerIndex(true, {u"NumeroStage"_s, u"NumeroPeriodeNotation"_s});
    // Needed because the unique index starts with the internship and cannot be searched by period
    // only.
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    for (auto *index : {FIndexStagePeriode, FIndexPeriode}) Referencements().ProposerIndex(*index);
}

void TXiRelationStagePeriodeNotation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
}

uint32_t TXiRelationStagePeriodeNotation::NumeroRelationStagePeriode(uint32_t AStage,
                                                                     uint32_t APeriode) const {
    TypeRelation cle{};
    cle.NumeroStage = AStage;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexStagePeriode->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStagePeriodeNotation::NumerosRelationsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeRelation::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray
TXiRelationStagePeriodeNotation::NumerosRelationsDeStagePeriode(uint32_t AStage) const {
    // Despite the method's name, only the internship is compared, as the final 1 says. The period
    // merely sorts the rows.
    return NumerosDeChamp(*FIndexStagePeriode, &TypeRelation::NumeroStage, AStage, 1);
}

TCardinalDynArray TXiRelationStagePeriodeNotation::PeriodesDeStage(uint32_t AStage) const {
    TCardinalDynArray r;
    // The rows come by period, so no sort is needed. If the internship's rows 12 and 15 hold
    // periods 6 and 2, they arrive as 15, 12 and give 2, 6.
    for (const uint32_t n : NumerosRelationsDeStagePeriode(AStage))
        r.append(Get(n)->NumeroPeriodeNotation);
    return r;
}
