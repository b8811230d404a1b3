/*
 * Describes the link between a pupil and a grant, and the table that holds these links. The base
 * class owns the structure, meaning the two indexes and the references to both tables, and the
 * derived class offers the searches. Results are either relation numbers, to be read through the
 * table, or grant numbers, and the two must not be mixed up.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/Bourse.h"

#include <cstdint>

// A grant a pupil receives, with its number of shares.
struct TypeRelationBourseEleve {
    uint32_t Ident;
    uint32_t NumeroBourse; // required
    uint32_t NumeroEleve;  // required
    // Belongs to the pair, so it is read through both numbers.
    double NombreDeParts;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationBourseEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroBourse),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NombreDeParts))

class TXiRelationBourseEleve_Base : public TXiClientServeur<TypeRelationBourseEleve> {
    TAV_CLASSE_XI(TXiRelationBourseEleve_Base, TXiClientServeur_)
public:
    TXiRelationBourseEleve_Base(TXiBourse &ABourses, TXiEleve &AEleves);

    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference and must outlive this one.
    TXiBourse &FBourses;
    TXiEleve &FEleves;
    TIndexComparaison<TypeRelationBourseEleve> *FIndexBourseEleve;
    // Same pair as above with the pupil first, for searches by pupil.
    TIndexComparaison<TypeRelationBourseEleve> *FIndexEleveBourse;
};

class TXiRelationBourseEleve : public TXiRelationBourseEleve_Base {
    TAV_CLASSE_XI(TXiRelationBourseEleve, TXiRelationBourseEleve_Base)
public:
    using TXiRelationBourseEleve_Base::TXiRelationBourseEleve_Base;

    uint32_t NumeroDeRelation(uint32_t ABourse, uint32_t AEleve) const;
    // Same answer as NumeroDeRelation, with the arguments swapped and the other index used.
    uint32_t NumeroDeRelationDEleve(uint32_t AEleve, uint32_t ABourse) const;
    // In index order.
    TCardinalDynArray RelationsDeBourse(uint32_t ABourse) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    // Ascending.
    TCardinalDynArray BoursesDEleve(uint32_t AEleve) const;
    // 0.0 for a grant the pupil does not receive.
    double NombreDeParts(uint32_t AEleve, uint32_t ABourse) const;
    uint32_t GetNumeroBourse(uint32_t ARelation) const;
};
