/*
 * Keeps the links between forecast structures and subject-MEF relations, and reads levels,
 * disciplines and hours through them. RelationsDeStructureMEF and RelationsDeRelationMatiereMEF
 * each query one of two mirrored indexes and return link numbers. RelationsMatiereMEFDeStructure
 * turns these into relation numbers, from which the level and discipline lists are built.
 * StructureDeRelationMatiereMEFSelonGenre goes the other way, from a relation to a structure of
 * the wanted kind of hours.
 */
#include "school/familles/RelationStructureMatiereMEF.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienStructureMEF = TypeRelationStructureMatiereMEF;

// The relation and structure tables are held by reference and must live longer than this object.
TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(
    TXiRelationMatiereMEF &ARelations, TXiStructurePRV &AStructures)
    : TXiClientServeur(u"TXiRelationStructureMatiereMEF"_s), FRelations(ARelations),
      FStructures(AStructures) {
    // Field order matters: with the structure first, its links lie side by side and can be found
    // from that one field.
    FIndexStructureRelation =
        CreerIndex(true, {u"NumeroStructure"_s, u"NumeroRelationMatiereMEF"_s});
    FIndexRelationStructure =
        CreerIndex(false, {u"NumeroRelationMatiereMEF"_s, u"NumeroStructure"_s});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRelationMatiereMEF"_s}, &FRelations, false);
    DeclarerReferencement({u"NumeroStructure"_s}, &FStructures, false);
}

uint32_t TXiRelationStructureMatiereMEF::NumeroRelationStructure(uint32_t AStructure,
                                                                 uint32_t ARelation) const {
    // Filled in the record's declaration order: Ident, structure, relation. Ident stays 0 as it is
    // no part of the index.
    const TypeLienStructureMEF cle{0, AStructure, ARelation};
    return FIndexStructureRelation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStructureMatiereMEF::RelationsDeStructureMEF(uint32_t AStructure) const {
    return NumerosDeChamp(*FIndexStructureRelation, &TypeLienStructureMEF::NumeroStructure,
                          AStructure, 1);
}

TCardinalDynArray
TXiRelationStructureMatiereMEF::RelationsDeRelationMatiereMEF(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationStructure, &TypeLienStructureMEF::NumeroRelationMatiereMEF,
                          ARelation, 1);
}

TCardinalDynArray
TXiRelationStructureMatiereMEF::RelationsMatiereMEFDeStructure(uint32_t AStructure) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeStructureMEF(AStructure))
        r.append(Get(n)->NumeroRelationMatiereMEF);
    return r;
}

// A link whose relation is not found adds nothing, so this list can be shorter than the list of
// links.
TCardinalDynArray TXiRelationStructureMatiereMEF::MEFsDeStructure(uint32_t AStructure) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsMatiereMEFDeStructure(AStructure))
        if (const TypeRelationMatiereMEF *relation = FRelations.Get(n))
            r.append(relation->NumeroMEF);
    return r;
}

TCardinalDynArray
TXiRelationStructureMatiereMEF::DisciplinesMatiereMEFDeStructure(uint32_t AStructure) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsMatiereMEFDeStructure(AStructure))
        if (const TypeRelationMatiereMEF *relation = FRelations.Get(n))
            r.append(relation->NumeroDiscipline);
    return r;
}

bool TXiRelationStructureMatiereMEF::StructureAUnSeulMEF(uint32_t AStructure) const {
    // A structure without links gives false, as the size is then 0.
    return MEFsDeStructure(AStructure).size() == 1;
}

bool TXiRelationStructureMatiereMEF::StructureDeRelationMatiereMEFSelonGenre(
    uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t &AStructure, uint32_t &ALien) const {
    // Cleared before the first exit, so that no false return leaves a caller with old numbers.
    AStructure = ALien = 0;
    const TypeRelationMatiereMEF *relation = FRelations.Get(ARelation);
    if (!relation) return false;
    // Stays 0 for a kind outside the three cases, which the test below then turns into false.
    double duree = 0;
    switch (AGenre) {
    case gdpClasse: duree = relation->DureeClasseEtablissement.Valeur; break;
    case gdpDedoublee: duree = relation->DureeDedoubleeEtablissement.Valeur; break;
    case gdpReduite: duree = relation->DureeReduiteEtablissement.Valeur; break;
    }
    // Written as a negation so that a NaN is refused along with zero and negative hours; duree <=
    // 0 would let the NaN through.
    if (!(duree > 0)) return false;
    // The relation may be linked to structures of several kinds. If structure 5 is gdpClasse and 9
    // is gdpReduite, asking for gdpReduite passes over 5 and returns 9 with the number of its own
    // link. A structure that is not found is passed over too.
    for (const uint32_t n : RelationsDeRelationMatiereMEF(ARelation)) {
        const uint32_t s = Get(n)->NumeroStructure;
        const TypeStructurePRV *structure = FStructures.Get(s);
        if (structure && structure->GenreDuree == AGenre) {
            AStructure = s;
            ALien = n;
            return true;
        }
    }
    return false;
}
