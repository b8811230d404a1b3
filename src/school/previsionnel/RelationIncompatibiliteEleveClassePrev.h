/*
 * Records exceptions only: a pupil is allowed in a class of a simulation unless a row says
 * otherwise. The base class holds the three referenced tables and the indexes, and the derived
 * class answers questions from the simulation, the class or the pupil. Its yes-or-no test and its
 * list for several pupils both rest on NumeroRelation.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiClassePrev;
class TXiEleve;
class TXiSimulationRepartitionEleve;

// A pupil that a simulation may not place in one of next year's classes.
struct TypeRelationIncompatibiliteEleveClassePrev {
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroClassePrev;
    uint32_t NumeroEleve; // with the simulation and the class, unique
};
// The constructor and DeclarerReferencements name these fields in strings, which the compiler does
// not check, so a renamed field must be changed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIncompatibiliteEleveClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroClassePrev),
                             TAV_CHAMP(NumeroEleve))

class TXiRelationIncompatibiliteEleveClassePrev_Base
    : public TXiClientServeur<TypeRelationIncompatibiliteEleveClassePrev> {
    TAV_CLASSE_XI(TXiRelationIncompatibiliteEleveClassePrev_Base, TXiClientServeur_)
public:
    TXiRelationIncompatibiliteEleveClassePrev_Base(TXiClassePrev &AClasses, TXiEleve &AEleves,
                                                   TXiSimulationRepartitionEleve &ASimulations);
    void DeclarerReferencements() override;

protected:
    // The three tables are references bound at construction; they must outlive this object and
    // cannot be replaced later.
    TXiClassePrev &FClasses;
    TXiEleve &FEleves;
    TXiSimulationRepartitionEleve &FSimulations;
    TIndexComparaison<TypeRelationIncompatibiliteEleveClassePrev>
        *FIndexSimulationClasseEleve; // unique
    TIndexComparaison<TypeRelationIncompatibiliteEleveClassePrev> *FIndexClasse;
    TIndexComparaison<TypeRelationIncompatibiliteEleveClassePrev> *FIndexEleve;
};

class TXiRelationIncompatibiliteEleveClassePrev
    : public TXiRelationIncompatibiliteEleveClassePrev_Base {
    TAV_CLASSE_XI(TXiRelationIncompatibiliteEleveClassePrev,
                  TXiRelationIncompatibiliteEleveClassePrev_Base)
public:
    using TXiRelationIncompatibiliteEleveClassePrev_Base::
        TXiRelationIncompatibiliteEleveClassePrev_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ASimulation, uint32_t AClasse, uint32_t AEleve) const;
    TCardinalDynArray RelationsDeClassePrev(uint32_t AClasse) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    // By class, then pupil.
    TCardinalDynArray RelationsDeSimulation(uint32_t ASimulation) const;
    // By pupil number.
    TCardinalDynArray ElevesIncompatibles(uint32_t ASimulation, uint32_t AClasse) const;
    // One entry per pupil of AEleves, in its order: the pupil's row, 0 when not refused.
    TCardinalDynArray RelationsDesEleves(uint32_t ASimulation, uint32_t AClasse,
                                         const TCardinalDynArray &AEleves) const;
    // No row means compatible. The numbers are not checked, so an unknown simulation, class or
    // pupil that has no row also gives true.
    bool EstCompatible(uint32_t ASimulation, uint32_t AClasse, uint32_t AEleve) const {
        return NumeroRelation(ASimulation, AClasse, AEleve) == 0;
    }
};
