/*
 * Declares, as one macro list, the calls that change the settings of the automatic placement and
 * its optimisation. Each entry gives a return type, a name and its parameters with their passing
 * mode, and the list is then handed to the macro that builds the interface. The setters answer
 * nothing, so a caller learns of a refusal only by an exception. Settings that come in families
 * take a key first: an option genre, a criterion or a relaxation genre picks the entry, and the
 * value follows. Related values are sometimes split between calls, so a caller changing a whole
 * group has to make each of them.
 */
#pragma once

#include "school/types/Diagnostic.h"
#include "school/types/OptionsCalcul.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// Writes the calculator settings: criteria weights, multi-calculation ranges, relaxations,
// optimisation rankings and the switches of the automatic placement. The calculation
// changes the relaxations and the unavailability kinds not applied itself; the parameter
// service implements it, found in the base's extension dictionary. A ranking is given as
// its choices by rank (three for a resource kind, four for the councils): another count is
// refused with EArgumentInvalide.
#define TAV_METHODES_IServiceParametresCalculateur(METHODE)                                        \
    METHODE(void, ModifierOptionCalcul, (ENTREE, TypeGenreOption, AGenre),                         \
            (ENTREE, int32_t, AVal))                                                               \
    METHODE(void, ModifierBornesMultiCalculDebutFin, (ENTREE, uint8_t, ACritere),                  \
            (ENTREE, int32_t, ADebut), (ENTREE, int32_t, AFin))                                    \
    METHODE(void, ModifierBornesMultiCalculPas, (ENTREE, uint8_t, ACritere),                       \
            (ENTREE, int32_t, APas))                                                               \
    METHODE(void, ModifierRegrouperAutourDemiPension, (ENTREE, bool, AValeur))                     \
    METHODE(void, ModifierOptionsCalculQuinzaines, (CONST, TypeOptionsCalculQuinzaines, AOptions)) \
    METHODE(void, ModifierInfosPoidsLimiteMatin, (ENTREE, int32_t, ALimite))                       \
    METHODE(void, ModifierInfosPoidsLimiteJournee, (ENTREE, int32_t, ALimite))                     \
    METHODE(void, ModifierInfosPoidsLimiteApMidi, (ENTREE, int32_t, ALimite))                      \
    METHODE(void, ModifierRepartitionServicesDP, (ENTREE, bool, AValeur))                          \
    METHODE(void, ModifierRegroupementRencontres, (CONST, TypeRegroupementRencontre, AValeur))     \
    METHODE(void, ModifierMaxContraintesParRessource, (ENTREE, uint32_t, AValeur))                 \
    METHODE(void, ModifierIndispANePasAppliquer, (CONST, TypeDiagnostics, ADiagnostics))           \
    METHODE(void, ModifierEtalerCoursSurSemaine_Optim, (ENTREE, bool, AValeur))                    \
    METHODE(void, ModifierAutoriserDepassementSeuils, (ENTREE, bool, AValeur))                     \
    METHODE(void, ModifierAssouplissement_SetActif, (ENTREE, TypeGenreAssouplissement, AGenre),    \
            (ENTREE, bool, AVal))                                                                  \
    METHODE(void, ModifierAssouplissement_SetNbViolations,                                         \
            (ENTREE, TypeGenreAssouplissement, AGenre), (ENTREE, int32_t, AVal))                   \
    METHODE(void, ModifierAssouplissement_SetSeuil1, (ENTREE, TypeGenreAssouplissement, AGenre),   \
            (ENTREE, int32_t, AVal))                                                               \
    METHODE(void, ModifierAssouplissement_SetSeuils, (ENTREE, TypeGenreAssouplissement, AGenre),   \
            (ENTREE, int32_t, ASeuil1), (ENTREE, int32_t, ASeuil2))                                \
    METHODE(void, ModifierViolationsActives, (ENTREE, bool, AValeur))                              \
    METHODE(void, ModifierPrioritesOptimisation, (ENTREE, TypeTypeOptim, AGenre),                  \
            (OUVERT, TypeChoixOptim, AListe))                                                      \
    METHODE(void, ModifierPrioritesOptimisationConseils, (OUVERT, TypeChoixOptimConseil, AListe))  \
    METHODE(void, ModifierGenreSuperpositionConseil,                                               \
            (ENTREE, TypeGenreSuperpositionConseil, AGenreSuperpositionConseil))                   \
    METHODE(void, ModifierEtalerCoursSurSemaine_Auto, (ENTREE, bool, APourProfs),                  \
            (ENTREE, bool, APourClasses))                                                          \
    METHODE(void, ModifierIncompatibiliteMatiere2jours, (ENTREE, bool, AValeur))                   \
    METHODE(void, ModifierCliquesDesactivees, (ENTREE, bool, AValeur))                             \
    METHODE(void, ModifierPrioritePlaceUnique, (ENTREE, bool, AValeur))
// The list is passed by its name, so a method is added there and nowhere else in this header. A
// multi-calculation range takes two calls with the same ACritere: start and end change together,
// the step separately, so the new bounds meet the old step until the second call.
// ModifierAssouplissement_SetSeuil1 carries one threshold, SetSeuils both. The rankings are open
// arrays, whose length the signature cannot fix: two choices for a resource kind, or three for the
// councils, compile and are refused at run time. Keep // comments out of the list, as the line
// continuations would make them swallow the entries after them.
TAV_INTERFACE_DECRITE(IServiceParametresCalculateur, IInterface,
                      "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}",
                      TAV_METHODES_IServiceParametresCalculateur)
