/*
 * Supplies, as macros, do-nothing overrides of the pupil service's reference setters, to be
 * expanded inside the body of a test's service class. One macro writes a single setter from a
 * field name, and the other strings together the whole set.
 */
#pragma once

#include "verify/contrats/ServiceEleve.h"

#include <span>

// The pupils' reference setters, for the tests' pupil services that do not watch them: no
// effect, no result.
#define TAV_TABLEAU_ELEVE_SANS_EFFET(CHAMP)                                                        \
    TPtr<IResultat> Modifier##CHAMP##Tableau(std::span<const uint32_t>, uint32_t,                  \
                                             TypeOptionOperationTableau) override {                \
        return nullptr;                                                                            \
    }
// Provenance, for example, becomes ModifierProvenanceTableau. The override keyword makes the build
// fail if the interface no longer declares such a setter. A class using this macro cannot also
// define one of these setters itself, as the member would be declared twice.
#define TAV_TABLEAUX_ELEVE_SANS_EFFET                                                              \
    TAV_TABLEAU_ELEVE_SANS_EFFET(StatutEleveScolariteActive)                                       \
    TAV_TABLEAU_ELEVE_SANS_EFFET(StatutEleveScolaritePrecedente)                                   \
    TAV_TABLEAU_ELEVE_SANS_EFFET(Provenance)                                                       \
    TAV_TABLEAU_ELEVE_SANS_EFFET(Mutuelle)                                                         \
    TAV_TABLEAU_ELEVE_SANS_EFFET(RaisonNonCotisationMutuelle)                                      \
    TAV_TABLEAU_ELEVE_SANS_EFFET(VilleNaissance)                                                   \
    TAV_TABLEAU_ELEVE_SANS_EFFET(PaysNationalite)                                                  \
    TAV_TABLEAU_ELEVE_SANS_EFFET(PaysNaissance)                                                    \
    TAV_TABLEAU_ELEVE_SANS_EFFET(EtablissementAnneePrecedente)                                     \
    void ModifierDernierEtablissement(uint32_t, uint32_t) override {}
