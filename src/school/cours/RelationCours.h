#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"

#include <cstdint>

// A father course and one of its child courses. The course rows hold the same link
// (NumeroCoursPere, Parente); this table answers from its own rows.
struct TypeRelationCours {
    uint32_t Ident;
    uint32_t NumeroCoursPere;
    uint32_t NumeroCoursFils; // one father per child
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCours, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCoursPere),
                             TAV_CHAMP(NumeroCoursFils))

class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours> {
    TAV_CLASSE_XI(TXiRelationCours_Base, TXiClientServeur_)
public:
    explicit TXiRelationCours_Base(TXiCours &ACours);

    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TIndexComparaison<TypeRelationCours> *FIndexPereFils;
    TIndexComparaison<TypeRelationCours> *FIndexFils;
};

class TXiRelationCours : public TXiRelationCours_Base {
    TAV_CLASSE_XI(TXiRelationCours, TXiRelationCours_Base)
public:
    using TXiRelationCours_Base::TXiRelationCours_Base;

    uint32_t RelationDuFils(uint32_t AFils) const;
    // By child number.
    TCardinalDynArray RelationsDuPere(uint32_t APere) const;
    TCardinalDynArray CoursFilsDuPere(uint32_t APere) const;
    int32_t NombreFilsDuPere(uint32_t APere) const;
    uint32_t CoursPereOuLuiMeme(uint32_t ACours) const;
    // CoursFils with a father, CoursPere with a child, else CoursSimple.
    TypeParenteCours ParenteDuCours(uint32_t ACours) const;
};
