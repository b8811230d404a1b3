/*
 * Declares the link row between groupings and calendar periods, and its table. The base sets up
 * the indexes and declares the references, while the derived class adds the queries by grouping.
 * Both referenced tables must outlive this one, which keeps C++ references to them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/horaires/RegroupementPeriode.h"

#include <cstdint>

// A calendar period gathered in a period grouping; a period may be in several groupings,
// each pair once.
struct TypeRelationRegroupementPeriodePeriodeCalendrier {
    uint32_t Ident;
    uint32_t NumeroRegroupementPeriode; // required
    uint32_t NumeroPeriodeCalendrier;   // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRegroupementPeriodePeriodeCalendrier, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRegroupementPeriode),
                             TAV_CHAMP(NumeroPeriodeCalendrier))

class TXiRelationRegroupementPeriodePeriodeCalendrier_Base
    : public TXiClientServeur<TypeRelationRegroupementPeriodePeriodeCalendrier> {
    TAV_CLASSE_XI(TXiRelationRegroupementPeriodePeriodeCalendrier_Base, TXiClientServeur_)
public:
    TXiRelationRegroupementPeriodePeriodeCalendrier_Base(TXiPeriodeCalendrier &APeriodes,
                                                         TXiRegroupementPeriode &ARegroupements);

    void DeclarerReferencements() override;

protected:
    // Bound at construction but first used in DeclarerReferencements, which is a separate step.
    TXiPeriodeCalendrier &FPeriodes;
    TXiRegroupementPeriode &FRegroupements;
    // Grouping first, then period: serves the search for one pair as well as for a whole grouping.
    TIndexComparaison<TypeRelationRegroupementPeriodePeriodeCalendrier>
        *FIndexRegroupementPeriode; // unique
    // The same pair with the period first, which brings together the rows of one period.
    TIndexComparaison<TypeRelationRegroupementPeriodePeriodeCalendrier>
        *FIndexPeriodeRegroupement; // unique
};

class TXiRelationRegroupementPeriodePeriodeCalendrier
    : public TXiRelationRegroupementPeriodePeriodeCalendrier_Base {
    TAV_CLASSE_XI(TXiRelationRegroupementPeriodePeriodeCalendrier,
                  TXiRelationRegroupementPeriodePeriodeCalendrier_Base)
public:
    using TXiRelationRegroupementPeriodePeriodeCalendrier_Base::
        TXiRelationRegroupementPeriodePeriodeCalendrier_Base;

    // Row number of the pair, 0 when the period is not in the grouping; the unique index leaves at
    // most one match.
    uint32_t NumeroRelation(uint32_t ARegroupement, uint32_t APeriode) const;
    // By increasing period number.
    TCardinalDynArray RelationsDeRegroupement(uint32_t ARegroupement) const;
    // Period numbers instead of row numbers, in the same order; empty when the grouping has no
    // rows.
    TCardinalDynArray PeriodesDeRegroupement(uint32_t ARegroupement) const;
};
