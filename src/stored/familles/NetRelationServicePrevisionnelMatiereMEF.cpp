/*
 * Links forecast services to subject links: it gives the two references that conversion translates
 * and creates the stored table. The rows hold no plain values, so these references and the row's
 * own identifier are all there is to convert.
 */
#include "stored/familles/NetRelationServicePrevisionnelMatiereMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/ServicePrevisionnel.h"
#include "school/familles/RelationMatiereMEF.h"

#include "data/net/NetBase.h"

// Both references are required, and each pairs a number in memory with a stored identifier and the
// table that translates between them.
const TReferenceVuz<TypeRelationServicePrevisionnelMatiereMEF,
                    TypeNetRelationServicePrevisionnelMatiereMEF>
    TDescriptionNetRelationServicePrevisionnelMatiereMEF::References[2] = {
        {&TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev,
         &TypeNetRelationServicePrevisionnelMatiereMEF::IdentServicePrev,
         &TableVuz<&TBaseViVur::XiServicePrevisionnel>, true},
        {&TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF,
         &TypeNetRelationServicePrevisionnelMatiereMEF::IdentRelationMatiereMEF,
         &TableVuz<&TBaseViVur::XiRelationMatiereMEF>, true}};

TNetXi *TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(TNetBase &ABase,
                                                                        uint32_t ATaille,
                                                                        uint8_t AOption) {
    // The minimum version is chosen by product: Dizudo and Dorvane both need version 20.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationServicePrevisionnelMatiereMEF>(),
        TXiRelationServicePrevisionnelMatiereMEF::ClassType(),
        QStringLiteral("RELATIONSERVICEPREVISIONNELMATIEREMEF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
