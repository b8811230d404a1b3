#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/Message.h"
#include "school/communication/RoleIndividuMessage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TXiEleve;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

// A message held by one person in one role: a message is stored once, each of its holders
// has a row here, with whether he read it.
struct TypePossessionMessage {
    uint32_t Ident;
    uint32_t NumeroMessage; // required
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 allowed
    TypeRoleIndividuMessage RoleIndividu;
    bool Lu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePossessionMessage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMessage),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(RoleIndividu), TAV_CHAMP(Lu))

class TXiPossessionMessage_Base : public TXiClientServeur<TypePossessionMessage> {
    TAV_CLASSE_XI(TXiPossessionMessage_Base, TXiClientServeur_)
public:
    // The holders' tables are reached through the authors' genre association; they are
    // only kept.
    TXiPossessionMessage_Base(TXiEleve &AEleves, TXiMaitreDeStage &AMaitresDeStage,
                              TXiMessage &AMessages, TXiPersonnel &APersonnels,
                              TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiMessage &FMessages;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    // Unique: (message, individual, genre, role); a message's possessions by its first field.
    TIndexComparaison<TypePossessionMessage> *FIndexPossession;
    // (genre, individual).
    TIndexComparaison<TypePossessionMessage> *FIndexIndividu;
    // (genre, individual, read): an individual's unread possessions without walking all of
    // his, which the home page asks for every row.
    TIndexComparaison<TypePossessionMessage> *FIndexIndividuLu;
};

class TXiPossessionMessage : public TXiPossessionMessage_Base {
    TAV_CLASSE_XI(TXiPossessionMessage, TXiPossessionMessage_Base)
public:
    using TXiPossessionMessage_Base::TXiPossessionMessage_Base;

    // 0 when none.
    uint32_t NumeroPossession(uint32_t ANumeroMessage, uint32_t ANumeroIndividu,
                              TypeGenreIndividuAuteur AGenreIndividu,
                              TypeRoleIndividuMessage ARoleIndividu) const;
    // In index order.
    TCardinalDynArray PossessionsDeLIndividu(uint32_t ANumeroIndividu,
                                             TypeGenreIndividuAuteur AGenreIndividu) const;
    TCardinalDynArray PossessionsDuMessage(uint32_t ANumeroMessage) const;
    // The individual's unread possessions, ascending.
    TCardinalDynArray PossessionsNonLuesDeLIndividu(uint32_t ANumeroIndividu,
                                                    TypeGenreIndividuAuteur AGenreIndividu) const;
    // 0 for a missing possession.
    uint32_t GetNumeroMessage(uint32_t APossession) const;

    // The filtered look-ups read each possession of the message: ascending, without
    // repeats. A possession that vanishes meanwhile raises EExceptionArticleInexistant.
    TCardinalDynArray PossessionsDuMessagePourIndividu(uint32_t ANumeroMessage,
                                                       uint32_t ANumeroIndividu,
                                                       TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray PossessionsDuMessageDeGenre(uint32_t ANumeroMessage,
                                                  TypeGenreIndividuAuteur AGenre) const;
    // The sender's possession when the message has exactly one; else 0.
    uint32_t PossessionEmetteur(uint32_t ANumeroMessage) const;
    // The individuals' numbers.
    TCardinalDynArray IndividusDuMessage(uint32_t ANumeroMessage, TypeGenreIndividuAuteur AGenre,
                                         TypeRoleIndividuMessage ARole) const;
    // In any recipient role.
    bool EstDestinataire(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre,
                         uint32_t ANumeroMessage) const;
    // In any role.
    bool EstParticipant(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre,
                        uint32_t ANumeroMessage) const;

private:
    // The possessions of the message AGarder keeps, or with AIndividus their holders.
    template <class F>
    TCardinalDynArray Filtrer(uint32_t ANumeroMessage, F AGarder, bool AIndividus = false) const;
};
