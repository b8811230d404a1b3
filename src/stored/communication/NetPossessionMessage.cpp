/*
 * Describes who holds which message and creates the table of these links. The message is a plain
 * reference to one table, whereas the holder's table depends on his genre, hence two separate
 * arrays.
 */
#include "stored/communication/NetPossessionMessage.h"

#include "school/communication/Message.h"

#include "data/net/NetBase.h"

// Names the holder in the message given for a genre outside the four accepted below.
TAV_RESSOURCE(NetPossessionMessage, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypePossessionMessage, TypeNetPossessionMessage>
    TDescriptionNetPossessionMessage::References[1] = {{&TypePossessionMessage::NumeroMessage,
                                                        &TypeNetPossessionMessage::IdentMessage,
                                                        &TableVuz<&TBaseViVur::XiMessage>, true}};
// The accepted genres are those of a message's sender, so GIA_Administratif cannot hold a message
// either.
const TReferenceGenreVuz<TypePossessionMessage, TypeNetPossessionMessage>
    TDescriptionNetPossessionMessage::Genres[1] = {
        {&TypePossessionMessage::NumeroIndividu, &TypeNetPossessionMessage::IdentIndividu,
         &GenreDeVuz<TypePossessionMessage, &TypePossessionMessage::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>,
         GenresVuz(GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve),
         &NetPossessionMessage_RS_GenreIndividu, true, false, true}};

TNetXi *TInstanciateurPossessionMessage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    // Same minimum version, 25, as the messages themselves, which these links require.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPossessionMessage>(), TXiPossessionMessage::ClassType(),
        QStringLiteral("POSSESSIONMESSAGE"), TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
