/*
 * Declares the link record between a class and a simulation, and its table in two layers: a base
 * with the indexes and references, and a derived class with the queries. A link carries nothing
 * beyond the pair itself.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

// Forward declarations are enough because the tables appear here only as references; the
// implementation includes their full headers.
class TXiClasse;
class TXiSimulation;

// A class taking part in a simulation.
struct TypeRelationClasseSimulation {
    uint32_t Ident;
    // Comes before the class, an order that positional initialisers of this record depend on.
    uint32_t NumeroSimulation;
    uint32_t NumeroClasse; // with the simulation, unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClasseSimulation, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroClasse))

class TXiRelationClasseSimulation_Base : public TXiClientServeur<TypeRelationClasseSimulation> {
    TAV_CLASSE_XI(TXiRelationClasseSimulation_Base, TXiClientServeur_)
public:
    TXiRelationClasseSimulation_Base(TXiClasse &AClasses, TXiSimulation &ASimulations);
    void DeclarerReferencements() override;

protected:
    // Held by reference and not owned: both tables must outlive this one.
    TXiClasse &FClasses;
    TXiSimulation &FSimulations;
    // Answers the exact pair and the links of a class.
    TIndexComparaison<TypeRelationClasseSimulation> *FIndexClasseSimulation; // unique
    // Answers the links of a simulation, with classes in order within it.
    TIndexComparaison<TypeRelationClasseSimulation> *FIndexSimulationClasse;
};

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
    TAV_CLASSE_XI(TXiRelationClasseSimulation, TXiRelationClasseSimulation_Base)
public:
    using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AClasse, uint32_t ASimulation) const;
    // By simulation number.
    TCardinalDynArray RelationsDeClasse(uint32_t AClasse) const;
    // By class number.
    TCardinalDynArray RelationsDeSimulation(uint32_t ASimulation) const;
    // Ascending.
    TCardinalDynArray ClassesDeSimulation(uint32_t ASimulation) const;
};
