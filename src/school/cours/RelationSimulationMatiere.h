/*
 * Declares the link record between a simulation, a criterion and a subject, and the table over it
 * in two layers. The base class holds the indexes and the tables the links point to, and the
 * derived class adds read-only queries that work through those indexes.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"

#include <cstdint>

// Forward declarations suffice, as the classes below hold these tables by reference only.
class TXiMatiere;
class TXiSimulationRepartitionEleve;

// A subject serving one criterion of a simulation's allocation (the options, mostly).
struct TypeRelationSimulationMatiere {
    // Search keys are built by position from these fields, so reordering them means changing those
    // initialisers too.
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroMatiere; // with the simulation and the criterion, unique
    TypeCritereRepartition CritereRepartition;
};
// Indexes and references name these fields as text, so a renamed field must be changed there as
// well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSimulationMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(CritereRepartition))

class TXiRelationSimulationMatiere_Base : public TXiClientServeur<TypeRelationSimulationMatiere> {
    TAV_CLASSE_XI(TXiRelationSimulationMatiere_Base, TXiClientServeur_)
public:
    TXiRelationSimulationMatiere_Base(TXiMatiere &AMatieres,
                                      TXiSimulationRepartitionEleve &ASimulations);
    void DeclarerReferencements() override;

protected:
    // Both tables belong to others and must outlive this one.
    TXiMatiere &FMatieres;
    TXiSimulationRepartitionEleve &FSimulations;
    // Simulation, criterion, subject; unique.
    TIndexComparaison<TypeRelationSimulationMatiere> *FIndexSimulationCritereMatiere;
    TIndexComparaison<TypeRelationSimulationMatiere> *FIndexMatiere;
};

class TXiRelationSimulationMatiere : public TXiRelationSimulationMatiere_Base {
    TAV_CLASSE_XI(TXiRelationSimulationMatiere, TXiRelationSimulationMatiere_Base)
public:
    using TXiRelationSimulationMatiere_Base::TXiRelationSimulationMatiere_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ASimulation, TypeCritereRepartition ACritere,
                            uint32_t AMatiere) const;
    // The links of one subject across all simulations and criteria.
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    // By criterion, then subject.
    TCardinalDynArray RelationsDeSimulation(uint32_t ASimulation) const;
    // By subject number.
    TCardinalDynArray MatieresDeCritere(uint32_t ASimulation,
                                        TypeCritereRepartition ACritere) const;
};
