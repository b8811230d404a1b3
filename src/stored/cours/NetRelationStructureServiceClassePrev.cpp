/*
 * Supplies the two links of the row joining a forecast service to a class structure, and creates
 * its table with the minimum version of the base's product.
 */
#include "stored/cours/NetRelationStructureServiceClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"

#include "data/net/NetBase.h"

// Each entry pairs the in-memory row number with the stored identifier and the table that relates
// them; the closing true marks the link as required. The two entries differ only by their member
// pointers and table, so swapping a table would still compile and resolve identifiers against the
// wrong rows.
const TReferenceVuz<TypeRelationStructureServiceClassePrev,
                    TypeNetRelationStructureServiceClassePrev>
    TDescriptionNetRelationStructureServiceClassePrev::References[2] = {
        {&TypeRelationStructureServiceClassePrev::NumeroStructure,
         &TypeNetRelationStructureServiceClassePrev::IdentStructure,
         &TableVuz<&TBaseViVur::XiStructureClassePrev>, true},
        {&TypeRelationStructureServiceClassePrev::NumeroService,
         &TypeNetRelationStructureServiceClassePrev::IdentService,
         &TableVuz<&TBaseViVur::XiServicePrevisionnel>, true}};

TNetXi *TInstanciateurRelationStructureServiceClassePrev::Instancier(TNetBase &ABase,
                                                                     uint32_t ATaille,
                                                                     uint8_t AOption) {
    // A Dizudo base at 19 is below the minimum given here, one at 20 reaches it.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationStructureServiceClassePrev>(),
        TXiRelationStructureServiceClassePrev::ClassType(),
        QStringLiteral("RELATIONSTRUCTURESERVICECLASSEPREV"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
