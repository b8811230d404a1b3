/*
 * Declares two service interfaces through method-list macros, together with the option and result
 * types their signatures use. Most of the history operations are limited to a TypeDomaine, and
 * Historiser also takes a set of options and answers an array of numbers. Group naming has a
 * single form, which answers one code and hands the group number back through an output parameter,
 * and a batch form, which answers a set of codes and an array of numbers. Each enumeration is
 * followed by its textual names, then by a set type built on it, so the three have to change
 * together.
 */
#pragma once

#include "school/types/CompagnonsDomaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>
#include <span>

// The direct services of course history and of the naming of course groups, built later;
// the user-level services of the course family forward to them.

enum TypeOptionHistorisation : uint8_t { cHistoMemeSiNonPlace, cHistoAvecOubli };
// The names stand in declaration order, cHistoMemeSiNonPlace being 0 and cHistoAvecOubli 1; a new
// option needs its name at the matching position.
TAV_INFO_TYPE_ENUMERATION(TypeOptionHistorisation, u"cHistoMemeSiNonPlace", u"cHistoAvecOubli")
using TypeOptionsHistorisation =
    TEnsembleDe<TypeOptionHistorisation, cHistoMemeSiNonPlace, cHistoAvecOubli>;
// The last two arguments are the first and last members of the set, as in the alias above; an
// option added after cHistoAvecOubli means moving the upper bound in both places.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsHistorisation, TypeOptionHistorisation, cHistoMemeSiNonPlace,
                       cHistoAvecOubli)

enum TypeCodeRefusNommageGroupeCours : uint8_t {
    // Values 0 to 4 are the OK outcomes, so a zero-initialised code reads as a success and not as
    // an unset result.
    crngc_OK_SansSaisie,
    crngc_OK_Creation,
    crngc_OK_Renommage,
    crngc_OK_Ajout,
    crngc_OK_DejaTraite,
    // From here on, value 5, the codes no longer carry the OK prefix. A code inserted above shifts
    // this boundary and every later value.
    crngc_CoursInexistant,
    crngc_CoursPere,
    crngc_CoursPasDeRessourceEleve,
    crngc_CoursPasDeGroupe,
    crngc_RessourcesNonConstantes,
    crngc_GroupeIncompatible,
    crngc_Exception,
    // Value 12, the upper bound of the set type below; a code added after it would fall outside
    // that set unless the bound moves too.
    crngc_Autre
};
// Thirteen names for values 0 to 12, in the enumerators' order.
TAV_INFO_TYPE_ENUMERATION(TypeCodeRefusNommageGroupeCours, u"crngc_OK_SansSaisie",
                          u"crngc_OK_Creation", u"crngc_OK_Renommage", u"crngc_OK_Ajout",
                          u"crngc_OK_DejaTraite", u"crngc_CoursInexistant", u"crngc_CoursPere",
                          u"crngc_CoursPasDeRessourceEleve", u"crngc_CoursPasDeGroupe",
                          u"crngc_RessourcesNonConstantes", u"crngc_GroupeIncompatible",
                          u"crngc_Exception", u"crngc_Autre")
using TypeRefusNommageGroupeCours =
    TEnsembleDe<TypeCodeRefusNommageGroupeCours, crngc_OK_SansSaisie, crngc_Autre>;
// The set spans successes as well as refusals, so a non-empty result does not by itself mean a
// refusal: one holding crngc_OK_Creation (1) and crngc_CoursPere (6) mixes both. A code is present
// once or not at all, so the set cannot tell how many courses gave it, or which.
TAV_INFO_TYPE_ENSEMBLE(TypeRefusNommageGroupeCours, TypeCodeRefusNommageGroupeCours,
                       crngc_OK_SansSaisie, crngc_Autre)

#define TAV_METHODES_IServiceCoursHistoriqueDirect(METHODE)                                        \
    METHODE(TCardinalDynArray, Historiser, (ENTREE, uint32_t, ANumeroCoursModele),                 \
            (CONST, TypeDomaine, ADomaineEffet), (CONST, TypeOptionsHistorisation, AOptions))      \
    METHODE(void, Dehistoriser, (OUVERT, uint32_t, ATableauCours),                                 \
            (CONST, TypeDomaine, ASurDomaine))                                                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoursHisto),                                \
            (CONST, TypeDomaine, ASurDomaine), (ENTREE, uint32_t, ANumeroDeposant),                \
            (ENTREE, bool, AConserverAnnulation))                                                  \
    METHODE(uint32_t, AnnulerPourHistorique, (ENTREE, uint32_t, ANumeroCoursNormal),               \
            (CONST, TypeDomaine, ADomaineAnnulation))                                              \
    METHODE(void, RendreHistorique, (ENTREE, uint32_t, ANumeroCoursNormal),                        \
            (CONST, TypeDomaine, ADomaineValide))                                                  \
    METHODE(void, SupprimerLesHistorisations, (CONST, TypeDomaine, ASurDomaine))                   \
    METHODE(bool, RemplacerGroupe, (ENTREE, uint32_t, ANumeroCoursHisto),                          \
            (ENTREE, uint32_t, ANumeroGroupeAvant), (ENTREE, uint32_t, ANumeroGroupeApres))
TAV_INTERFACE_DECRITE(IServiceCoursHistoriqueDirect, IInterface,
                      "{A41D6F27-5C83-4E9B-9F02-B7E63C18D5A9}",
                      TAV_METHODES_IServiceCoursHistoriqueDirect)

#define TAV_METHODES_IServiceHabillageCoursDirect(METHODE)                                         \
    METHODE(TypeCodeRefusNommageGroupeCours, NommerGroupe, (ENTREE, uint32_t, ANumeroCours),       \
            (ENTREE, bool, AGenerationAutomatique), (CONST, QString, ANom),                        \
            (CONST, TypeDomaine, ADomaine), (ENTREE, bool, APourTav), (ENTREE, bool, APourTest),   \
            (OUVERT, uint32_t, AGroupesTraites), (SORTIE, uint32_t, ANumeroGroupe))                \
    METHODE(TypeRefusNommageGroupeCours, NommerGroupes, (OUVERT, uint32_t, AListeCours),           \
            (ENTREE, bool, AGenerationAutomatique), (CONST, QString, ANom),                        \
            (CONST, TypeDomaine, ADomaine), (ENTREE, bool, APourTav), (ENTREE, bool, APourTest),   \
            (SORTIE, TCardinalDynArray, ANumerosGroupe))
TAV_INTERFACE_DECRITE(IServiceHabillageCoursDirect, IInterface,
                      "{5F92C0B8-3E47-4D16-8A5C-E1D04B7F2963}",
                      TAV_METHODES_IServiceHabillageCoursDirect)
