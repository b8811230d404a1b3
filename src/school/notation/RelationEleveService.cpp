/*
 * Indexes pupils' bonus rows in both directions, so that the rows of one pupil and the rows of one
 * service-period setting are each found by the leading field of an index.
 */
#include "school/notation/RelationEleveService.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEleveService_Base::TXiRelationEleveService_Base(
    TXiEleve &AEleves, TXiRelationPeriodeNotationService &ARelations)
    : TXiClientServeur(u"TXiRelationEleveService"_s), FEleves(AEleves), FRelations(ARelations) {
    const QString eleve = u"NumeroEleve"_s, relation = u"NumeroRelationPeriodeNotationService"_s;
    // Unique on the pair: a pupil has at most one bonus row per setting.
    FIndexEleveRelation = CreerIndex(true, {eleve, relation});
    FIndexRelationEleve = CreerIndex(false, {relation, eleve});
}

void TXiRelationEleveService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Both references are required, hence false.
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroRelationPeriodeNotationService"_s}, &FRelations, false);
}

TCardinalDynArray TXiRelationEleveService::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveRelation, &TypeRelationEleveService::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationEleveService::RelationsDeRelationPeriodeNotationService(uint32_t ARelation) const {
    // The reversed index puts the setting first; comparing that one field leaves the pupil free,
    // and the rows come out in pupil order.
    return NumerosDeChamp(*FIndexRelationEleve,
                          &TypeRelationEleveService::NumeroRelationPeriodeNotationService,
                          ARelation, 1);
}
