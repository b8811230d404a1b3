/*
 * Links labels to possessions of messages, one row for each pair. The constructor keeps the two
 * tables and builds a unique index on possession then label, and a second one on the label alone.
 * Lookups from a possession use the first index and lookups from a label the second. The methods
 * that return labels or possessions first take the row numbers, then read the wanted field from
 * each row.
 */
#include "school/communication/RelationEtiquettePossessionMessage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEtiquettePossessionMessage_Base::TXiRelationEtiquettePossessionMessage_Base(
    TXiEtiquetteMessage &AEtiquettes, TXiPossessionMessage &APossessions)
    : TXiClientServeur(u"TXiRelationEtiquettePossessionMessage"_s), FEtiquettes(AEtiquettes),
      FPossessions(APossessions) {
    FIndexPossessionEtiquette =
        CreerIndex(true, {u"NumeroPossessionMessage"_s, u"NumeroEtiquette"_s});
    FIndexEtiquette = CreerIndex(false, {u"NumeroEtiquette"_s});
    Referencements().ProposerIndex(*FIndexPossessionEtiquette);
    Referencements().ProposerIndex(*FIndexEtiquette);
}

void TXiRelationEtiquettePossessionMessage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is false, unlike for the parent of a root setting: both numbers are
    // required.
    DeclarerReferencement({u"NumeroEtiquette"_s}, &FEtiquettes, false);
    DeclarerReferencement({u"NumeroPossessionMessage"_s}, &FPossessions, false);
}

uint32_t TXiRelationEtiquettePossessionMessage::NumeroRelation(uint32_t APossession,
                                                               uint32_t AEtiquette) const {
    // Ident stays 0 because it is not a field of the index; the pair alone decides the match.
    const TypeRelationEtiquettePossessionMessage cle{0, APossession, AEtiquette};
    return FIndexPossessionEtiquette->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationEtiquettePossessionMessage::RelationsDeLEtiquette(uint32_t AEtiquette) const {
    return NumerosDeChamp(*FIndexEtiquette,
                          &TypeRelationEtiquettePossessionMessage::NumeroEtiquette, AEtiquette);
}

TCardinalDynArray
TXiRelationEtiquettePossessionMessage::RelationsDeLaPossession(uint32_t APossession) const {
    // The possession is the first field of the index, so a key limited to 1 field finds all its
    // rows, whatever their label. That is why the possession has no index of its own.
    return NumerosDeChamp(*FIndexPossessionEtiquette,
                          &TypeRelationEtiquettePossessionMessage::NumeroPossessionMessage,
                          APossession, 1);
}

TypeListeCardinal
TXiRelationEtiquettePossessionMessage::EtiquettesDeLaPossession(uint32_t APossession) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeLaPossession(APossession)) r.Append(Get(n)->NumeroEtiquette);
    return r;
}

TypeListeCardinal
TXiRelationEtiquettePossessionMessage::PossessionsDeLEtiquette(uint32_t AEtiquette) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDeLEtiquette(AEtiquette))
        r.Append(Get(n)->NumeroPossessionMessage);
    return r;
}
