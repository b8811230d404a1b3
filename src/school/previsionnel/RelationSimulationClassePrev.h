/*
 * Ties a class to a simulation and carries the settings that hold for that pair alone, so the same
 * class can be locked in one simulation and open in another. The base class holds the two
 * referenced tables and the indexes; the derived class finds rows by pair, class or simulation and
 * reads the lock.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/Mixite.h"

#include <cstdint>

class TXiClassePrev;
class TXiSimulationRepartitionEleve;

// The settings of one of next year's classes in one simulation.
struct TypeRelationSimulationClassePrev {
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroClassePrev; // with the simulation, unique
    // This field and the two after it are in neither index, so changing them does not move a row
    // in a search. NumeroRelation fills them by position, so a field added or moved here affects
    // its key.
    bool Verrou;
    bool InterdireRedoublant;
    TypeMixite Mixite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSimulationClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroClassePrev),
                             TAV_CHAMP(Verrou), TAV_CHAMP(InterdireRedoublant), TAV_CHAMP(Mixite))

class TXiRelationSimulationClassePrev_Base
    : public TXiClientServeur<TypeRelationSimulationClassePrev> {
    TAV_CLASSE_XI(TXiRelationSimulationClassePrev_Base, TXiClientServeur_)
public:
    TXiRelationSimulationClassePrev_Base(TXiClassePrev &AClasses,
                                         TXiSimulationRepartitionEleve &ASimulations);
    void DeclarerReferencements() override;

protected:
    TXiClassePrev &FClasses;
    TXiSimulationRepartitionEleve &FSimulations;
    // Class 10 may appear in simulations 3 and 4, but only once in each.
    TIndexComparaison<TypeRelationSimulationClassePrev> *FIndexSimulationClasse; // unique
    TIndexComparaison<TypeRelationSimulationClassePrev> *FIndexClasse;
};

class TXiRelationSimulationClassePrev : public TXiRelationSimulationClassePrev_Base {
    TAV_CLASSE_XI(TXiRelationSimulationClassePrev, TXiRelationSimulationClassePrev_Base)
public:
    using TXiRelationSimulationClassePrev_Base::TXiRelationSimulationClassePrev_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ASimulation, uint32_t AClasse) const;
    TCardinalDynArray RelationsDeClassePrev(uint32_t AClasse) const;
    // By class number.
    TCardinalDynArray RelationsDeSimulation(uint32_t ASimulation) const;
    // False for a class outside the simulation.
    bool EstVerrouillee(uint32_t ASimulation, uint32_t AClasse) const;
};
