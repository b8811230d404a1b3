/*
 * Describes the link between an imported pupil and a grant, and the table that holds it. The pair
 * of numbers is the whole content of a row, so a link either exists or does not. Searches start
 * from a grant or from an imported pupil.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/Bourse.h"

#include <cstdint>

// A grant of an imported pupil.
struct TypeRelationBourseEleveGEP {
    uint32_t Ident;
    uint32_t NumeroBourse;   // required
    // A number in the table of imported pupils, not in that of TXiEleve.
    uint32_t NumeroEleveGEP; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationBourseEleveGEP, TAV_CHAMP(Ident), TAV_CHAMP(NumeroBourse),
                             TAV_CHAMP(NumeroEleveGEP))

class TXiRelationBourseEleveGEP_Base : public TXiClientServeur<TypeRelationBourseEleveGEP> {
    TAV_CLASSE_XI(TXiRelationBourseEleveGEP_Base, TXiClientServeur_)
public:
    TXiRelationBourseEleveGEP_Base(TXiBourse &ABourses, TXiEleveGEP &AElevesGEP);

    void DeclarerReferencements() override;

protected:
    // Held by reference, like the table below: both must outlive this object.
    TXiBourse &FBourses;
    TXiEleveGEP &FElevesGEP;
    TIndexComparaison<TypeRelationBourseEleveGEP> *FIndexBourseEleve; // unique
    TIndexComparaison<TypeRelationBourseEleveGEP> *FIndexEleveBourse; // unique
};

class TXiRelationBourseEleveGEP : public TXiRelationBourseEleveGEP_Base {
    TAV_CLASSE_XI(TXiRelationBourseEleveGEP, TXiRelationBourseEleveGEP_Base)
public:
    using TXiRelationBourseEleveGEP_Base::TXiRelationBourseEleveGEP_Base;

    // In index order.
    TCardinalDynArray RelationsDeBourse(uint32_t ABourse) const;
    // Gives relation numbers; BoursesDEleveGEP turns them into grants.
    TCardinalDynArray RelationsDEleveGEP(uint32_t AEleveGEP) const;
    // Ascending.
    TCardinalDynArray BoursesDEleveGEP(uint32_t AEleveGEP) const;
};
