/*
 * Declares the link between an educational-path entry and a marking period, and the table that
 * stores these links. The base class holds the indexes and references to the two linked tables,
 * and the derived class adds the lookups built on them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/ParcoursEducatif.h"

#include <cstdint>

// A marking period an educational-path entry belongs to.
struct TypeRelationParcoursPeriodeNotation {
    // NumeroRelation fills a key by position as {0, AParcours, APeriode}, so swapping the two
    // numbers below would still compile but search the wrong pair.
    uint32_t Ident;
    uint32_t NumeroParcoursEducatif; // required
    uint32_t NumeroPeriodeNotation;  // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationParcoursPeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroParcoursEducatif), TAV_CHAMP(NumeroPeriodeNotation))

class TXiRelationParcoursPeriodeNotation_Base
    : public TXiClientServeur<TypeRelationParcoursPeriodeNotation> {
    TAV_CLASSE_XI(TXiRelationParcoursPeriodeNotation_Base, TXiClientServeur_)
public:
    TXiRelationParcoursPeriodeNotation_Base(TXiParcoursEducatif &AParcours,
                                            TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so both tables must outlive this object.
    TXiParcoursEducatif &FParcours;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeRelationParcoursPeriodeNotation> *FIndexParcoursPeriode; // unique
    TIndexComparaison<TypeRelationParcoursPeriodeNotation> *FIndexPeriode;
};

class TXiRelationParcoursPeriodeNotation : public TXiRelationParcoursPeriodeNotation_Base {
    TAV_CLASSE_XI(TXiRelationParcoursPeriodeNotation, TXiRelationParcoursPeriodeNotation_Base)
public:
    using TXiRelationParcoursPeriodeNotation_Base::TXiRelationParcoursPeriodeNotation_Base;

    // Matches the pair exactly; the unique index allows one row at most.
    uint32_t NumeroRelation(uint32_t AParcours, uint32_t APeriode) const;
    // By increasing period number.
    TCardinalDynArray PeriodesDeParcours(uint32_t AParcours) const;
};
