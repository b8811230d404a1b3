/*
 * Links forecast structures to subject links, by giving the two references that conversion
 * translates and by creating the stored table.
 */
#include "stored/familles/NetRelationStructureMatiereMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"

#include "data/net/NetBase.h"

// Both references are required. The second pairs two spellings, MEF in memory and Mef in the
// stored row, and the stored one has to stay as it is declared.
const TReferenceVuz<TypeRelationStructureMatiereMEF, TypeNetRelationStructureMatiereMEF>
    TDescriptionNetRelationStructureMatiereMEF::References[2] = {
        {&TypeRelationStructureMatiereMEF::NumeroStructure,
         &TypeNetRelationStructureMatiereMEF::IdentStructure,
         &TableVuz<&TBaseViVur::XiStructurePRV>, true},
        {&TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF,
         &TypeNetRelationStructureMatiereMEF::IdentRelationMatiereMef,
         &TableVuz<&TBaseViVur::XiRelationMatiereMEF>, true}};

TNetXi *TInstanciateurRelationStructureMatiereMEF::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    // Dizudo and Dorvane bases need version 20 for this table; the product of the base decides.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationStructureMatiereMEF>(), TXiRelationStructureMatiereMEF::ClassType(),
        QStringLiteral("RELATIONSTRUCTUREMATIEREMEF"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
