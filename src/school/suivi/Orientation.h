/*
 * Describes the table of schoolings, each with a unique label and one cycle. The base class owns
 * the index pointers and fills them at construction; the derived class reads them to answer
 * queries and lends the label index to other tables for sorting.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/suivi/Cycle.h"

#include <QString>
#include <cstdint>
#include <span>

using TypeCycles = TEnsembleDe<TypeCycle, CycleIndetermine, CycleLong>;

// A schooling a pupil may be oriented towards.
struct TypeOrientation {
    uint32_t Ident;
    QString Libelle; // unique
    // Leads FIndexCycleLibelle, so changing it moves the row within that index.
    TypeCycle Cycle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeOrientation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Cycle))

class TXiOrientation_Base : public TXiClientServeur<TypeOrientation> {
    TAV_CLASSE_XI(TXiOrientation_Base, TXiClientServeur_)
public:
    TXiOrientation_Base();

protected:
    TIndexComparaison<TypeOrientation> *FIndexLibelle; // unique
    // Not unique, since many orientations share a cycle; the label after it sets the order within
    // one cycle.
    TIndexComparaison<TypeOrientation> *FIndexCycleLibelle;
};

class TXiOrientation : public TXiOrientation_Base {
    TAV_CLASSE_XI(TXiOrientation, TXiOrientation_Base)
public:
    using TXiOrientation_Base::TXiOrientation_Base;

    // The label index, with which the specialities sort orientations.
    const TIndexComparaison<TypeOrientation> &IndexLibelle() const { return *FIndexLibelle; }

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    QString GetLibelle(uint32_t ANumero) const;
    // LibelleDeCycle of its cycle; empty when missing.
    QString GetLibelleCycle(uint32_t ANumero) const;
    // An empty list gives an empty set.
    TypeCycles CyclesDesOrientations(std::span<const uint32_t> AOrientations) const;
    // By label.
    TCardinalDynArray OrientationsDeCycle(TypeCycle ACycle) const;
};
