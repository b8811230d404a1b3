#pragma once

#include "school/requetes/RequetesEleveCorrespondance.h"

#include <utility>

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
    // The same operations under the names their later readers use.
    template <class... A> decltype(auto) ElevesDeClasseADate(A &&...AArguments) const {
        return ElevesDeClasseEntreDates(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) ElevesDeGroupe(A &&...AArguments) const {
        return ElevesDeGroupeEntreDates(std::forward<A>(AArguments)...);
    }
    template <class... A>
    decltype(auto) ClasseDansGroupeAElevesEntreDates(A &&...AArguments) const {
        return ExisteEleveDeClasseDansGroupeEntreDates(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) ElevesDeRessourceDansAnnee(A &&...AArguments) const {
        return ElevesDeRessourceSurAnnee(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) RessourcesDEleveDeGenreADate(A &&...AArguments) const {
        return RessourcesDEleveALaDate(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) GroupesDEleveADate(A &&...AArguments) const {
        return GroupesDEleveALaDate(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) EstEleveDansClasseADate(A &&...AArguments) const {
        return EstEleveDansClasseALaDate(std::forward<A>(AArguments)...);
    }
};
