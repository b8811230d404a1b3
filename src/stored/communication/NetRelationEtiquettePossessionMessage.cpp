/*
 * Ties a label to a held message: the two references pair each article number of the relation with
 * the stored identifier and with the table it belongs to, and the table itself is created for the
 * base.
 */
#include "stored/communication/NetRelationEtiquettePossessionMessage.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/EtiquetteMessage.h"
#include "school/communication/PossessionMessage.h"

#include "data/net/NetBase.h"

// Each entry names its table by a member of TBaseViVur, and so must keep number, identifier and
// table of the same kind together. The bound of 2 is repeated in the header; a third reference
// needs both changed.
const TReferenceVuz<TypeRelationEtiquettePossessionMessage,
                    TypeNetRelationEtiquettePossessionMessage>
    TDescriptionNetRelationEtiquettePossessionMessage::References[2] = {
        {&TypeRelationEtiquettePossessionMessage::NumeroPossessionMessage,
         &TypeNetRelationEtiquettePossessionMessage::IdentPossessionMessage,
         &TableVuz<&TBaseViVur::XiPossessionMessage>, true},
        {&TypeRelationEtiquettePossessionMessage::NumeroEtiquette,
         &TypeNetRelationEtiquettePossessionMessage::IdentEtiquette,
         &TableVuz<&TBaseViVur::XiEtiquetteMessage>, true}};

TNetXi *TInstanciateurRelationEtiquettePossessionMessage::Instancier(TNetBase &ABase,
                                                                     uint32_t ATaille,
                                                                     uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEtiquettePossessionMessage>(),
                               TXiRelationEtiquettePossessionMessage::ClassType(),
                               QStringLiteral("RELATIONETIQUETTEPOSSESSIONMESSAGE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
