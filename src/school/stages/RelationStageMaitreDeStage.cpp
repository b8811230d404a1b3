/*
 * Links internships to their supervisors and lists either side from the other. Three indexes serve
 * the queries: by internship and supervisor, by supervisor and internship, and by internship and
 * rank. Each list takes its order from the second column of the index it reads, so choosing an
 * index also chooses the order.
 */
#include "school/stages/RelationStageMaitreDeStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationStageMaitreDeStage;

TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage &AMaitres,
                                                                       TXiStage &AStages)
    : TXiClientServeur(u"TXiRelationStageMaitreDeStage"_s), FMaitres(AMaitres), FStages(AStages) {
    // A supervisor is attached to an internship at most once, whatever his rank.
    FIndexStageMaitre = CreerIndex(true, {u"NumeroStage"_s, u"NumeroMaitreDeStage"_s});
    FIndexMaitreStage = CreerIndex(false, {u"NumeroMaitreDeStage"_s, u"NumeroStage"_s});
    // Not unique, so two supervisors of an internship may hold the same rank.
    FIndexStageOrdre = CreerIndex(false, {u"NumeroStage"_s, u"OrdreHierarchique"_s});
    // Between them, these two indexes start with each of the two referenced columns. The rank
    // index adds no other leading column and is not offered.
    for (auto *index : {FIndexStageMaitre, FIndexMaitreStage})
        Referencements().ProposerIndex(*index);
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMaitreDeStage"_s}, &FMaitres, false);
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
}

uint32_t TXiRelationStageMaitreDeStage::NumeroRelationStageMaitre(uint32_t AStage,
                                                                  uint32_t AMaitre) const {
    TypeRelation cle{};
    cle.NumeroStage = AStage;
    cle.NumeroMaitreDeStage = AMaitre;
    return FIndexStageMaitre->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStageMaitreDeStage::NumerosRelationsDeStageMaitre(uint32_t AStage) const {
    return NumerosDeChamp(*FIndexStageOrdre, &TypeRelation::NumeroStage, AStage, 1);
}

// Gives the same supervisors as MaitresDeStageParOrdre in another order. With supervisor 9 at rank
// 1 and supervisor 4 at rank 2, this one returns 4, 9 and the other 9, 4.
TCardinalDynArray TXiRelationStageMaitreDeStage::MaitresDeStageDeStage(uint32_t AStage) const {
    TCardinalDynArray r;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexStageMaitre, &TypeRelation::NumeroStage, AStage, 1))
        r.append(Get(n)->NumeroMaitreDeStage);
    return r;
}

TCardinalDynArray TXiRelationStageMaitreDeStage::StagesDeMaitreDeStage(uint32_t AMaitre) const {
    TCardinalDynArray r;
    // Only the supervisor is compared, and the internship number, second in the index, sorts the
    // result.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexMaitreStage, &TypeRelation::NumeroMaitreDeStage, AMaitre, 1))
        r.append(Get(n)->NumeroStage);
    return r;
}

TCardinalDynArray TXiRelationStageMaitreDeStage::MaitresDeStageParOrdre(uint32_t AStage) const {
    TCardinalDynArray r;
    for (const uint32_t n : NumerosRelationsDeStageMaitre(AStage))
        r.append(Get(n)->NumeroMaitreDeStage);
    return r;
}

uint32_t TXiRelationStageMaitreDeStage::NumeroRelationMaitreAOrdre(uint32_t AStage,
                                                                   int32_t AOrdre) const {
    // The supervisor stays 0 in the key without harm, as this index holds only internship and
    // rank. When several rows share the rank, a single number is still returned.
    TypeRelation cle{};
    cle.NumeroStage = AStage;
    cle.OrdreHierarchique = AOrdre;
    return FIndexStageOrdre->NumeroDeCle(&cle);
}
