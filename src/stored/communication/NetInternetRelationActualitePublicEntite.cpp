/*
 * Stores which class or group a news item is published to. The item is an ordinary reference into
 * one fixed table, while the entity's table depends on the genre held in the same row. The row
 * class is the same for every base version, and only the minimum version varies with the product.
 */
#include "stored/communication/NetInternetRelationActualitePublicEntite.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/InternetActualite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeInternetRelationActualitePublicEntite,
                    TypeNetInternetRelationActualitePublicEntite>
    TDescriptionNetInternetRelationActualitePublicEntite::References[1] = {
        {&TypeInternetRelationActualitePublicEntite::NumeroInternetActualite,
         &TypeNetInternetRelationActualitePublicEntite::IdentInternetActualite,
         &TableVuz<&TBaseViVur::XiInternetActualite>, true}};
// IdentEntite means nothing by itself: GenreDeVuz reads GenreEntite from the record and
// TableDeGenreVuz gives the table for that genre. The same identifier, say 5, can therefore name a
// row in one table or in another, and the genre must stay consistent with the identifier whenever
// either is changed.
const TReferenceGenreVuz<TypeInternetRelationActualitePublicEntite,
                         TypeNetInternetRelationActualitePublicEntite>
    TDescriptionNetInternetRelationActualitePublicEntite::Genres[1] = {
        {&TypeInternetRelationActualitePublicEntite::NumeroEntite,
         &TypeNetInternetRelationActualitePublicEntite::IdentEntite,
         &GenreDeVuz<TypeInternetRelationActualitePublicEntite,
                     &TypeInternetRelationActualitePublicEntite::GenreEntite>,
         &TableDeGenreVuz<TypeGenreInternetEntite>, KTousGenresVuz, nullptr, true, false, false}};

TNetXi *TInstanciateurInternetRelationActualitePublicEntite::Instancier(TNetBase &ABase,
                                                                        uint32_t ATaille,
                                                                        uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetRelationActualitePublicEntite>(),
                               TXiInternetRelationActualitePublicEntite::ClassType(),
                               QStringLiteral("INTERNETRELATIONACTUALITEPUBLICENTITE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
