/*
 * Declares the row that joins a label to a possession of a message, and the table class that finds
 * these rows from either side. The base class holds the two referenced tables and the indexes, and
 * the derived class adds the queries. Some queries return row numbers, others the numbers of the
 * labels or possessions themselves, so the two kinds of result must not be mixed.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/PossessionMessage.h"

#include <cstdint>

// A label its holder put on his possession of a message.
struct TypeRelationEtiquettePossessionMessage {
    uint32_t Ident;
    uint32_t NumeroPossessionMessage; // required
    uint32_t NumeroEtiquette;         // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEtiquettePossessionMessage, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPossessionMessage), TAV_CHAMP(NumeroEtiquette))

class TXiRelationEtiquettePossessionMessage_Base
    : public TXiClientServeur<TypeRelationEtiquettePossessionMessage> {
    TAV_CLASSE_XI(TXiRelationEtiquettePossessionMessage_Base, TXiClientServeur_)
public:
    TXiRelationEtiquettePossessionMessage_Base(TXiEtiquetteMessage &AEtiquettes,
                                               TXiPossessionMessage &APossessions);
    void DeclarerReferencements() override;

protected:
    // Both tables are kept by reference for DeclarerReferencements, so they must outlive this one.
    TXiEtiquetteMessage &FEtiquettes;
    TXiPossessionMessage &FPossessions;
    // Unique: a label once on a possession.
    TIndexComparaison<TypeRelationEtiquettePossessionMessage> *FIndexPossessionEtiquette;
    // Not unique, since one label can be on many possessions.
    TIndexComparaison<TypeRelationEtiquettePossessionMessage> *FIndexEtiquette;
};

class TXiRelationEtiquettePossessionMessage : public TXiRelationEtiquettePossessionMessage_Base {
    TAV_CLASSE_XI(TXiRelationEtiquettePossessionMessage, TXiRelationEtiquettePossessionMessage_Base)
public:
    using TXiRelationEtiquettePossessionMessage_Base::TXiRelationEtiquettePossessionMessage_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t APossession, uint32_t AEtiquette) const;
    // Gives row numbers of this table, to be read with Get; PossessionsDeLEtiquette gives the
    // possessions.
    TCardinalDynArray RelationsDeLEtiquette(uint32_t AEtiquette) const;
    TCardinalDynArray RelationsDeLaPossession(uint32_t APossession) const;
    // By label number.
    TypeListeCardinal EtiquettesDeLaPossession(uint32_t APossession) const;
    // In the label index's order.
    TypeListeCardinal PossessionsDeLEtiquette(uint32_t AEtiquette) const;
};
