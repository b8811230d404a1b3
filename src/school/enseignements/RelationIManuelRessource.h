/*
 * Declares the table of classes and groups using a digital textbook, with at most one row per
 * textbook and resource. The base class sets up indexes and references, and the derived class
 * offers the searches.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/IManuel.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// Declared without their headers because only references to them are kept here.
class TXiClasse;
class TXiGroupe;

// A class or a group a digital textbook is used for.
struct TypeRelationIManuelRessource {
    uint32_t Ident;
    uint32_t NumeroIManuel; // required
    // Says which table NumeroRessource belongs to; the number alone does not identify a resource.
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIManuelRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroIManuel), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource))

class TXiRelationIManuelRessource_Base : public TXiClientServeur<TypeRelationIManuelRessource> {
    TAV_CLASSE_XI(TXiRelationIManuelRessource_Base, TXiClientServeur_)
public:
    // The resources' tables are reached through the resource genres' association.
    TXiRelationIManuelRessource_Base(TXiClasse &AClasses, TXiGroupe &AGroupes,
                                     TXiIManuel &AManuels);
    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiIManuel &FManuels;
    // Unique: one row per textbook and resource.
    TIndexComparaison<TypeRelationIManuelRessource> *FIndexManuelRessource;
    // Not unique: one class or group may use several textbooks.
    TIndexComparaison<TypeRelationIManuelRessource> *FIndexRessource;
};

class TXiRelationIManuelRessource : public TXiRelationIManuelRessource_Base {
    TAV_CLASSE_XI(TXiRelationIManuelRessource, TXiRelationIManuelRessource_Base)
public:
    using TXiRelationIManuelRessource_Base::TXiRelationIManuelRessource_Base;

    // At most one row can match the three values; 0 when none.
    uint32_t NumeroRelation(uint32_t AManuel, TypeGenreRessource AGenre, uint32_t ARessource) const;
    // Both arguments are needed, since a class and a group may bear the same number.
    TCardinalDynArray RelationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // By resource kind, then resource number, following the unique index.
    TCardinalDynArray RelationsDIManuel(uint32_t AManuel) const;
};
