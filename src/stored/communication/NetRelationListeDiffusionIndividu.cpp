/*
 * Describes the two links of a person named directly on a mailing list and creates their table. It
 * is built like the relation for classes and groups, but the genre is that of an individual.
 */
#include "stored/communication/NetRelationListeDiffusionIndividu.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/ListeDiffusion.h"

#include "data/net/NetBase.h"

// The list has one possible table, so it is a plain reference and needs no genre.
const TReferenceVuz<TypeRelationListeDiffusionIndividu, TypeNetRelationListeDiffusionIndividu>
    TDescriptionNetRelationListeDiffusionIndividu::References[1] = {
        {&TypeRelationListeDiffusionIndividu::NumeroListeDiffusion,
         &TypeNetRelationListeDiffusionIndividu::IdentListeDiffusion,
         &TableVuz<&TBaseViVur::XiListeDiffusion>, true}};
// The type given to TableDeGenreVuz must be that of GenreIndividu, TypeGenreInternetIndividu here.
// The note's description uses TypeGenreIndividuAuteur instead, so an entry cannot be carried over
// from there unchanged.
const TReferenceGenreVuz<TypeRelationListeDiffusionIndividu, TypeNetRelationListeDiffusionIndividu>
    TDescriptionNetRelationListeDiffusionIndividu::Genres[1] = {
        {&TypeRelationListeDiffusionIndividu::NumeroIndividu,
         &TypeNetRelationListeDiffusionIndividu::IdentIndividu,
         &GenreDeVuz<TypeRelationListeDiffusionIndividu,
                     &TypeRelationListeDiffusionIndividu::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreInternetIndividu>, KTousGenresVuz, nullptr, true, false, false}};

TNetXi *TInstanciateurRelationListeDiffusionIndividu::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationListeDiffusionIndividu>(),
                               TXiRelationListeDiffusionIndividu::ClassType(),
                               QStringLiteral("RELATIONLISTEDIFFUSIONINDIVIDU"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
