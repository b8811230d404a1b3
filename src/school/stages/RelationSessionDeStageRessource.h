/*
 * Declares the rows that tie a class or a group to an internship session, with their table and its
 * queries. A resource is identified by its genre and its number together, never by the number
 * alone, and the methods taking a resource ask for both. The base class holds the three linked
 * tables, the two indexes and the declarations of references and forbidden values, and the derived
 * class only reads.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/stages/SessionDeStage.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// A class or group taking part in an internship session.
struct TypeRelationSessionDeStageRessource {
    uint32_t Ident;
    uint32_t NumeroSessionDeStage;     // never 0
    // Decides which table NumeroRessource belongs to, so changing one without the other points the
    // row at a different resource.
    TypeGenreRessource GenreRessource; // Classe or Groupe
    uint32_t NumeroRessource;          // never 0, in the genre's table
};
// The .cpp names these fields by string in its indexes, references and forbidden values, so a
// renaming must be carried there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSessionDeStageRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSessionDeStage), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(NumeroRessource))

class TXiRelationSessionDeStageRessource_Base
    : public TXiClientServeur<TypeRelationSessionDeStageRessource> {
    TAV_CLASSE_XI(TXiRelationSessionDeStageRessource_Base, TXiClientServeur_)
public:
    // The three tables are kept by reference and must outlive this one.
    TXiRelationSessionDeStageRessource_Base(TXiClasse &AClasses, TXiGroupe &AGroupes,
                                            TXiSessionDeStage &ASessions);
    void DeclarerReferencements() override;
    // A row never names the empty class nor the empty group.
    void DeclarerValeursInterdites() override;

protected:
    // Classes and groups are also asked for the number of their empty row in
    // DeclarerValeursInterdites.
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiSessionDeStage &FSessions;
    using TIndex = TIndexComparaison<TypeRelationSessionDeStageRessource>;
    TIndex *FIndexSessionRessource; // unique
    // Holds the same columns as the unique index with the session last, for searches that start
    // from the resource.
    TIndex *FIndexRessourceSession;
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
    TAV_CLASSE_XI(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base)
public:
    using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

    // 0 when none.
    uint32_t NumeroRelationSessionRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                            uint32_t ARessource) const;
    // By session.
    TCardinalDynArray NumerosRelationsDeRessource(uint32_t ARessource,
                                                  TypeGenreRessource AGenre) const;
    // By genre, then resource.
    TCardinalDynArray NumerosRelationsDeSession(uint32_t ASession) const;
    // Ascending session numbers, each once. The resource number comes first here, whereas
    // NumeroRelationSessionRessource takes the genre before it.
    TCardinalDynArray SessionsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
    // Ascending.
    TCardinalDynArray RessourcesDeSessionDeGenre(uint32_t ASession,
                                                 TypeGenreRessource AGenre) const;
    // 0 for a number holding no row.
    uint32_t SessionDeRelation(uint32_t ARelation) const;
    // By genre, then number.
    TypeListeGenreRessourceEtNumero RessourcesDeSession(uint32_t ASession) const;
};
