#pragma once

#include "school/requetes/RequetesEleveCorrespondance.h"

// The pupil queries: every question about where a pupil is. Its layers, from the bottom:
// the class of a pupil (RequetesEleveClasse), membership tests and presence periods
// (RequetesEleveAppartenance), the parts and groups of a pupil (RequetesEleveRessources), the
// pupils of a resource (RequetesEleveEffectifs), attachment classes and other facts about a
// pupil (RequetesEleveFaits), the base's pupil matching an imported one
// (RequetesEleveCorrespondance).
class TRequetesEleve : public TRequetesEleveCorrespondance {
    TAV_CLASSE(TRequetesEleve, TRequetesEleveCorrespondance)
public:
    TRequetesEleve(TParametresAnnee &AAnnee, TXiClasse &AClasses, TXiEleve &AEleves,
                   TXiEtablissementBase &AEtablissementsBase, TXiPartieDeClasse &AParties,
                   TXiPeriodeNotation &APeriodesNotation,
                   TXiRelationClassePP &AProfesseursPrincipaux,
                   TXiRelationGroupeComposante &ACompositions,
                   TXiRelationRessourceEleve &AAppartenances,
                   TXiRelationEleveResponsable &ALiensResponsables, TXiNiveau &ANiveaux,
                   TXiRelationEleveClasseRattachement &ARattachements,
                   TXiAutorisationSortie &AAutorisationsSortie, TRequetesDatesCycles &ADatesCycles,
                   TXiResponsable &AResponsables, const TCustomXi &ASMSTypes,
                   TXiRelationMatiereMEF &AMatieresMEF, TXiEleveGEP &AElevesGEP)
        : TRequetesEleveCorrespondance(TTablesRequetesEleve{
              AAnnee, AClasses, AEleves, AEtablissementsBase, AParties, APeriodesNotation,
              AProfesseursPrincipaux, ACompositions, AAppartenances, ALiensResponsables, ANiveaux,
              ARattachements, AAutorisationsSortie, ADatesCycles, AResponsables, ASMSTypes,
              AMatieresMEF, AElevesGEP}) {}
};
