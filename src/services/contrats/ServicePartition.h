/*
 * Describes the operations on class partitions as a macro list and turns that list into an
 * interface. The single forms mostly return nothing and hand back a new number through
 * ANumeroCree, while the array forms return an IResultat and take an option for the whole array.
 * CreerDedoublement also reports AFinNormale, so its caller has two outputs to read; its array
 * form gives back no numbers directly. ChercherouCreerPermanence uses the same ANumeroCree output
 * whether the partition was found or made, so a number there does not prove a creation. Both
 * deletions take the data kinds that block and the course statuses to force.
 */
#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/Partition.h"

#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The partitions of the classes: the split of a class into two halves, its study-hall
// partition, their names and colours, the swap of a split's pupils and their deletion. The
// course services find the study-hall partition through it.
#define TAV_METHODES_IServicePartition(METHODE)                                                    \
    METHODE(void, CreerSurModele, (VAR, TypePartition, APartition),                                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, uint32_t, ANumeroClasse),                \
            (ENTREE, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique),                \
            (ENTREE, bool, AGAEV), (SORTIE, uint32_t, ANumeroCree))                                \
    METHODE(void, CreerDedoublement, (ENTREE, uint32_t, ANumeroClasse),                            \
            (SORTIE, bool, AFinNormale), (SORTIE, uint32_t, ANumeroCree))                          \
    METHODE(TPtr<IResultat>, CreerDedoublementTableau, (OUVERT, uint32_t, ATableauClasses),        \
            (ENTREE, bool, AAvecGroupes), (ENTREE, TypeOptionOperationTableau, AOption))           \
    METHODE(void, ChercherouCreerPermanence, (ENTREE, uint32_t, ANumeroClasse),                    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroPartition), (CONST, QString, ANom))       \
    METHODE(void, ModifierCouleurParties, (ENTREE, uint32_t, ANumeroPartition),                    \
            (ENTREE, TColor, ACouleurParties))                                                     \
    METHODE(void, ModifierGenerationAutomatique, (ENTREE, uint32_t, ANumeroPartition),             \
            (ENTREE, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique))                \
    METHODE(void, ModifierGAEV, (ENTREE, uint32_t, ANumeroPartition), (ENTREE, bool, AGAEV))       \
    METHODE(void, MettreAJourCouleurDeClasse, (ENTREE, uint32_t, ANumeroClasse))                   \
    METHODE(TPtr<IResultat>, PermuterElevesDedoublement, (ENTREE, uint32_t, ANumeroClasse),        \
            (CONST, TDateTime, AALaDate))                                                          \
    METHODE(TPtr<IResultat>, PermuterElevesDedoublementTableau,                                    \
            (OUVERT, uint32_t, ATableauClasses), (CONST, TDateTime, AALaDate),                     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPartition),                                 \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauPartitions),             \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The list is passed by its bare name, so it expands only when this macro applies it to a METHODE
// of its own. An entry reads as return type, method name, then one (mode, type, name) group for
// each parameter: ModifierNom gives void and two groups, a uint32_t number and a QString. The list
// above is one logical line joined by backslashes, so a // comment put inside it would swallow
// every entry after it.
TAV_INTERFACE_DECRITE(IServicePartition, IInterface, "{A7C3E1F5-2B94-4D68-9E0A-51F7C8B3D26E}",
                      TAV_METHODES_IServicePartition)
