/*
 * Stores mother and daughter pairs of subject-MEF relations and combines them with the relation
 * table itself. Searches on this table give its own row numbers, while FillesDeRelation and
 * RelationsDeMEF give numbers of the relation table, so the two must not be mixed. The tests for
 * relations without daughters read the relation's state in FRelations and count its daughters
 * here.
 */
#include "school/familles/RelationRelationsMatiereMEF.h"

#include "data/tables/references/Referencement.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienMereFille = TypeRelationRelationsMatiereMEF;

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(
    TXiRelationMatiereMEF &ARelations)
    : TXiClientServeur(u"TXiRelationRelationsMatiereMEF"_s), FRelations(ARelations) {
    FIndexMereFille = CreerIndex(false, {u"NumeroRelationMere"_s, u"NumeroRelationFille"_s});
    // Unique on the daughter, which enforces one mother per daughter and also excludes a repeated
    // pair from the index above.
    FIndexFille = CreerIndex(true, {u"NumeroRelationFille"_s});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Both ends refer to the same relation table, and neither may be 0.
    DeclarerReferencement({u"NumeroRelationFille"_s}, &FRelations, false);
    DeclarerReferencement({u"NumeroRelationMere"_s}, &FRelations, false);
}

uint32_t TXiRelationRelationsMatiereMEF::RelationDeFille(uint32_t AFille) const {
    return NumeroDeChamp(*FIndexFille, &TypeLienMereFille::NumeroRelationFille, AFille);
}

TCardinalDynArray TXiRelationRelationsMatiereMEF::RelationsDeMere(uint32_t AMere) const {
    return NumerosDeChamp(*FIndexMereFille, &TypeLienMereFille::NumeroRelationMere, AMere, 1);
}

int32_t TXiRelationRelationsMatiereMEF::NombreFilles(uint32_t AMere) const {
    TypeLienMereFille cle{};
    cle.NumeroRelationMere = AMere;
    // Compares the mother alone and counts the entries without building a list.
    return FIndexMereFille->NombreDeCle(&cle, 1);
}

TCardinalDynArray TXiRelationRelationsMatiereMEF::FillesDeRelation(uint32_t AMere) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeMere(AMere)) r.append(Get(n)->NumeroRelationFille);
    return r;
}

bool TXiRelationRelationsMatiereMEF::EstRelationMereSansFille(uint32_t ARelation) const {
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    // Being its own mother is read from the relation's row, whereas the daughters are counted in
    // this table.
    return r && r->NumeroRelationMere == ARelation && NombreFilles(ARelation) == 0;
}

bool TXiRelationRelationsMatiereMEF::EstRelationActiveSansFille(uint32_t ARelation) const {
    const TypeRelationMatiereMEF *r = FRelations.Get(ARelation);
    // Unlike the test above, this one also accepts a relation placed under a mother.
    return r && !r->Desactivee && NombreFilles(ARelation) == 0;
}

TypeEnsembleCardinal TXiRelationRelationsMatiereMEF::RelationsDeMEF(uint32_t AMEF, bool AAvecMeres,
                                                                    bool AAvecDesactivees) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : FRelations.RelationsDeMEF(AMEF)) {
        const TypeRelationMatiereMEF &relation = *FRelations.Get(n);
        if (!AAvecDesactivees && relation.Desactivee) continue;
        // Having daughters is what counts as a mother here, so a top relation without any is kept.
        // With active 5 over active 8 and deactivated 9, all in the MEF, both flags false give
        // {8}, AAvecMeres alone gives {5, 8}, and both give {5, 8, 9}.
        if (!AAvecMeres && NombreFilles(n) > 0) continue;
        r.Add(n);
    }
    return r;
}
