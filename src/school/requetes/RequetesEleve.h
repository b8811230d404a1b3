#pragma once

#include "school/requetes/RequetesEleveEffectifs.h"

// The pupil queries: every question about where a pupil is. Its layers, from the bottom:
// the class of a pupil (RequetesEleveClasse), membership tests and presence periods
// (RequetesEleveAppartenance), the parts and groups of a pupil (RequetesEleveRessources), the
// pupils of a resource (RequetesEleveEffectifs).
class TRequetesEleve : public TRequetesEleveEffectifs {
    TAV_CLASSE(TRequetesEleve, TRequetesEleveEffectifs)
public:
    TRequetesEleve(TParametresAnnee &AAnnee, TXiClasse &AClasses, TXiEleve &AEleves,
                   TXiPartieDeClasse &AParties, TXiPeriodeNotation &APeriodesNotation,
                   TXiRelationGroupeComposante &ACompositions,
                   TXiRelationRessourceEleve &AAppartenances, TRequetesDatesCycles &ADatesCycles)
        : TRequetesEleveEffectifs(TTablesRequetesEleve{AAnnee, AClasses, AEleves, AParties,
                                                          APeriodesNotation, ACompositions,
                                                          AAppartenances, ADatesCycles}) {}
};
