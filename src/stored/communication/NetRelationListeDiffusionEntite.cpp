/*
 * Describes the two links of a mailing list's entity and creates their table. The list is always
 * looked for in one table, while the table of the entity depends on the genre in the same row.
 */
#include "stored/communication/NetRelationListeDiffusionEntite.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/ListeDiffusion.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationListeDiffusionEntite, TypeNetRelationListeDiffusionEntite>
    TDescriptionNetRelationListeDiffusionEntite::References[1] = {
        {&TypeRelationListeDiffusionEntite::NumeroListeDiffusion,
         &TypeNetRelationListeDiffusionEntite::IdentListeDiffusion,
         &TableVuz<&TBaseViVur::XiListeDiffusion>, true}};
// GenreDeVuz reads the genre from GenreEntite, and TableDeGenreVuz picks the table from it;
// NumeroEntite means nothing without that genre. Unlike the note's description, this one sets no
// bound on the genres and gives no field name, hence KTousGenresVuz and nullptr.
const TReferenceGenreVuz<TypeRelationListeDiffusionEntite, TypeNetRelationListeDiffusionEntite>
    TDescriptionNetRelationListeDiffusionEntite::Genres[1] = {
        {&TypeRelationListeDiffusionEntite::NumeroEntite,
         &TypeNetRelationListeDiffusionEntite::IdentEntite,
         &GenreDeVuz<TypeRelationListeDiffusionEntite,
                     &TypeRelationListeDiffusionEntite::GenreEntite>,
         &TableDeGenreVuz<TypeGenreInternetEntite>, KTousGenresVuz, nullptr, true, false, false}};

TNetXi *TInstanciateurRelationListeDiffusionEntite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationListeDiffusionEntite>(),
                               TXiRelationListeDiffusionEntite::ClassType(),
                               QStringLiteral("RELATIONLISTEDIFFUSIONENTITE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
