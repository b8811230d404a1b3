/*
 * Stores pupils' ECTS credits against a period-service relation and finds them from either side.
 * The constructor creates two indexes and proposes both to the referencing layer, while
 * DeclarerReferencements ties the two number fields to the tables they point into. Pupil lookups
 * share the unique two-column index, and relation lookups have one of their own.
 */
#include "school/notation/ECTSEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiECTSEleve_Base::TXiECTSEleve_Base(TXiEleve &AEleves,
                                     TXiRelationPeriodeNotationService &ARelations)
    : TXiClientServeur(u"TXiECTSEleve"_s), FEleves(AEleves), FRelations(ARelations) {
    FIndexEleveRelation =
        CreerIndex(true, {u"NumeroEleve"_s, u"NumeroRelationPeriodeNotationService"_s});
    FIndexRelation = CreerIndex(false, {u"NumeroRelationPeriodeNotationService"_s});
    Referencements().ProposerIndex(*FIndexEleveRelation);
    Referencements().ProposerIndex(*FIndexRelation);
}

void TXiECTSEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroRelationPeriodeNotationService"_s}, &FRelations, false);
}

TCardinalDynArray TXiECTSEleve::ECTSDeEleve(uint32_t AEleve) const {
    // The final 1 keeps the comparison to the first index column, so a pupil's rows match whatever
    // their relation.
    return NumerosDeChamp(*FIndexEleveRelation, &TypeECTSEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiECTSEleve::ECTSDeRelationPeriodeNotationService(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelation, &TypeECTSEleve::NumeroRelationPeriodeNotationService,
                          ARelation);
}
