/*
 * Ties the people invited to an event to their stored table. The event always lies in one table,
 * but the person's table depends on GenreIndividu, so the two links are described by different
 * kinds of reference. The instantiator hands the base the net class, the article class, the stored
 * name and the minimum version.
 */
#include "stored/agenda/NetInternetEvenementDestinataireIndividu.h"

#include "school/agenda/InternetEvenement.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeInternetEvenementDestinataireIndividu,
                    TypeNetInternetEvenementDestinataireIndividu>
    TDescriptionNetInternetEvenementDestinataireIndividu::References[1] = {
        {&TypeInternetEvenementDestinataireIndividu::NumeroEvenement,
         &TypeNetInternetEvenementDestinataireIndividu::IdentEvenement,
         &TableVuz<&TBaseViVur::XiInternetEvenement>, true}};
// The same NumeroIndividu can occur in the tables of two genres, so the link is resolved with
// GenreIndividu of the same article. Changing the genre without the number would make the row
// point to somebody else.
const TReferenceGenreVuz<TypeInternetEvenementDestinataireIndividu,
                         TypeNetInternetEvenementDestinataireIndividu>
    TDescriptionNetInternetEvenementDestinataireIndividu::Genres[1] = {
        {&TypeInternetEvenementDestinataireIndividu::NumeroIndividu,
         &TypeNetInternetEvenementDestinataireIndividu::IdentIndividu,
         &GenreDeVuz<TypeInternetEvenementDestinataireIndividu,
                     &TypeInternetEvenementDestinataireIndividu::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreInternetIndividu>, KTousGenresVuz, nullptr, true, false, false}};

TNetXi *TInstanciateurInternetEvenementDestinataireIndividu::Instancier(TNetBase &ABase,
                                                                        uint32_t ATaille,
                                                                        uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetEvenementDestinataireIndividu>(),
                               TXiInternetEvenementDestinataireIndividu::ClassType(),
                               QStringLiteral("INTERNETEVENEMENTDESTINATAIREINDIVIDU"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
