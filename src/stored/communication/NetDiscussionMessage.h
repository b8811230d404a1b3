#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/DiscussionMessage.h"

#include <cstdint>

// "DISCUSSIONMESSAGE": a link between two messages of a discussion, both required.
struct TypeNetDiscussionMessage {
    uint32_t Ident;
    uint32_t IdentMessageSource;
    uint32_t IdentMessageReponse;
    TypeLienMessage LienMessage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDiscussionMessage, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMessageSource), TAV_CHAMP(IdentMessageReponse),
                             TAV_CHAMP(LienMessage))

struct TDescriptionNetDiscussionMessage {
    static const TReferenceVuz<TypeDiscussionMessage, TypeNetDiscussionMessage> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.LienMessage = ADe.LienMessage;
    }
};

class TNetDiscussionMessage
    : public TNetRelationVuz<TypeDiscussionMessage, TypeNetDiscussionMessage,
                             TDescriptionNetDiscussionMessage> {
    TAV_CLASSE(TNetDiscussionMessage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurDiscussionMessage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
