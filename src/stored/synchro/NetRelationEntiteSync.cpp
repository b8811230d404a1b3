#include "stored/synchro/NetRelationEntiteSync.h"

#include "stored/socle/ChoixForme.h"

#include "school/synchro/EntiteSync.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationEntiteSync, TypeNetRelationEntiteSync>
    TDescriptionNetRelationEntiteSync::References[2] = {
        {&TypeRelationEntiteSync::NumeroEntiteSyncMere,
         &TypeNetRelationEntiteSync::IdentEntiteSyncMere, &TableVuz<&TBaseViVur::XiEntiteSync>,
         true},
        {&TypeRelationEntiteSync::NumeroEntiteSyncFille,
         &TypeNetRelationEntiteSync::IdentEntiteSyncFille, &TableVuz<&TBaseViVur::XiEntiteSync>,
         true}};

TNetXi *TInstanciateurRelationEntiteSync::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEntiteSync>(), TXiRelationEntiteSync::ClassType(),
        QStringLiteral("RELATIONENTITESYNC"), TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
