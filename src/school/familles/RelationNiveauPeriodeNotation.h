/*
 * Declares the row that attaches a grading period to a level, and the table that stores such rows.
 * The base class holds the two referenced tables and the indexes, and the derived class adds the
 * searches and the rules for changing or deleting a row.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/familles/OrigineCreationRelationNiveauPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"

#include <cstdint>

// A grading period that applies to a level.
struct TypeRelationNiveauPeriodeNotation {
    // The order of the fields matters: NumeroRelation builds its search key by position, and two
    // neighbouring fields of the same type could be swapped without a compile error.
    uint32_t Ident;
    TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation; // a mock exam's once
    uint32_t NumeroNiveau;                                            // required
    uint32_t NumeroPeriodeNotation; // required; one link per period and level
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationNiveauPeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(NumeroPeriodeNotation))

class TXiRelationNiveauPeriodeNotation_Base
    : public TXiClientServeur<TypeRelationNiveauPeriodeNotation> {
    TAV_CLASSE_XI(TXiRelationNiveauPeriodeNotation_Base, TXiClientServeur_)
public:
    // The two tables are kept by reference, so they must outlive this one.
    TXiRelationNiveauPeriodeNotation_Base(TXiNiveau &ANiveaux, TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    TXiNiveau &FNiveaux;
    TXiPeriodeNotation &FPeriodes;
    // Unique on period, then level; serves both NumeroRelation and RelationsDePeriodeNotation.
    TIndexComparaison<TypeRelationNiveauPeriodeNotation> *FIndexPeriodeNiveau;
    TIndexComparaison<TypeRelationNiveauPeriodeNotation> *FIndexNiveauPeriode;
    TIndexComparaison<TypeRelationNiveauPeriodeNotation> *FIndexOrigine;
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
    TAV_CLASSE_XI(TXiRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation_Base)
public:
    using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;

    // Every link, whatever its origin; false for a missing row.
    bool EstModifiable(uint32_t ANumero) const override { return Existe(ANumero); }
    // Existence is the sole condition; OrigineCreation is not consulted.
    bool EstSupprimable(uint32_t ANumero) const override { return Existe(ANumero); }

    // Period first, then level: both are plain numbers, so swapped arguments compile and search
    // for another pair.
    uint32_t NumeroRelation(uint32_t APeriode, uint32_t ANiveau) const;
    // In index order.
    TCardinalDynArray RelationsDeNiveau(uint32_t ANiveau) const;
    // Gives link numbers, not levels, sorted by level.
    TCardinalDynArray RelationsDePeriodeNotation(uint32_t APeriode) const;
};
