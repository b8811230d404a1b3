#pragma once

#include "data/base/RequetesXi.h"

class TRequetesVisuRessource;
class TXiMateriel;

// The equipment with the names of resources, held for the display queries that name it; no
// operation of its own.
class TRequetesVisuMateriel : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuMateriel, TRequetesXi)
public:
    TRequetesVisuMateriel(TXiMateriel &AXiMateriel, TRequetesVisuRessource &ARequetesVisuRessource)
        : FXiMateriel(AXiMateriel), FRequetesVisuRessource(ARequetesVisuRessource) {}

    TXiMateriel &XiMateriel() const { return FXiMateriel; }
    TRequetesVisuRessource &RequetesVisuRessource() const { return FRequetesVisuRessource; }

private:
    TXiMateriel &FXiMateriel;
    TRequetesVisuRessource &FRequetesVisuRessource;
};
