/*
 * Describes how the links between an assignment, a service and its marking periods are translated,
 * and creates their table. The four references are data in a list, with no conversion written
 * here, and one layout serves for all versions.
 */
#include "stored/notation/NetRelationDevoirService.h"

#include "stored/socle/ChoixForme.h"

#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

// Both periods are looked up in the same table, XiPeriodeNotation. The secondary one is the only
// entry whose last flag is false. The assignment table is reached through the base member
// XrEverer.
const TReferenceVuz<TypeRelationDevoirService, TypeNetRelationDevoirService>
    TDescriptionNetRelationDevoirService::References[4] = {
        {&TypeRelationDevoirService::NumeroDevoir, &TypeNetRelationDevoirService::IdentDevoir,
         &TableVuz<&TBaseViVur::XrEverer>, true},
        {&TypeRelationDevoirService::NumeroService, &TypeNetRelationDevoirService::IdentService,
         &TableVuz<&TBaseViVur::XiService>, true},
        {&TypeRelationDevoirService::NumeroPeriodeNotationPrincipale,
         &TypeNetRelationDevoirService::IdentPeriodePrincipale,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true},
        {&TypeRelationDevoirService::NumeroPeriodeNotationSecondaire,
         &TypeNetRelationDevoirService::IdentPeriodeSecondaire,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, false}};

TNetXi *TInstanciateurRelationDevoirService::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDevoirService>(),
                               TXiRelationDevoirService::ClassType(),
                               QStringLiteral("RELATIONDEVOIRSERVICE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
