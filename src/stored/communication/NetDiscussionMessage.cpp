#include "stored/communication/NetDiscussionMessage.h"

#include "school/communication/Message.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeDiscussionMessage, TypeNetDiscussionMessage>
    TDescriptionNetDiscussionMessage::References[2] = {
        {&TypeDiscussionMessage::NumeroMessageSource, &TypeNetDiscussionMessage::IdentMessageSource,
         TableVuz<&TBaseViVur::XiMessage>, true},
        {&TypeDiscussionMessage::NumeroMessageReponse,
         &TypeNetDiscussionMessage::IdentMessageReponse, TableVuz<&TBaseViVur::XiMessage>, true}};

TNetXi *TInstanciateurDiscussionMessage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDiscussionMessage>(), TXiDiscussionMessage::ClassType(),
        QStringLiteral("DISCUSSIONMESSAGE"), TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
