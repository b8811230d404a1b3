#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/LienMessage.h"
#include "school/communication/Message.h"

#include <cstdint>
#include <span>

// A link from a message to the message that answers, forwards or reports it; one link at
// most between two messages, whatever its kind.
struct TypeDiscussionMessage {
    uint32_t Ident;
    uint32_t NumeroMessageSource;  // required
    uint32_t NumeroMessageReponse; // required
    TypeLienMessage LienMessage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDiscussionMessage, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMessageSource), TAV_CHAMP(NumeroMessageReponse),
                             TAV_CHAMP(LienMessage))

class TXiDiscussionMessage_Base : public TXiClientServeur<TypeDiscussionMessage> {
    TAV_CLASSE_XI(TXiDiscussionMessage_Base, TXiClientServeur_)
public:
    explicit TXiDiscussionMessage_Base(TXiMessage &AMessages);
    void DeclarerReferencements() override;

protected:
    TXiMessage &FMessages;
    // Unique; the links from a message through its first field.
    TIndexComparaison<TypeDiscussionMessage> *FIndexSourceReponse;
    // The links into a message.
    TIndexComparaison<TypeDiscussionMessage> *FIndexReponse;
};

// The walks keep the messages they have met, so that links a damaged file may hold in a
// cycle end them, and use a work list rather than recursion, so that a discussion of any
// length fits the stack.
class TXiDiscussionMessage : public TXiDiscussionMessage_Base {
    TAV_CLASSE_XI(TXiDiscussionMessage, TXiDiscussionMessage_Base)
public:
    using TXiDiscussionMessage_Base::TXiDiscussionMessage_Base;

    // 0 when none.
    uint32_t NumeroLienEntreMessages(uint32_t ASource, uint32_t AReponse) const;
    // In index order.
    TCardinalDynArray LiensVersMessage(uint32_t AMessage) const;
    TCardinalDynArray LiensDepuisMessage(uint32_t AMessage) const;
    TypeEnsembleCardinal LiensDeMessage(uint32_t AMessage) const;
    // Every kind, in index order.
    TCardinalDynArray MessagesReponses(uint32_t AMessage) const;
    TCardinalDynArray MessagesSources(uint32_t AMessage) const;
    // Through the answer kinds only.
    TypeEnsembleCardinal ReponsesDeMessage(uint32_t AMessage) const;
    // The one message the message answers; 0 when it answers none or several.
    uint32_t MessageParent(uint32_t AMessage) const;
    // The last message reached up the parents; the message itself without a parent. On a
    // cycle of single parents, the last one met before the walk would come back.
    uint32_t RacineDeDiscussion(uint32_t AMessage) const;
    bool EstRacineDeDiscussion(uint32_t AMessage) const;
    // The messages reached through parents and answers, the message included; empty for a
    // message that does not exist. Forwards and reports stay out.
    TypeEnsembleCardinal MessagesDeDiscussion(uint32_t AMessage) const;
    // The messages reached through links of any kind in either direction, the message
    // included.
    TypeEnsembleCardinal MessagesConnexes(uint32_t AMessage) const;
    // False for no message; else whether all are in the first one's discussion.
    bool MemeDiscussion(std::span<const uint32_t> AMessages) const;
    // The messages that forward the message, and those it forwards.
    TypeEnsembleCardinal TransfertsDeMessage(uint32_t AMessage) const;
    TypeEnsembleCardinal MessagesTransferesPar(uint32_t AMessage) const;
    bool EstTransfert(uint32_t AMessage) const;
    bool EstTransfere(uint32_t AMessage) const;
    // The reports of the message, and the one message a report reports (0 unless exactly
    // one).
    TypeEnsembleCardinal SignalementsDeMessage(uint32_t AMessage) const;
    uint32_t MessageSignale(uint32_t AMessage) const;
    bool EstSignalement(uint32_t AMessage) const;
    bool EstSignale(uint32_t AMessage) const;

private:
    template <class F> TypeEnsembleCardinal ReponsesSelon(uint32_t AMessage, F AGarder) const;
    template <class F> TypeEnsembleCardinal SourcesSelon(uint32_t AMessage, F AGarder) const;
};
