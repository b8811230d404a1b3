/*
 * Ties a forecast class and a course of study to their tables, both required, and creates the
 * table that joins them.
 */
#include "stored/previsionnel/NetRelationClassePrevMef.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/MEF.h"
#include "school/previsionnel/ClassePrev.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationClassePrevMEF, TypeNetRelationClassePrevMef>
    TDescriptionNetRelationClassePrevMef::References[2] = {
        {&TypeRelationClassePrevMEF::NumeroClassePrev,
         &TypeNetRelationClassePrevMef::IdentClassePrev, &TableVuz<&TBaseViVur::XiClassePrev>,
         true},
        {&TypeRelationClassePrevMEF::NumeroMEF, &TypeNetRelationClassePrevMef::IdentMef,
         &TableVuz<&TBaseViVur::XiMEF>, true}};

TNetXi *TInstanciateurRelationClassePrevMef::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    // The minimum is 20 for both listed products, although forecast classes start at 12 in a
    // Dorvane base: such a base at version 15 stores forecast classes but not this relation.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationClassePrevMef>(), TXiRelationClassePrevMEF::ClassType(),
        QStringLiteral("RELATIONCLASSEPREVMEF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
