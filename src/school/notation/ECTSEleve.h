/*
 * Declares the credit record and its table in two layers: the base holds the linked tables and the
 * indexes, and the derived class adds the lookups on top of them. The derived class inherits the
 * base constructor, so both are built from the same two tables.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiEleve;
class TXiRelationPeriodeNotationService;

// A pupil's ECTS credits for one service in one grading period.
struct TypeECTSEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroRelationPeriodeNotationService;
    int32_t NbECTS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeECTSEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroRelationPeriodeNotationService), TAV_CHAMP(NbECTS))

class TXiECTSEleve_Base : public TXiClientServeur<TypeECTSEleve> {
    TAV_CLASSE_XI(TXiECTSEleve_Base, TXiClientServeur_)
public:
    TXiECTSEleve_Base(TXiEleve &AEleves, TXiRelationPeriodeNotationService &ARelations);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so both tables must outlive this one.
    TXiEleve &FEleves;
    TXiRelationPeriodeNotationService &FRelations;
    // Its columns are pupil then relation; that order is what lets it answer lookups by pupil
    // alone.
    TIndexComparaison<TypeECTSEleve> *FIndexEleveRelation; // unique
    TIndexComparaison<TypeECTSEleve> *FIndexRelation;
};

class TXiECTSEleve : public TXiECTSEleve_Base {
    TAV_CLASSE_XI(TXiECTSEleve, TXiECTSEleve_Base)
public:
    using TXiECTSEleve_Base::TXiECTSEleve_Base;

    TCardinalDynArray ECTSDeEleve(uint32_t AEleve) const;
    TCardinalDynArray ECTSDeRelationPeriodeNotationService(uint32_t ARelation) const;
};
