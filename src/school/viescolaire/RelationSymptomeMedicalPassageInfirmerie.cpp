/*
 * Links infirmary visits to symptoms, with one index that starts from the visit and one that
 * starts from the symptom. The visit lookups are delegated to templates that work on any record
 * with a NumeroPassageInfirmerie field; the symptom lookup reads its own index directly.
 */
#include "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h"

#include "data/tables/references/Referencement.h"
#include "school/viescolaire/RelationsPassageInfirmerie.h"

using namespace Qt::StringLiterals;

TXiRelationSymptomeMedicalPassageInfirmerie_Base::TXiRelationSymptomeMedicalPassageInfirmerie_Base(
    TXiPassageInfirmerie &APassages, TXiSymptomeMedical &ASymptomes)
    : TXiClientServeur(u"TXiRelationSymptomeMedicalPassageInfirmerie"_s), FPassages(APassages),
      FSymptomes(ASymptomes) {
    // The visit must stay first: NumerosDePassage searches on that field alone, and the full pair
    // keeps a symptom from being linked twice to one visit.
    FIndexPassage = CreerIndex(true, {u"NumeroPassageInfirmerie"_s, u"NumeroSymptomeMedical"_s});
    FIndexSymptome = CreerIndex(false, {u"NumeroSymptomeMedical"_s});
    // Each index begins with one of the two reference fields, so both are offered for reference
    // searches.
    for (auto *index : {FIndexPassage, FIndexSymptome}) Referencements().ProposerIndex(*index);
}

void TXiRelationSymptomeMedicalPassageInfirmerie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPassageInfirmerie"_s}, &FPassages, false);
    DeclarerReferencement({u"NumeroSymptomeMedical"_s}, &FSymptomes, false);
}

uint32_t TXiRelationSymptomeMedicalPassageInfirmerie::NumeroDeRelation(uint32_t APassage,
                                                                       uint32_t ASymptome) const {
    // The member pointer tells the shared template which field receives ASymptome; the template
    // fills in the visit itself.
    return NumeroDeRelationPassage<
        TypeRelationSymptomeMedicalPassageInfirmerie,
        &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical>(*FIndexPassage,
                                                                              APassage, ASymptome);
}

TCardinalDynArray
TXiRelationSymptomeMedicalPassageInfirmerie::NumerosDePassage(uint32_t APassage) const {
    return NumerosDeRelationsDePassage(*FIndexPassage, APassage);
}

TCardinalDynArray
TXiRelationSymptomeMedicalPassageInfirmerie::NumerosDeSymptome(uint32_t ASymptome) const {
    return NumerosDeChamp(*FIndexSymptome,
                          &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
                          ASymptome);
}
