/*
 * Declares the rows stating in which grading periods an internship counts, with their table and
 * its queries. A row carries nothing but the pair, so its existence is the whole information. The
 * base class holds the linked tables and the indexes, and the derived class looks rows up from the
 * pair, the internship or the period.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/PeriodeNotation.h"
#include "school/stages/Stage.h"

#include <cstdint>

// A grading period an internship counts in.
struct TypeRelationStagePeriodeNotation {
    uint32_t Ident;
    uint32_t NumeroStage;           // never 0
    uint32_t NumeroPeriodeNotation; // never 0
};
// Indexes and references in the .cpp use these field names as strings, so both places must change
// together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationStagePeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStage), TAV_CHAMP(NumeroPeriodeNotation))

class TXiRelationStagePeriodeNotation_Base
    : public TXiClientServeur<TypeRelationStagePeriodeNotation> {
    TAV_CLASSE_XI(TXiRelationStagePeriodeNotation_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiRelationStagePeriodeNotation_Base(TXiPeriodeNotation &APeriodes, TXiStage &AStages);
    void DeclarerReferencements() override;

protected:
    TXiPeriodeNotation &FPeriodes;
    TXiStage &FStages;
    // Sorted by internship, then period, which gives PeriodesDeStage its ascending order.
    TIndexComparaison<TypeRelationStagePeriodeNotation> *FIndexStagePeriode; // unique
    TIndexComparaison<TypeRelationStagePeriodeNotation> *FIndexPeriode;
};

class TXiRelationStagePeriodeNotation : public TXiRelationStagePeriodeNotation_Base {
    TAV_CLASSE_XI(TXiRelationStagePeriodeNotation, TXiRelationStagePeriodeNotation_Base)
public:
    using TXiRelationStagePeriodeNotation_Base::TXiRelationStagePeriodeNotation_Base;

    // 0 when none.
    uint32_t NumeroRelationStagePeriode(uint32_t AStage, uint32_t APeriode) const;
    // Returns rows of this table, not internships. NumeroStage must be read from each row.
    TCardinalDynArray NumerosRelationsDePeriode(uint32_t APeriode) const;
    // By period.
    TCardinalDynArray NumerosRelationsDeStagePeriode(uint32_t AStage) const;
    // Ascending.
    TCardinalDynArray PeriodesDeStage(uint32_t AStage) const;
};
