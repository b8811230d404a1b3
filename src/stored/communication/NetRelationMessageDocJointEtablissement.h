/*
 * Describes the stored link between a message and an attached document, and the class that
 * converts it. Beyond its own Ident a link holds nothing but two references, so the description
 * inherits TSansValeursVuz and adds just the References array for TNetRelationVuz to work from.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/communication/RelationMessageDocJointEtablissement.h"

#include <cstdint>

// "RELATIONMESSAGEDOCJOINTETABLISSEMENT": a document attached to a message.
struct TypeNetRelationMessageDocJointEtablissement {
    uint32_t Ident;
    uint32_t IdentMessage;
    uint32_t IdentDocJointEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMessageDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMessage), TAV_CHAMP(IdentDocJointEtablissement))

struct TDescriptionNetRelationMessageDocJointEtablissement : TSansValeursVuz {
    // The size here must equal the one in the definition, so adding a reference means changing
    // both.
    static const TReferenceVuz<TypeRelationMessageDocJointEtablissement,
                               TypeNetRelationMessageDocJointEtablissement>
        References[2];
};

class TNetRelationMessageDocJointEtablissement
    : public TNetRelationVuz<TypeRelationMessageDocJointEtablissement,
                             TypeNetRelationMessageDocJointEtablissement,
                             TDescriptionNetRelationMessageDocJointEtablissement> {
    TAV_CLASSE(TNetRelationMessageDocJointEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationMessageDocJointEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
