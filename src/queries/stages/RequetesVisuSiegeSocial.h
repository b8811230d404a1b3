/*
 * Bundles references to four query and table objects and hands them back through accessors,
 * computing nothing itself.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Forward declarations are enough because the class only stores and returns references; a caller
// that uses one of the objects has to include its header.
class TRequetesVisuCoordonnees;
class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiRelationLieuxDeStageSiegeSocial;

// The head offices of internship places, held for the display queries that name them; no
// operation of its own.
class TRequetesVisuSiegeSocial : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSiegeSocial, TRequetesViVUR)
public:
    TRequetesVisuSiegeSocial(TXiEntreprise &AXiEntreprise,
                             TRequetesVisuCoordonnees &ARequetesVisuCoordonnees,
                             TXiCompagnieAssurance &AXiCompagnieAssurance,
                             TXiRelationLieuxDeStageSiegeSocial &AXiRelationLieuxDeStageSiegeSocial)
        : FXiEntreprise(AXiEntreprise), FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
          FXiCompagnieAssurance(AXiCompagnieAssurance),
          FXiRelationLieuxDeStageSiegeSocial(AXiRelationLieuxDeStageSiegeSocial) {}

    // The accessors are const yet return modifiable objects, since constness of the holder does
    // not extend through a reference.
    TXiEntreprise &XiEntreprise() const { return FXiEntreprise; }
    TRequetesVisuCoordonnees &RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }
    TXiCompagnieAssurance &XiCompagnieAssurance() const { return FXiCompagnieAssurance; }
    TXiRelationLieuxDeStageSiegeSocial &XiRelationLieuxDeStageSiegeSocial() const {
        return FXiRelationLieuxDeStageSiegeSocial;
    }

private:
    // References owned elsewhere: the four objects must outlive this one, and the reference
    // members rule out assigning one holder to another.
    TXiEntreprise &FXiEntreprise;
    TRequetesVisuCoordonnees &FRequetesVisuCoordonnees;
    TXiCompagnieAssurance &FXiCompagnieAssurance;
    TXiRelationLieuxDeStageSiegeSocial &FXiRelationLieuxDeStageSiegeSocial;
};
