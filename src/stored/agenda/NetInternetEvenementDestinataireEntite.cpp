/*
 * Ties the class and group recipients of an event to their stored table. The event is found
 * through a fixed table, while the entity is found through a table chosen by the genre held in the
 * same article. The instantiator then asks the base for a net table under the stored name, with
 * the first version that has it.
 */
#include "stored/agenda/NetInternetEvenementDestinataireEntite.h"

#include "school/agenda/InternetEvenement.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeInternetEvenementDestinataireEntite,
                    TypeNetInternetEvenementDestinataireEntite>
    TDescriptionNetInternetEvenementDestinataireEntite::References[1] = {
        {&TypeInternetEvenementDestinataireEntite::NumeroEvenement,
         &TypeNetInternetEvenementDestinataireEntite::IdentEvenement,
         &TableVuz<&TBaseViVur::XiInternetEvenement>, true}};
// NumeroEntite alone does not say which table it belongs to: GenreDeVuz takes GenreEntite from the
// article and TableDeGenreVuz gives the table for it. The genre must therefore be in place before
// this reference is resolved.
const TReferenceGenreVuz<TypeInternetEvenementDestinataireEntite,
                         TypeNetInternetEvenementDestinataireEntite>
    TDescriptionNetInternetEvenementDestinataireEntite::Genres[1] = {
        {&TypeInternetEvenementDestinataireEntite::NumeroEntite,
         &TypeNetInternetEvenementDestinataireEntite::IdentEntite,
         &GenreDeVuz<TypeInternetEvenementDestinataireEntite,
                     &TypeInternetEvenementDestinataireEntite::GenreEntite>,
         &TableDeGenreVuz<TypeGenreInternetEntite>, KTousGenresVuz, nullptr, true, false, false}};

TNetXi *TInstanciateurInternetEvenementDestinataireEntite::Instancier(TNetBase &ABase,
                                                                      uint32_t ATaille,
                                                                      uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetInternetEvenementDestinataireEntite>(),
                               TXiInternetEvenementDestinataireEntite::ClassType(),
                               QStringLiteral("INTERNETEVENEMENTDESTINATAIREENTITE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
