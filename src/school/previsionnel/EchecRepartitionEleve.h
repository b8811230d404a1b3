#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/RaisonEchecRepartitionEleve.h"

#include <cstdint>

class TXiClassePrev;
class TXiEleve;
class TXiSimulationRepartitionEleve;

// Why a simulation could not place a pupil in one of next year's classes.
struct TypeEchecRepartitionEleve {
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroEleve;
    uint32_t NumeroClassePrev; // 0 when the failure concerns no class
    TypeRaisonsEchecRepartitionEleve RaisonsEchec;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEchecRepartitionEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroClassePrev), TAV_CHAMP(RaisonsEchec))

class TXiEchecRepartitionEleve_Base : public TXiClientServeur<TypeEchecRepartitionEleve> {
    TAV_CLASSE_XI(TXiEchecRepartitionEleve_Base, TXiClientServeur_)
public:
    TXiEchecRepartitionEleve_Base(TXiClassePrev &AClasses, TXiEleve &AEleves,
                                  TXiSimulationRepartitionEleve &ASimulations);
    void DeclarerReferencements() override;

protected:
    TXiClassePrev &FClasses;
    TXiEleve &FEleves;
    TXiSimulationRepartitionEleve &FSimulations;
    // Unique: one row per simulation, pupil and class.
    TIndexComparaison<TypeEchecRepartitionEleve> *FIndexSimulationEleveClasse;
    TIndexComparaison<TypeEchecRepartitionEleve> *FIndexClasse;
    TIndexComparaison<TypeEchecRepartitionEleve> *FIndexEleve;
};

class TXiEchecRepartitionEleve : public TXiEchecRepartitionEleve_Base {
    TAV_CLASSE_XI(TXiEchecRepartitionEleve, TXiEchecRepartitionEleve_Base)
public:
    using TXiEchecRepartitionEleve_Base::TXiEchecRepartitionEleve_Base;

    // 0 when none.
    uint32_t NumeroEchec(uint32_t ASimulation, uint32_t AEleve, uint32_t AClasse) const;
    TCardinalDynArray EchecsDeClassePrev(uint32_t AClasse) const;
    // In every simulation.
    TCardinalDynArray EchecsDeEleve(uint32_t AEleve) const;
    // By pupil, then class.
    TCardinalDynArray EchecsDeSimulation(uint32_t ASimulation) const;
    TCardinalDynArray EchecsDeEleveDansSimulation(uint32_t ASimulation, uint32_t AEleve) const;
    // Pupil after pupil in the list's order, a pupil named twice giving his rows twice.
    TCardinalDynArray EchecsDeElevesDansSimulation(uint32_t ASimulation,
                                                   const TCardinalDynArray &AEleves) const;
    // The union of the pupil's rows in the simulation.
    TypeRaisonsEchecRepartitionEleve RaisonsEchecEleve(uint32_t ASimulation, uint32_t AEleve) const;
};
