/*
 * Ties meetings to the parents invited to them, through two required references, and creates the
 * stored table with a minimum version that depends on the product.
 */
#include "stored/agenda/NetRelationRencontreResponsable.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/Rencontre.h"
#include "school/familles/Responsable.h"

#include "data/net/NetBase.h"

// Each entry joins a number of the article, an identifier of the row and the table that relates
// them. Both are required, as an invitation needs a meeting and a parent.
const TReferenceVuz<TypeRelationRencontreResponsable, TypeNetRelationRencontreResponsable>
    TDescriptionNetRelationRencontreResponsable::References[2] = {
        {&TypeRelationRencontreResponsable::NumeroRencontre,
         &TypeNetRelationRencontreResponsable::IdentRencontre, &TableVuz<&TBaseViVur::XiRencontre>,
         true},
        {&TypeRelationRencontreResponsable::NumeroResponsable,
         &TypeNetRelationRencontreResponsable::IdentResponsable,
         &TableVuz<&TBaseViVur::XiResponsable>, true}};

TNetXi *TInstanciateurRelationRencontreResponsable::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    // The product is looked up in a list of two: a Dorvane base at 19 is too old for this table,
    // one at 20 is not, and other products have no entry and so no limit.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationRencontreResponsable>(),
        TXiRelationRencontreResponsable::ClassType(),
        QStringLiteral("RELATIONRENCONTRERESPONSABLE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
