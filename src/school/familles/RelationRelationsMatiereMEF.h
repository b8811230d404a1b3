#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiRelationMatiereMEF;

// A subject-MEF relation of a sub-subject (the daughter) under the relation of its subject
// (the mother); a daughter has one mother.
struct TypeRelationRelationsMatiereMEF {
    uint32_t Ident;
    uint32_t NumeroRelationMere;
    uint32_t NumeroRelationFille;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRelationsMatiereMEF, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRelationMere), TAV_CHAMP(NumeroRelationFille))

class TXiRelationRelationsMatiereMEF_Base
    : public TXiClientServeur<TypeRelationRelationsMatiereMEF> {
    TAV_CLASSE_XI(TXiRelationRelationsMatiereMEF_Base, TXiClientServeur_)
public:
    explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF &ARelations);
    void DeclarerReferencements() override;

protected:
    TXiRelationMatiereMEF &FRelations;
    TIndexComparaison<TypeRelationRelationsMatiereMEF> *FIndexMereFille;
    TIndexComparaison<TypeRelationRelationsMatiereMEF> *FIndexFille; // unique
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
    TAV_CLASSE_XI(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)
public:
    using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

    // 0 when the relation has no mother link.
    uint32_t RelationDeFille(uint32_t AFille) const;
    // By daughter.
    TCardinalDynArray RelationsDeMere(uint32_t AMere) const;
    int32_t NombreFilles(uint32_t AMere) const;
    TCardinalDynArray FillesDeRelation(uint32_t AMere) const;
    // The relation exists, is its own mother and has no daughter.
    bool EstRelationMereSansFille(uint32_t ARelation) const;
    // The relation exists, is active and has no daughter.
    bool EstRelationActiveSansFille(uint32_t ARelation) const;
    // The relations of the level; mothers with daughters and deactivated relations only when
    // asked.
    TypeEnsembleCardinal RelationsDeMEF(uint32_t AMEF, bool AAvecMeres,
                                        bool AAvecDesactivees) const;
};
