/*
 * Declares the table linking imported divisions to imported MEFs, one row per pair. The base class
 * holds the two referenced tables and the indexes, and the derived class adds the searches built
 * on them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/MEFGEP.h"
#include "school/etablissement/DivisionGEP.h"

#include <cstdint>

// The imported MEFs an imported national division belongs to.
struct TypeRelationDivisionMEFGEP {
    uint32_t Ident;
    uint32_t NumeroDivision; // required
    uint32_t NumeroMEF;      // required, an imported MEF
};
// The indexes and references name these fields by string, so a renamed field must be changed here
// and in those strings too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDivisionMEFGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDivision), TAV_CHAMP(NumeroMEF))

class TXiRelationDivisionMEFGEP_Base : public TXiClientServeur<TypeRelationDivisionMEFGEP> {
    TAV_CLASSE_XI(TXiRelationDivisionMEFGEP_Base, TXiClientServeur_)
public:
    TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP &ADivisions, TXiMEFGEP &AMEFs);

    void DeclarerReferencements() override;

protected:
    TXiDivisionGEP &FDivisions;
    TXiMEFGEP &FMEFs;
    // Unique, which forbids recording the same pair twice; it also serves searches by division.
    TIndexComparaison<TypeRelationDivisionMEFGEP> *FIndexDivisionMEF;
    // The same pair reversed, for searches that start from a MEF.
    TIndexComparaison<TypeRelationDivisionMEFGEP> *FIndexMEFDivision;
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
    TAV_CLASSE_XI(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)
public:
    using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ADivision, uint32_t AMEF) const;
    // By MEF.
    TCardinalDynArray RelationsDeLaDivision(uint32_t ADivision) const;
    // By division.
    TCardinalDynArray RelationsDuMEF(uint32_t AMEF) const;
    // MEF numbers rather than relation numbers, ascending and without duplicates since the pair is
    // unique.
    TCardinalDynArray MEFsDeLaDivision(uint32_t ADivision) const;
    TCardinalDynArray DivisionsDuMEF(uint32_t AMEF) const;
};
