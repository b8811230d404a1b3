/*
 * Declares a service interface from a single macro list, in which an entry gives a return type, a
 * name and its parameters, each as a mode, a type and a name. Creation takes the record as VAR and
 * hands back numbers through SORTIE: one from CreerSurModele, an array from AjouterLHistorique,
 * since one call can create several rows. Later changes find their record by such a number. Class,
 * pupil and teacher references travel as a genre plus a number, so a caller has to supply both
 * together. Both deletions take an array, but only SupprimerTableau takes an option and returns an
 * IResultat.
 */
#pragma once

// The history records of past years' results: their families (one father summing up its
// children), merges, single-field changes and deletion by family.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/familles/Historique.h"
#include "school/types/GenreClasseHistorique.h"
#include "school/types/GenreEleveHistorique.h"
#include "school/types/GenreProfesseurHistorique.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Its refusals, ETentativeCreationHistoriqueVerole and EErreurCumuleHistorique, stand with the
// other refusals of the service interfaces.
#define TAV_METHODES_IServiceHistorique(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeHistorique, AHistorique),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, AjouterLHistorique, (VAR, TypeHistorique, AHistorique),                          \
            (SORTIE, TCardinalDynArray, ANumerosCrees))                                            \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroHistorique),                                 \
            (VAR, TypeHistorique, AHistorique))                                                    \
    METHODE(void, ModifierIdentPere, (ENTREE, uint32_t, ANumeroHistorique),                        \
            (ENTREE, uint32_t, AIdentPere))                                                        \
    METHODE(void, ModifierNumeroClasse, (ENTREE, uint32_t, ANumeroHistorique),                     \
            (ENTREE, TypeGenreClasseHistorique, AGenreClasseHistorique),                           \
            (ENTREE, uint32_t, ANumeroClasse))                                                     \
    METHODE(void, ModifierNumeroMetaMatiere, (ENTREE, uint32_t, ANumeroHistorique),                \
            (ENTREE, uint32_t, ANumeroMetaMatiere))                                                \
    METHODE(void, ModifierNumeroMetaMatiereTableau, (OUVERT, uint32_t, ATableauHistorique),        \
            (ENTREE, uint32_t, ANumeroMetaMatiere), (ENTREE, TypeOptionOperationTableau, AOption)) \
    METHODE(void, ModifierNumeroMatiere, (ENTREE, uint32_t, ANumeroHistorique),                    \
            (ENTREE, uint32_t, ANumeroMatiere))                                                    \
    METHODE(void, ModifierNumeroMatiereTableau, (OUVERT, uint32_t, ATableauHistorique),            \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, ModifierNumeroNiveau, (ENTREE, uint32_t, ANumeroHistorique),                     \
            (ENTREE, uint32_t, ANumeroNiveau))                                                     \
    METHODE(void, ModifierNumeroEleve, (ENTREE, uint32_t, ANumeroHistorique),                      \
            (ENTREE, TypeGenreEleveHistorique, AGenreEleveHistorique),                             \
            (ENTREE, uint32_t, ANumeroEleve))                                                      \
    METHODE(void, ModifierNumeroProfesseur, (ENTREE, uint32_t, ANumeroHistorique),                 \
            (ENTREE, TypeGenreProfesseurHistorique, AGenreProfesseurHistorique),                   \
            (ENTREE, uint32_t, ANumeroProfesseur))                                                 \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ATableauHistoriques))                              \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauHistoriques),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, SupprimerRessourcesHistoriquesNonReferencees)
// The list is passed by its bare name: without parentheses after it, the preprocessor leaves it
// unexpanded, so the macro receiving it can apply METHODE of its own choosing. The parentheses
// round each parameter keep its commas from splitting it, so Supprimer reaches METHODE as three
// arguments and SupprimerRessourcesHistoriquesNonReferencees, with no parameters, as two. A return
// type with a bare comma would be split, which TPtr<IResultat> avoids. When adding an entry, end
// each line but the last with a backslash, and put no // comment inside, as it would swallow the
// lines joined after it.
TAV_INTERFACE_DECRITE(IServiceHistorique, IInterface, "{E27B5D90-3C4A-4F18-9A6E-0D81C7B3F52A}",
                      TAV_METHODES_IServiceHistorique)
