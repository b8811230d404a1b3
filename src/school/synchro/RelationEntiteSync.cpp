#include "school/synchro/RelationEntiteSync.h"

#include "data/tables/references/Referencement.h"
#include "school/synchro/EntiteSync.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEntiteSync_Base::TXiRelationEntiteSync_Base(TXiEntiteSync &AEntites)
    : TXiClientServeur(u"TXiRelationEntiteSync"_s), FEntites(AEntites) {
    FIndexMereFille = CreerIndex(true, {u"NumeroEntiteSyncMere"_s, u"NumeroEntiteSyncFille"_s});
    FIndexFille = CreerIndex(false, {u"NumeroEntiteSyncFille"_s});
    Referencements().ProposerIndex(*FIndexMereFille);
    Referencements().ProposerIndex(*FIndexFille);
}

void TXiRelationEntiteSync_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEntiteSyncFille"_s}, &FEntites, false);
    DeclarerReferencement({u"NumeroEntiteSyncMere"_s}, &FEntites, false);
}

TCardinalDynArray TXiRelationEntiteSync::RelationsDeMere(uint32_t AMere) const {
    return NumerosDeChamp(*FIndexMereFille, &TypeRelationEntiteSync::NumeroEntiteSyncMere, AMere,
                          1);
}

TCardinalDynArray TXiRelationEntiteSync::RelationsDeFille(uint32_t AFille) const {
    return NumerosDeChamp(*FIndexFille, &TypeRelationEntiteSync::NumeroEntiteSyncFille, AFille);
}
