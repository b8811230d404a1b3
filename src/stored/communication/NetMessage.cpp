/*
 * Maps the messages between memory and the four layouts they have had in storage, and creates
 * their table. The Genres arrays describe the references whose table depends on a genre, while the
 * CopierValeurs overloads carry the plain fields and fill in what an older layout lacks. The
 * instantiator chooses the layout from the base version.
 */
#include "stored/communication/NetMessage.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetMessage, RS_GenreIndividu, "IndividuAuteur")
TAV_RESSOURCE(NetMessage, RS_Contexte, "ContexteMessage")

namespace {

// One definition of the sender for the four layouts, so that they accept the same genres and
// report a refused one alike. GIA_Administratif is not in the list, although it may own a mailing
// list.
template <class TNet> constexpr TReferenceGenreVuz<TypeMessage, TNet> Emetteur() {
    return {&TypeMessage::NumeroEmetteur,
            &TNet::IdentEmetteur,
            &GenreDeVuz<TypeMessage, &TypeMessage::GenreEmetteur>,
            &TableDeGenreVuz<TypeGenreIndividuAuteur>,
            GenresVuz(GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve),
            &NetMessage_RS_GenreIndividu,
            true,
            false,
            true};
}

} // namespace

// The context entry comes second, after the sender, and exists for this layout alone, the others
// having no context fields. Alerts and news are the two kinds that lead to a table.
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessage>
    TDescriptionNetMessage<TypeNetMessage>::Genres[2] = {
        Emetteur<TypeNetMessage>(),
        {&TypeMessage::NumeroContexte, &TypeNetMessage::IdentContexte,
         &GenreDeVuz<TypeMessage, &TypeMessage::Contexte>, &TableDeGenreVuz<TypeContexteMessage>,
         GenresVuz(TypeContexteMessage::CM_Alerte, TypeContexteMessage::CM_Actualite),
         &NetMessage_RS_Contexte, true, false, true}};
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant2017>
    TDescriptionNetMessage<TypeNetMessageAvant2017>::Genres[1] = {
        Emetteur<TypeNetMessageAvant2017>()};
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant27>
    TDescriptionNetMessage<TypeNetMessageAvant27>::Genres[1] = {Emetteur<TypeNetMessageAvant27>()};
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant26>
    TDescriptionNetMessage<TypeNetMessageAvant26>::Genres[1] = {Emetteur<TypeNetMessageAvant26>()};

// IdentEmetteur and IdentContexte are not copied here, as the Genres entries describe them; the
// genre and the context kind that go with them are copied as plain values.
template <class TNet>
void TDescriptionNetMessage<TNet>::CopierValeurs(const TypeNetMessage &ADe, TypeMessage &AVers) {
    CopierCommun(ADe, AVers);
    AVers.IPEmetteur = ADe.IPEmetteur;
    AVers.Genre = ADe.Genre;
    AVers.Contexte = ADe.Contexte;
}

template <class TNet>
void TDescriptionNetMessage<TNet>::CopierValeurs(const TypeMessage &ADe, TypeNetMessage &AVers) {
    CopierCommun(ADe, AVers);
    AVers.IPEmetteur = ADe.IPEmetteur;
    AVers.Genre = ADe.Genre;
    AVers.Contexte = ADe.Contexte;
}

// Stored before contexts existed: number 0 and CM_Aucun are set together, so that the message
// reads as one without context and not as one with a broken reference.
template <class TNet>
void TDescriptionNetMessage<TNet>::CopierValeurs(const TypeNetMessageAvant2017 &ADe,
                                                 TypeMessage &AVers) {
    CopierCommun(ADe, AVers);
    AVers.IPEmetteur = ADe.IPEmetteur;
    AVers.Genre = ADe.Genre;
    AVers.NumeroContexte = 0;
    AVers.Contexte = TypeContexteMessage::CM_Aucun;
}

// The sender's address did not exist yet and is emptied explicitly, so nothing left in the target
// record survives the read.
template <class TNet>
void TDescriptionNetMessage<TNet>::CopierValeurs(const TypeNetMessageAvant27 &ADe,
                                                 TypeMessage &AVers) {
    CopierCommun(ADe, AVers);
    AVers.IPEmetteur.clear();
    // The old flag becomes a genre: EstChat true gives GM_ContactVS, false gives GM_Message.
    AVers.Genre = ADe.EstChat ? GM_ContactVS : GM_Message;
    AVers.NumeroContexte = 0;
    AVers.Contexte = TypeContexteMessage::CM_Aucun;
}

// Without even the chat flag, a message from this layout can only be read as GM_Message.
template <class TNet>
void TDescriptionNetMessage<TNet>::CopierValeurs(const TypeNetMessageAvant26 &ADe,
                                                 TypeMessage &AVers) {
    CopierCommun(ADe, AVers);
    AVers.IPEmetteur.clear();
    AVers.Genre = GM_Message;
    AVers.NumeroContexte = 0;
    AVers.Contexte = TypeContexteMessage::CM_Aucun;
}

// The member functions are defined in this source, so the four layouts are instantiated here for
// the other sources to link with. A new layout needs its own line, placed after its Genres
// specialisation.
template struct TDescriptionNetMessage<TypeNetMessage>;
template struct TDescriptionNetMessage<TypeNetMessageAvant2017>;
template struct TDescriptionNetMessage<TypeNetMessageAvant27>;
template struct TDescriptionNetMessage<TypeNetMessageAvant26>;

// The thresholds rise and are exclusive: version 25 takes the layout before 26, version 26 the one
// before 27, version 27 the one before 2017, and version 2017 the current one.
TNetXi *TInstanciateurMessage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetMessageAvant26>()},
                                             {{27}, ClasseNetXi<TNetMessageAvant27>()},
                                             {{2017}, ClasseNetXi<TNetMessageAvant2017>()}},
                                            ClasseNetXi<TNetMessage>()),
                               TXiMessage::ClassType(), QStringLiteral("MESSAGE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
