/*
 * Declares the stored form of the link between a held message and a label. The record holds
 * identifiers only; the description lists the references that match them to the article numbers of
 * the relation, and the generic relation class works from that description.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/RelationEtiquettePossessionMessage.h"

#include <cstdint>

// "RELATIONETIQUETTEPOSSESSIONMESSAGE": a label on a message someone holds.
struct TypeNetRelationEtiquettePossessionMessage {
    uint32_t Ident;
    uint32_t IdentPossessionMessage;
    uint32_t IdentEtiquette;
};
// Names every field of the record, in the order of its declaration.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEtiquettePossessionMessage, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPossessionMessage), TAV_CHAMP(IdentEtiquette))

struct TDescriptionNetRelationEtiquettePossessionMessage : TSansValeursVuz {
    // With Ident aside, both fields are references, so the description takes TSansValeursVuz as
    // its base instead of writing a CopierValeurs.
    static const TReferenceVuz<TypeRelationEtiquettePossessionMessage,
                               TypeNetRelationEtiquettePossessionMessage>
        References[2];
};

class TNetRelationEtiquettePossessionMessage
    : public TNetRelationVuz<TypeRelationEtiquettePossessionMessage,
                             TypeNetRelationEtiquettePossessionMessage,
                             TDescriptionNetRelationEtiquettePossessionMessage> {
    TAV_CLASSE(TNetRelationEtiquettePossessionMessage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationEtiquettePossessionMessage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
