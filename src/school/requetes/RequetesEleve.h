#pragma once

#include "school/requetes/RequetesEleveRessources.h"

// The pupil queries: every question about where a pupil is. Its layers, from the bottom:
// the class of a pupil (RequetesEleveClasse), membership tests and presence periods
// (RequetesEleveAppartenance), the parts and groups of a pupil (RequetesEleveRessources).
class TRequetesEleve : public TRequetesEleveRessources {
    TAV_CLASSE(TRequetesEleve, TRequetesEleveRessources)
public:
    TRequetesEleve(TParametresAnnee &AAnnee, TXiClasse &AClasses, TXiEleve &AEleves,
                   TXiPartieDeClasse &AParties, TXiPeriodeNotation &APeriodesNotation,
                   TXiRelationGroupeComposante &ACompositions,
                   TXiRelationRessourceEleve &AAppartenances, TRequetesDatesCycles &ADatesCycles)
        : TRequetesEleveRessources(TTablesRequetesEleve{AAnnee, AClasses, AEleves, AParties,
                                                          APeriodesNotation, ACompositions,
                                                          AAppartenances, ADatesCycles}) {}
};
