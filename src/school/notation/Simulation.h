/*
 * Declares the simulation row and its table in two layers: the base holds the indexes and the link
 * to the teachers, the derived class adds the query. The table keeps a reference to the teacher
 * table, which must outlive it.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/professeurs/Professeur.h"

#include <QString>
#include <cstdint>

// A named simulation of averages, owned by a teacher (0: by nobody).
struct TypeSimulation {
    uint32_t Ident;
    QString Libelle;           // unique per teacher
    uint32_t NumeroProfesseur; // 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSimulation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroProfesseur))

class TXiSimulation_Base : public TXiClientServeur<TypeSimulation> {
    TAV_CLASSE_XI(TXiSimulation_Base, TXiClientServeur_)
public:
    explicit TXiSimulation_Base(TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    // Two teachers may use the same label, but one teacher may not use it twice.
    TIndexComparaison<TypeSimulation> *FIndexProfesseurLibelle; // unique
    // Label first, so equal labels of different teachers sit side by side.
    TIndexComparaison<TypeSimulation> *FIndexLibelleProfesseur;
};

class TXiSimulation : public TXiSimulation_Base {
    TAV_CLASSE_XI(TXiSimulation, TXiSimulation_Base)
public:
    using TXiSimulation_Base::TXiSimulation_Base;

    // By name.
    TCardinalDynArray SimulationsDeProfesseur(uint32_t AProfesseur) const;
};
