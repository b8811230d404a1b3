#pragma once

#include "school/requetes/RequetesEleveFaits.h"

// The pupil queries: every question about where a pupil is. Its layers, from the bottom:
// the class of a pupil (RequetesEleveClasse), membership tests and presence periods
// (RequetesEleveAppartenance), the parts and groups of a pupil (RequetesEleveRessources), the
// pupils of a resource (RequetesEleveEffectifs), attachment classes and other facts about a
// pupil (RequetesEleveFaits).
class TRequetesEleve : public TRequetesEleveFaits {
    TAV_CLASSE(TRequetesEleve, TRequetesEleveFaits)
public:
    TRequetesEleve(TParametresAnnee &AAnnee, TXiClasse &AClasses, TXiEleve &AEleves,
                   TXiEtablissementBase &AEtablissementsBase, TXiPartieDeClasse &AParties,
                   TXiPeriodeNotation &APeriodesNotation,
                   TXiRelationClassePP &AProfesseursPrincipaux,
                   TXiRelationGroupeComposante &ACompositions,
                   TXiRelationRessourceEleve &AAppartenances, TXiNiveau &ANiveaux,
                   TXiRelationEleveClasseRattachement &ARattachements,
                   TRequetesDatesCycles &ADatesCycles, TXiRelationMatiereMEF &AMatieresMEF)
        : TRequetesEleveFaits(TTablesRequetesEleve{
              AAnnee, AClasses, AEleves, AEtablissementsBase, AParties, APeriodesNotation,
              AProfesseursPrincipaux, ACompositions, AAppartenances, ANiveaux, ARattachements,
              ADatesCycles, AMatieresMEF}) {}
};
