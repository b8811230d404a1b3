/*
 * Links the establishment's documents to the messages they are attached to. The unique index on
 * message then document serves the lookups from a message, and the index on the document serves
 * the others. Row numbers are found first, then turned into documents or messages. On top of
 * these, one query builds the text of a message's document labels and another tells whether a
 * document was used in a given period.
 */
#include "school/communication/RelationMessageDocJointEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationMessageDocJointEtablissement;

TXiRelationMessageDocJointEtablissement_Base::TXiRelationMessageDocJointEtablissement_Base(
    TXiDocJointEtablissement &ADocuments, TXiMessage &AMessages)
    : TXiClientServeur(u"TXiRelationMessageDocJointEtablissement"_s), FDocuments(ADocuments),
      FMessages(AMessages) {
    FIndexMessageDocument =
        CreerIndex(true, {u"NumeroMessage"_s, u"NumeroDocJointEtablissement"_s});
    FIndexDocument = CreerIndex(false, {u"NumeroDocJointEtablissement"_s});
    Referencements().ProposerIndex(*FIndexMessageDocument);
    Referencements().ProposerIndex(*FIndexDocument);
}

void TXiRelationMessageDocJointEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMessage"_s}, &FMessages, false);
    DeclarerReferencement({u"NumeroDocJointEtablissement"_s}, &FDocuments, false);
}

uint32_t TXiRelationMessageDocJointEtablissement::NumeroRelation(uint32_t AMessage,
                                                                 uint32_t ADocument) const {
    const TypeRelation cle{0, AMessage, ADocument};
    return FIndexMessageDocument->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationMessageDocJointEtablissement::RelationsDeDocument(uint32_t ADocument) const {
    return NumerosDeChamp(*FIndexDocument, &TypeRelation::NumeroDocJointEtablissement, ADocument);
}

TCardinalDynArray
TXiRelationMessageDocJointEtablissement::RelationsDeMessage(uint32_t AMessage) const {
    // The message leads the unique index, so a key of 1 field selects its rows, which come by
    // document number.
    return NumerosDeChamp(*FIndexMessageDocument, &TypeRelation::NumeroMessage, AMessage, 1);
}

TCardinalDynArray
TXiRelationMessageDocJointEtablissement::DocumentsDeMessage(uint32_t AMessage) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeMessage(AMessage))
        r.append(Get(n)->NumeroDocJointEtablissement);
    return r;
}

TCardinalDynArray
TXiRelationMessageDocJointEtablissement::MessagesDeDocument(uint32_t ADocument) const {
    TCardinalDynArray r;
    // No duplicates need removing: the pair of message and document is unique, so a message
    // appears once for a document.
    for (const uint32_t n : RelationsDeDocument(ADocument)) r.append(Get(n)->NumeroMessage);
    return r;
}

TCardinalDynArray
TXiRelationMessageDocJointEtablissement::DocumentsDeMessageParRelations(uint32_t AMessage) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeMessage(AMessage)) {
        // Each row is copied into a local record, where DocumentsDeMessage reads the field through
        // Get. Both walk RelationsDeMessage, so the order is the same.
        TypeRelation relation;
        LireExistant(n, relation);
        r.append(relation.NumeroDocJointEtablissement);
    }
    return r;
}

QString
TXiRelationMessageDocJointEtablissement::LibellesDocumentsDeMessage(uint32_t AMessage) const {
    return LibellesDocumentsJoints(FDocuments, DocumentsDeMessageParRelations(AMessage));
}

bool TXiRelationMessageDocJointEtablissement::DocumentAMessageDePeriode(
    uint32_t ADocument, TDateTime APremier, TDateTime ADernier) const {
    // Stops at the first message that fits. A message that FMessages does not find is passed over,
    // and a document without messages gives false.
    for (const uint32_t message : MessagesDeDocument(ADocument))
        if (const TypeMessage *m = FMessages.Get(message)) {
            // Dropping the time makes the last day count whole: a message of 45000.75 becomes
            // 45000 and passes with ADernier at 45000. The bounds are not truncated, so an
            // APremier of 45000.5 would exclude that same message.
            const TDateTime jour = std::trunc(m->DateCreation);
            if (APremier <= jour && jour <= ADernier) return true;
        }
    return false;
}
