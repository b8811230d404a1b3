#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/GenreDureePrev.h"

#include <cstdint>

class TXiRelationMatiereMEF;
class TXiStructurePRV;

// A subject a training level teaches (a subject-MEF relation) served by a forecast structure.
struct TypeRelationStructureMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t NumeroRelationMatiereMEF;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationStructureMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStructure), TAV_CHAMP(NumeroRelationMatiereMEF))

class TXiRelationStructureMatiereMEF_Base
    : public TXiClientServeur<TypeRelationStructureMatiereMEF> {
    TAV_CLASSE_XI(TXiRelationStructureMatiereMEF_Base, TXiClientServeur_)
public:
    TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF &ARelations,
                                        TXiStructurePRV &AStructures);
    void DeclarerReferencements() override;

protected:
    TXiRelationMatiereMEF &FRelations;
    TXiStructurePRV &FStructures;
    // Unique: one link per pair.
    TIndexComparaison<TypeRelationStructureMatiereMEF> *FIndexStructureRelation;
    TIndexComparaison<TypeRelationStructureMatiereMEF> *FIndexRelationStructure;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
    TAV_CLASSE_XI(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)
public:
    using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

    uint32_t NumeroRelationStructure(uint32_t AStructure, uint32_t ARelation) const;
    // In index order.
    TCardinalDynArray RelationsDeStructureMEF(uint32_t AStructure) const;
    TCardinalDynArray RelationsDeRelationMatiereMEF(uint32_t ARelation) const;
    // One entry per link of the structure, in link order; the two below repeat a level or a
    // discipline two relations share.
    TCardinalDynArray RelationsMatiereMEFDeStructure(uint32_t AStructure) const;
    TCardinalDynArray MEFsDeStructure(uint32_t AStructure) const;
    TCardinalDynArray DisciplinesMatiereMEFDeStructure(uint32_t AStructure) const;
    // A single link: two relations of one level count twice.
    bool StructureAUnSeulMEF(uint32_t AStructure) const;
    // The first structure of the relation, in link order, of that kind of hours, when the
    // relation has hours of that kind; both outs 0 otherwise.
    bool StructureDeRelationMatiereMEFSelonGenre(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                                 uint32_t &AStructure, uint32_t &ALien) const;
};
