#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiClassePrev;
class TXiEleve;
class TXiSimulationRepartitionEleve;

// A pupil in a simulation, in one of next year's classes or not yet (class 0).
struct TypeRelationEleveClassePrev {
    uint32_t Ident;
    uint32_t NumeroSimulation;
    uint32_t NumeroEleve; // with the simulation, unique
    uint32_t NumeroClassePrev;
    bool Verrou; // kept out of the automatic allocation
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSimulation), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroClassePrev), TAV_CHAMP(Verrou))

class TXiRelationEleveClassePrev_Base : public TXiClientServeur<TypeRelationEleveClassePrev> {
    TAV_CLASSE_XI(TXiRelationEleveClassePrev_Base, TXiClientServeur_)
public:
    TXiRelationEleveClassePrev_Base(TXiClassePrev &AClasses, TXiEleve &AEleves,
                                    TXiSimulationRepartitionEleve &ASimulations);
    void DeclarerReferencements() override;

protected:
    TXiClassePrev &FClasses;
    TXiEleve &FEleves;
    TXiSimulationRepartitionEleve &FSimulations;
    TIndexComparaison<TypeRelationEleveClassePrev> *FIndexSimulationEleve; // unique
    TIndexComparaison<TypeRelationEleveClassePrev> *FIndexSimulationClasse;
    TIndexComparaison<TypeRelationEleveClassePrev> *FIndexClasse;
    TIndexComparaison<TypeRelationEleveClassePrev> *FIndexEleve;
};

class TXiRelationEleveClassePrev : public TXiRelationEleveClassePrev_Base {
    TAV_CLASSE_XI(TXiRelationEleveClassePrev, TXiRelationEleveClassePrev_Base)
public:
    using TXiRelationEleveClassePrev_Base::TXiRelationEleveClassePrev_Base;

    // 0 when none.
    uint32_t RelationDEleveDansSimulation(uint32_t ASimulation, uint32_t AEleve) const;
    // 0 without a row.
    uint32_t ClassePrevDEleve(uint32_t ASimulation, uint32_t AEleve) const;
    // False without a row.
    bool EstVerrouille(uint32_t ASimulation, uint32_t AEleve) const;
    TCardinalDynArray RelationsDeSimulation(uint32_t ASimulation) const;
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray RelationsDeClassePrev(uint32_t AClasse) const;
    TCardinalDynArray RelationsDeClassePrevDansSimulation(uint32_t ASimulation,
                                                          uint32_t AClasse) const;
    int32_t NombreElevesDeClassePrev(uint32_t ASimulation, uint32_t AClasse) const;
    // By pupil number.
    TCardinalDynArray ElevesDeSimulation(uint32_t ASimulation) const;
    TCardinalDynArray ElevesDeClassePrevDansSimulation(uint32_t ASimulation,
                                                       uint32_t AClasse) const;
    // Class after class; only the locked rows when AVerrouillesSeulement.
    TCardinalDynArray ElevesDeClassesPrev(uint32_t ASimulation, const TCardinalDynArray &AClasses,
                                          bool AVerrouillesSeulement) const;
    // The pupils of the class whose forecast schooling has that MEF.
    int32_t NombreElevesDeMEF(uint32_t ASimulation, uint32_t AClasse, uint32_t AMEF) const;
    // Pupils without a row are skipped.
    TCardinalDynArray RelationsDElevesDansSimulation(uint32_t ASimulation,
                                                     const TCardinalDynArray &AEleves) const;
    // Ascending, once each.
    TCardinalDynArray ElevesSansRelation(uint32_t ASimulation,
                                         const TCardinalDynArray &AEleves) const;
    // Ascending, once each; class 0 left out.
    TCardinalDynArray ClassesPrevDEleves(uint32_t ASimulation,
                                         const TCardinalDynArray &AEleves) const;

private:
    TCardinalDynArray ElevesDe(const TCardinalDynArray &ARelations) const;
};
