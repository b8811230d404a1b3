/*
 * Describes and registers the stored form of the rows that link a published meal to a food. The
 * table of references drives the conversion between row numbers in memory and identifiers in the
 * file, so no conversion code is written here. The instantiator then gives the base that form,
 * with a minimum version chosen by product.
 */
#include "stored/restauration/NetInternetRelationRepasAliment.h"

#include "stored/socle/ChoixForme.h"

#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRepas.h"

#include "data/net/NetBase.h"

// Each entry pairs the number field in memory with the stored identifier field and the table that
// translates one into the other; the final true makes the reference required.
const TReferenceVuz<TypeInternetRelationRepasAliment, TypeNetInternetRelationRepasAliment>
    TDescriptionNetInternetRelationRepasAliment::References[2] = {
        {&TypeInternetRelationRepasAliment::NumeroInternetRepas,
         &TypeNetInternetRelationRepasAliment::IdentInternetRepas,
         &TableVuz<&TBaseViVur::XiInternetRepas>, true},
        {&TypeInternetRelationRepasAliment::NumeroInternetAliment,
         &TypeNetInternetRelationRepasAliment::IdentInternetAliment,
         &TableVuz<&TBaseViVur::XiInternetAliment>, true}};

TNetXi *TInstanciateurInternetRelationRepasAliment::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetRelationRepasAliment>(),
                               TXiInternetRelationRepasAliment::ClassType(),
                               QStringLiteral("INTERNETRELATIONREPASALIMENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {16, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
