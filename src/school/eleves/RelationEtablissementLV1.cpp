/*
 * Stores which first languages each establishment teaches and reads the relation from either side.
 * Two indexes over the same pair in opposite orders make both directions a search on a leading
 * field.
 */
#include "school/eleves/RelationEtablissementLV1.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base(
    TXiEtablissement &AEtablissements, TXiLV1 &ALV1)
    : TXiClientServeur(u"TXiRelationEtablissementLV1"_s), FEtablissements(AEtablissements),
      FLV1(ALV1) {
    // Unique, so a language is recorded once per establishment.
    FIndexEtablissementLV1 = CreerIndex(true, {u"NumeroEtablissement"_s, u"NumeroLV1"_s});
    FIndexLV1Etablissement = CreerIndex(false, {u"NumeroLV1"_s, u"NumeroEtablissement"_s});
    // Each index begins with one of the two reference fields, so both are proposed.
    for (auto *index : {FIndexEtablissementLV1, FIndexLV1Etablissement})
        Referencements().ProposerIndex(*index);
}

void TXiRelationEtablissementLV1_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
    DeclarerReferencement({u"NumeroLV1"_s}, &FLV1, false);
}

TCardinalDynArray
TXiRelationEtablissementLV1::NumerosDEtablissement(uint32_t AEtablissement) const {
    // Comparing one field only keeps every language of the establishment.
    return NumerosDeChamp(*FIndexEtablissementLV1,
                          &TypeRelationEtablissementLV1::NumeroEtablissement, AEtablissement, 1);
}

TCardinalDynArray TXiRelationEtablissementLV1::NumerosDeLV1(uint32_t ALV1) const {
    return NumerosDeChamp(*FIndexLV1Etablissement, &TypeRelationEtablissementLV1::NumeroLV1, ALV1,
                          1);
}

TypeEnsembleCardinal TXiRelationEtablissementLV1::LV1DEtablissement(uint32_t AEtablissement) const {
    TypeEnsembleCardinal r;
    // The rows come from the index just read, so Get is dereferenced without a test; an
    // establishment with no row gives an empty set.
    for (const uint32_t n : NumerosDEtablissement(AEtablissement)) r.Add(Get(n)->NumeroLV1);
    return r;
}
