#include "stored/stages/NetDatesSession.h"

#include "school/stages/SessionDeStage.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeDatesSession, TypeNetDatesSession>
    TDescriptionNetDatesSession::References[1] = {{&TypeDatesSession::NumeroSession,
                                                   &TypeNetDatesSession::IdentSession,
                                                   TableVuz<&TBaseViVur::XiSessionDeStage>, true}};

TNetXi *TInstanciateurDatesSession::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetDatesSession>(), TXiDatesSession::ClassType(),
                               QStringLiteral("DATESSESSION"), {}, ATaille, AOption, false);
}
