#pragma once

#include "school/cours/DomainePar.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>

class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;

// What two courses hold together, seen from the first: a study hall in the way of another
// course keeps, during that course, only what the other leaves it.
class TRequetesRessourcesPartagees {
public:
    TRequetesRessourcesPartagees(const TXiRelationCoursRessource &ARelations,
                                 const TXiPartieDeClasse &AParties,
                                 const TXiRelationGroupeComposante &AComposantes)
        : FRelations(ARelations), FParties(AParties), FComposantes(AComposantes) {}

    // APartagees gets each resource of ACours that AAutre holds too (the same one, or one
    // holding it or held by it: a class and its parts, a group and its classes and parts),
    // with the weeks of ADomaine where both relations stand. AAutrement gets the classes and
    // parts of ACours for which AAutre holds another resource of the same class (one of the
    // class's parts, or the part's class). Both are added to, not emptied first.
    void RessourcesPartagees(uint32_t ACours, uint32_t AAutre, TypeDomaine ADomaine,
                             TDomaineParGenreRessourceEtNumero &APartagees,
                             TypeEnsembleGenreRessourceEtNumero &AAutrement) const;

    // AContenant holds AContenu: a class its parts, a group its components and their parts.
    bool Contient(const TypeGenreRessourceEtNumero &AContenant,
                  const TypeGenreRessourceEtNumero &AContenu) const;

private:
    // A class and one of its parts, either way round.
    bool MemeClasseAutrement(const TypeGenreRessourceEtNumero &A,
                             const TypeGenreRessourceEtNumero &B) const;

    const TXiRelationCoursRessource &FRelations;
    const TXiPartieDeClasse &FParties;
    const TXiRelationGroupeComposante &FComposantes;
};
