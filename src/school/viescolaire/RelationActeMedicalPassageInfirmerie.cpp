/*
 * Links medical acts to infirmary visits and answers lookups from either side. The constructor
 * builds one index keyed by visit then act and another keyed by act, and offers both to the
 * reference registry; DeclarerReferencements ties the two number columns to their tables. The
 * lookups go through these indexes, so they depend on the constructor having set both pointers.
 */
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"

#include "data/tables/references/Referencement.h"
#include "school/viescolaire/RelationsPassageInfirmerie.h"

using namespace Qt::StringLiterals;

TXiRelationActeMedicalPassageInfirmerie_Base::TXiRelationActeMedicalPassageInfirmerie_Base(
    TXiActeMedical &AActes, TXiPassageInfirmerie &APassages)
    : TXiClientServeur(u"TXiRelationActeMedicalPassageInfirmerie"_s), FActes(AActes),
      FPassages(APassages) {
    // Visit 4 may hold acts 9 and 10, but a second row (4, 9) would break the unique key.
    FIndexPassage = CreerIndex(true, {u"NumeroPassageInfirmerie"_s, u"NumeroActeMedical"_s});
    FIndexActe = CreerIndex(false, {u"NumeroActeMedical"_s});
    for (auto *index : {FIndexPassage, FIndexActe}) Referencements().ProposerIndex(*index);
}

void TXiRelationActeMedicalPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPassageInfirmerie"_s}, &FPassages, false);
    DeclarerReferencement({u"NumeroActeMedical"_s}, &FActes, false);
}

uint32_t TXiRelationActeMedicalPassageInfirmerie::NumeroDeRelation(uint32_t APassage,
                                                                   uint32_t AActe) const {
    return NumeroDeRelationPassage<TypeRelationActeMedicalPassageInfirmerie,
                                   &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical>(
        *FIndexPassage, APassage, AActe);
}

TCardinalDynArray
TXiRelationActeMedicalPassageInfirmerie::NumerosDePassage(uint32_t APassage) const {
    return NumerosDeRelationsDePassage(*FIndexPassage, APassage);
}

TCardinalDynArray TXiRelationActeMedicalPassageInfirmerie::NumerosDActe(uint32_t AActe) const {
    // The unique index starts with the visit, so a search by act alone needs this one.
    return NumerosDeChamp(*FIndexActe, &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical,
                          AActe);
}
