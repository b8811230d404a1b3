/*
 * Keeps the table of refusals, where a row says that one simulation may not put one pupil in one
 * class. The constructor builds three indexes, and DeclarerReferencements ties the three number
 * columns to their tables. The lookups search an index by its whole key or by its leading columns,
 * so the column order decides which questions an index can answer.
 */
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationIncompatibiliteEleveClassePrev;

TXiRelationIncompatibiliteEleveClassePrev_Base::TXiRelationIncompatibiliteEleveClassePrev_Base(
    TXiClassePrev &AClasses, TXiEleve &AEleves, TXiSimulationRepartitionEleve &ASimulations)
    : TXiClientServeur(u"TXiRelationIncompatibiliteEleveClassePrev"_s), FClasses(AClasses),
      FEleves(AEleves), FSimulations(ASimulations) {
    // Simulation alone and simulation with class are both leading parts of this key, which
    // RelationsDeSimulation and ElevesIncompatibles rely on. Class alone or pupil alone is not,
    // hence the two indexes below.
    FIndexSimulationClasseEleve =
        CreerIndex(true, {u"NumeroSimulation"_s, u"NumeroClassePrev"_s, u"NumeroEleve"_s});
    FIndexClasse = CreerIndex(false, {u"NumeroClassePrev"_s});
    FIndexEleve = CreerIndex(false, {u"NumeroEleve"_s});
    Referencements().ProposerIndex(*FIndexSimulationClasseEleve);
    Referencements().ProposerIndex(*FIndexClasse);
    Referencements().ProposerIndex(*FIndexEleve);
}

void TXiRelationIncompatibiliteEleveClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroSimulation"_s}, &FSimulations, false);
}

uint32_t TXiRelationIncompatibiliteEleveClassePrev::NumeroRelation(uint32_t ASimulation,
                                                                   uint32_t AClasse,
                                                                   uint32_t AEleve) const {
    // The values follow the field order of the record. All are uint32_t, so a swapped pair would
    // compile and search for another triple.
    const TypeRelation cle{0, ASimulation, AClasse, AEleve};
    return FIndexSimulationClasseEleve->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationIncompatibiliteEleveClassePrev::RelationsDeClassePrev(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasse, &TypeRelation::NumeroClassePrev, AClasse);
}

TCardinalDynArray
TXiRelationIncompatibiliteEleveClassePrev::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleve, &TypeRelation::NumeroEleve, AEleve);
}

TCardinalDynArray
TXiRelationIncompatibiliteEleveClassePrev::RelationsDeSimulation(uint32_t ASimulation) const {
    // The 1 limits the comparison to the first column of the three, so no separate index on the
    // simulation is needed.
    return NumerosDeChamp(*FIndexSimulationClasseEleve, &TypeRelation::NumeroSimulation,
                          ASimulation, 1);
}

TCardinalDynArray
TXiRelationIncompatibiliteEleveClassePrev::ElevesIncompatibles(uint32_t ASimulation,
                                                               uint32_t AClasse) const {
    // The pupil 0 is a filler, as only two columns are compared. With rows (3,10,5), (3,10,8) and
    // (3,12,5), simulation 3 and class 10 give pupils 5 and 8.
    const TypeRelation cle{0, ASimulation, AClasse, 0};
    TCardinalDynArray eleves;
    for (const uint32_t n : FIndexSimulationClasseEleve->NumerosDeCle(&cle, 2))
        eleves.append(Get(n)->NumeroEleve);
    return eleves;
}

TCardinalDynArray TXiRelationIncompatibiliteEleveClassePrev::RelationsDesEleves(
    uint32_t ASimulation, uint32_t AClasse, const TCardinalDynArray &AEleves) const {
    TCardinalDynArray relations;
    relations.reserve(AEleves.size());
    // The 0 of a pupil without a row is appended too, which keeps entry i matched to AEleves[i]. A
    // pupil given twice gets two entries.
    for (const uint32_t e : AEleves) relations.append(NumeroRelation(ASimulation, AClasse, e));
    return relations;
}
