/*
 * Connects a digital textbook to its owner, whose table varies, and creates the stored table. The
 * textbook is a plain reference into XiIManuel. The owner is a genre reference, resolved through
 * the genre held by the article.
 */
#include "stored/enseignements/NetRelationIManuelProprietaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/enseignements/IManuel.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationIManuelProprietaire, TypeNetRelationIManuelProprietaire>
    TDescriptionNetRelationIManuelProprietaire::References[1] = {
        {&TypeRelationIManuelProprietaire::NumeroIManuel,
         &TypeNetRelationIManuelProprietaire::IdentIManuel, &TableVuz<&TBaseViVur::XiIManuel>,
         true}};
// GenreProprietaire picks the table in which IdentProprietaire is looked up, so a wrong genre
// would lead to a row of another table. The set is KTousGenresVuz, with no narrower list of
// genres.
const TReferenceGenreVuz<TypeRelationIManuelProprietaire, TypeNetRelationIManuelProprietaire>
    TDescriptionNetRelationIManuelProprietaire::Genres[1] = {
        {&TypeRelationIManuelProprietaire::NumeroProprietaire,
         &TypeNetRelationIManuelProprietaire::IdentProprietaire,
         &GenreDeVuz<TypeRelationIManuelProprietaire,
                     &TypeRelationIManuelProprietaire::GenreProprietaire>,
         &TableDeGenreVuz<TypeGenreProprietaireIManuel>, KTousGenresVuz, nullptr, true, false,
         false}};

TNetXi *TInstanciateurRelationIManuelProprietaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    // The minimum is one version for all products, so it is given directly.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIManuelProprietaire>(),
                               TXiRelationIManuelProprietaire::ClassType(),
                               QStringLiteral("RELATIONIMANUELPROPRIETAIRE"),
                               TypeVersion{23, 0, 0, 0}, ATaille, AOption, false);
}
