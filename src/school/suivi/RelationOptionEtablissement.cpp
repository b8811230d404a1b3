/*
 * Records which establishments offer which speciality-option pair, one row for each combination.
 * Two indexes hold the same two fields in opposite orders, so the rows can be listed from either
 * side by fixing the leading field. The unique one also answers the exact lookup in
 * NumeroRelation.
 */
#include "school/suivi/RelationOptionEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base(
    TXiEtablissement &AEtablissements, TXiRelationSpecialiteOption &ASpecialitesOptions)
    : TXiClientServeur(u"TXiRelationOptionEtablissement"_s), FEtablissements(AEtablissements),
      FSpecialitesOptions(ASpecialitesOptions) {
    FIndexRelationEtablissement =
        CreerIndex(true, {u"NumeroRelationSpecialiteOption"_s, u"NumeroEtablissement"_s});
    FIndexEtablissementRelation =
        CreerIndex(false, {u"NumeroEtablissement"_s, u"NumeroRelationSpecialiteOption"_s});
    // One index leads with the speciality-option row and the other with the establishment, so each
    // reference declared below has an index that starts with its field.
    Referencements().ProposerIndex(*FIndexRelationEtablissement);
    Referencements().ProposerIndex(*FIndexEtablissementRelation);
}

void TXiRelationOptionEtablissement_Base::DeclarerReferencements() {
    // The base declarations are kept by calling the base first; the two links added here must both
    // be filled in.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRelationSpecialiteOption"_s}, &FSpecialitesOptions, false);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
}

uint32_t TXiRelationOptionEtablissement::NumeroRelation(uint32_t ARelationSpecialiteOption,
                                                        uint32_t AEtablissement) const {
    // The key is filled by position, so it depends on the field order of the struct. Ident stays 0
    // because it is not part of the index.
    const TypeRelationOptionEtablissement cle{0, ARelationSpecialiteOption, AEtablissement};
    return FIndexRelationEtablissement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationOptionEtablissement::RelationsDeLEtablissement(uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissementRelation,
                          &TypeRelationOptionEtablissement::NumeroEtablissement, AEtablissement, 1);
}

TCardinalDynArray
TXiRelationOptionEtablissement::RelationsDeLaRelationSpecialiteOption(uint32_t ARelation) const {
    // Uses the unique index on its first field alone, hence the 1; the establishment in the key
    // plays no part.
    return NumerosDeChamp(*FIndexRelationEtablissement,
                          &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                          ARelation, 1);
}
