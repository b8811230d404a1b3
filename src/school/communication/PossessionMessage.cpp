/*
 * Records who holds each message, in which role and whether it was read, and answers from both
 * sides: the holders of a message and the messages of a person. Exact questions go straight to an
 * index with a complete key. Questions about part of a message's holders go through Filtrer, which
 * walks the rows given by PossessionsDuMessage and keeps those a predicate accepts. A person is
 * always the pair of number and genre, since the number alone doesn't say which table it belongs
 * to.
 */
#include "school/communication/PossessionMessage.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPossessionMessage_Base::TXiPossessionMessage_Base(
    TXiEleve &AEleves, TXiMaitreDeStage &AMaitresDeStage, TXiMessage &AMessages,
    TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiPossessionMessage"_s), FEleves(AEleves),
      FMaitresDeStage(AMaitresDeStage), FMessages(AMessages), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FResponsables(AResponsables) {
    // The message comes first so that PossessionsDuMessage can search on that field alone. The
    // role is part of the key, so a person who writes to himself can have two rows, one as sender
    // and one as recipient.
    FIndexPossession = CreerIndex(
        true, {u"NumeroMessage"_s, u"NumeroIndividu"_s, u"GenreIndividu"_s, u"RoleIndividu"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    // Lu comes last, after the two fields that name the person, which lets one key select only his
    // unread rows.
    FIndexIndividuLu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s, u"Lu"_s});
    Referencements().ProposerIndex(*FIndexPossession);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiPossessionMessage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMessage"_s}, &FMessages, false);
    DeclarerReferenceAuteur(
        *this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
        {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve});
}

uint32_t TXiPossessionMessage::NumeroPossession(uint32_t ANumeroMessage, uint32_t ANumeroIndividu,
                                                TypeGenreIndividuAuteur AGenreIndividu,
                                                TypeRoleIndividuMessage ARoleIndividu) const {
    // The values follow the record's field order, where the genre comes before the individual's
    // number, the reverse of the parameters. Ident and Lu are fillers, as FIndexPossession doesn't
    // contain them.
    const TypePossessionMessage cle{
        0, ANumeroMessage, AGenreIndividu, ANumeroIndividu, ARoleIndividu, false};
    return FIndexPossession->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiPossessionMessage::PossessionsDeLIndividu(uint32_t ANumeroIndividu,
                                             TypeGenreIndividuAuteur AGenreIndividu) const {
    // The message, role and read values are fillers: FIndexIndividu holds only the genre and the
    // number.
    const TypePossessionMessage cle{0, 0, AGenreIndividu, ANumeroIndividu, RIM_Emetteur, false};
    return FIndexIndividu->NumerosDeCle(&cle);
}

TCardinalDynArray TXiPossessionMessage::PossessionsDuMessage(uint32_t ANumeroMessage) const {
    // The final 1 limits the comparison to the first index field, the message.
    return NumerosDeChamp(*FIndexPossession, &TypePossessionMessage::NumeroMessage, ANumeroMessage,
                          1);
}

TCardinalDynArray
TXiPossessionMessage::PossessionsNonLuesDeLIndividu(uint32_t ANumeroIndividu,
                                                    TypeGenreIndividuAuteur AGenreIndividu) const {
    // Here the closing false counts: it is the Lu value searched for. The message and role remain
    // fillers.
    const TypePossessionMessage cle{0, 0, AGenreIndividu, ANumeroIndividu, RIM_Emetteur, false};
    return FIndexIndividuLu->NumerosDeCle(&cle);
}

uint32_t TXiPossessionMessage::GetNumeroMessage(uint32_t APossession) const {
    return ChampOu(Get(APossession), &TypePossessionMessage::NumeroMessage);
}

template <class F>
TCardinalDynArray TXiPossessionMessage::Filtrer(uint32_t ANumeroMessage, F AGarder,
                                                bool AIndividus) const {
    // The set orders the result: if possessions 12 and 15 belong to individuals 40 and 31,
    // AIndividus gives 31, 40 and not the order of the walk.
    TypeEnsembleCardinal r;
    TypePossessionMessage possession;
    for (const uint32_t n : PossessionsDuMessage(ANumeroMessage)) {
        LireExistant(n, possession);
        if (AGarder(possession)) r.Add(AIndividus ? possession.NumeroIndividu : n);
    }
    return r.Items();
}

TCardinalDynArray TXiPossessionMessage::PossessionsDuMessagePourIndividu(
    uint32_t ANumeroMessage, uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre) const {
    // Gives one row for each role the person has in the message.
    return Filtrer(ANumeroMessage, [&](const TypePossessionMessage &A) {
        return A.NumeroIndividu == ANumeroIndividu && A.GenreIndividu == AGenre;
    });
}

TCardinalDynArray
TXiPossessionMessage::PossessionsDuMessageDeGenre(uint32_t ANumeroMessage,
                                                  TypeGenreIndividuAuteur AGenre) const {
    return Filtrer(ANumeroMessage,
                   [&](const TypePossessionMessage &A) { return A.GenreIndividu == AGenre; });
}

uint32_t TXiPossessionMessage::PossessionEmetteur(uint32_t ANumeroMessage) const {
    const TCardinalDynArray emetteurs = Filtrer(ANumeroMessage, [](const TypePossessionMessage &A) {
        return A.RoleIndividu == RIM_Emetteur;
    });
    // Two sender rows give 0 just as none does, so 0 doesn't prove that the message has no sender.
    return emetteurs.size() == 1 ? emetteurs.front() : 0;
}

TCardinalDynArray TXiPossessionMessage::IndividusDuMessage(uint32_t ANumeroMessage,
                                                           TypeGenreIndividuAuteur AGenre,
                                                           TypeRoleIndividuMessage ARole) const {
    return Filtrer(
        ANumeroMessage,
        [&](const TypePossessionMessage &A) {
            // The genre must be fixed because bare numbers are returned: individual 7 of one table
            // would otherwise merge with individual 7 of another.
            return A.GenreIndividu == AGenre && A.RoleIndividu == ARole;
        },
        true);
}

bool TXiPossessionMessage::EstDestinataire(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre,
                                           uint32_t ANumeroMessage) const {
    // Each role is a complete key, so at most three index searches are made, stopping at the first
    // hit, without reading the message's other rows.
    for (const auto role : {RIM_Destinataire, RIM_DestinataireCopie, RIM_DestinataireCache})
        if (NumeroPossession(ANumeroMessage, ANumeroIndividu, AGenre, role)) return true;
    return false;
}

bool TXiPossessionMessage::EstParticipant(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre,
                                          uint32_t ANumeroMessage) const {
    return NumeroPossession(ANumeroMessage, ANumeroIndividu, AGenre, RIM_Emetteur) ||
           EstDestinataire(ANumeroIndividu, AGenre, ANumeroMessage);
}
