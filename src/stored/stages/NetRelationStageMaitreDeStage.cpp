#include "stored/stages/NetRelationStageMaitreDeStage.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/MaitreDeStage.h"
#include "school/stages/Stage.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationStageMaitreDeStage, TypeNetRelationStageMaitreDeStage>
    TDescriptionNetRelationStageMaitreDeStage::References[2] = {
        {&TypeRelationStageMaitreDeStage::NumeroStage,
         &TypeNetRelationStageMaitreDeStage::IdentStage, &TableVuz<&TBaseViVur::XiStage>, true},
        {&TypeRelationStageMaitreDeStage::NumeroMaitreDeStage,
         &TypeNetRelationStageMaitreDeStage::IdentMaitreDeStage,
         &TableVuz<&TBaseViVur::XiMaitreDeStage>, true}};

TNetXi *TInstanciateurRelationStageMaitreDeStage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationStageMaitreDeStage>(), TXiRelationStageMaitreDeStage::ClassType(),
        QStringLiteral("RELATIONSTAGEMAITREDESTAGE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
