#include "stored/conseils/NetIndisponibiliteParticipantConseil.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/SessionConseil.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetIndisponibiliteParticipantConseil, RS_ParticipantConseil, "ParticipantConseil")

using TDescIndispo = TDescriptionNetIndisponibiliteParticipantConseil;

const TReferenceVuz<TDescIndispo::T, TDescIndispo::TNet> TDescIndispo::References[1] = {
    {&T::NumeroSession, &TNet::IdentSession, TableVuz<&TBaseViVur::XiSessionConseil>, true}};

const TReferenceGenreVuz<TDescIndispo::T, TDescIndispo::TNet> TDescIndispo::Genres[1] = {
    {&T::NumeroParticipant, &TNet::IdentParticipant, &GenreDeVuz<T, &T::GenreParticipant>,
     &TableDeGenreVuz<TypeParticipantConseil>,
     GenresVuz(PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel),
     &NetIndisponibiliteParticipantConseil_RS_ParticipantConseil, true}};

TNetXi *TInstanciateurIndisponibiliteParticipantConseil::Instancier(TNetBase &ABase,
                                                                    uint32_t ATaille,
                                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetIndisponibiliteParticipantConseil>(),
        TXiIndisponibiliteParticipantConseil::ClassType(),
        QStringLiteral("INDISPONIBILITEPARTICIPANTCONSEIL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
