#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRepasEleve.h"
#include "school/viescolaire/EtatAbsenceRepas.h"

#include <cstdint>

class TXiAbsenceRepas;
class TXiControleDemiPension;
class TXiRegimeEleve;
class TParametresGrille;
class TParametresAnnee;
class TRequetesEleve;
class TRequetesPlaces;
class TParametresConfiguration;
class TXiAbsenceEleve;
class TRequetesStage;
class TXiPresenceEleveRepas;
class TXiAbsenceRessource;
class TRequetesSanction;

// Why EtatRepasEleve answers as it does; the cause's number names a row of the table given.
enum : uint8_t {
    CauseRepasAucune = 0,
    CauseRepasAbsenceRepas = 1,  // the pupil's meal-absence row of the day
    CauseRepasAbsenceEleve = 2,  // an absence of the pupil over the meal
    CauseRepasStage = 3,         // an internship of the pupil that day
    CauseRepasAbsenceClasse = 4, // a resource absence of one of the pupil's classes
    CauseRepasAbsenceGroupe = 5, // ... of one of his groups
    CauseRepasAbsencePartie = 6, // ... of one of his class parts
    CauseRepasSanction = 7,      // a sanction excluding the pupil
};

// Which rows AbsencesRepasDeLEleveSelonReglement keeps by their Reglee flag.
enum : uint8_t { ReglementTous = 0, ReglementRegles = 1, ReglementNonRegles = 2 };

// The canteen's questions: whether a pupil eats a meal of a day and why not, whether a meal
// can still be entered or changed, a pupil's meal absences over a period, and whether a new
// board regime leaves expected absences on meals it no longer holds. "Now" is Maintenant().
// Nothing is cached.
class TRequetesAbsenceRepas : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAbsenceRepas, TRequetesViVUR)
public:
    TRequetesAbsenceRepas(TXiAbsenceRepas &AAbsencesRepas, TXiControleDemiPension &AControles,
                          TXiRegimeEleve &ARegimes, TParametresGrille &AGrille,
                          TParametresAnnee &AAnnee, TRequetesEleve &AEleves,
                          TRequetesPlaces &APlaces, TParametresConfiguration &AConfiguration,
                          TXiAbsenceEleve &AAbsencesEleve, TRequetesStage &AStages,
                          TXiPresenceEleveRepas &APresences,
                          TXiAbsenceRessource &AAbsencesRessource, TRequetesSanction &ASanctions);

    // The meal's place in ADate's day: the half-day split for lunch, the day's last place for
    // dinner.
    uint32_t PlaceDuRepasDansJour(TDateTime ADate, TypeGenreRepasEleve ARepas);
    // Before the year every meal is open, after it none is; a later day is open, an earlier
    // one closed; today by the meal's time limit when the configuration activates it, else
    // dinner all day and lunch while the current place is in the morning.
    bool SaisieRepasOuverte(TDateTime ADate, TypeGenreRepasEleve ARepas);
    // Closed past the year's last day and when the day's check locks the meal.
    bool RepasModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate);
    // The pupil's rows of [ADebut, AFin] by day; with ARepas not empty, only those validated
    // at one of its meals; AReglement as the Reglement* constants.
    TCardinalDynArray AbsencesRepasDeLEleveSelonReglement(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin,
                                                          const TypeRepasEleve &ARepas,
                                                          uint8_t AReglement);
    // The pupil's expected absences at the meal from ADate on; none when the meal of ADate is
    // locked, whatever the later days.
    TCardinalDynArray AbsencesRepasPrevuesModifiables(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                      TDateTime ADate);
    // An expected absence from ADate on, at a meal outside ARepasIgnores, on the day AJour of
    // the grid week (0: its first day).
    bool AAbsenceRepasPrevueLeJour(uint32_t AEleve, int32_t AJour,
                                   const TypeRepasEleve &ARepasIgnores, TDateTime ADate);
    // An expected absence from ADate on at a worked day's meal that ARegime lacks. A regime
    // holding both meals lacks none: nothing is read.
    bool AAbsencesRepasPrevuesHorsRegime(uint32_t AEleve, uint32_t ARegime, TDateTime ADate);
    // The smallest sanction excluding the pupil from the school, from half board or as a
    // conservatory measure over the meal's part of the day; 0 when none.
    uint32_t SanctionPendantRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);
    // The meal's states for the pupil on ADate's day, with their cause (Cause* constants) and
    // its row. AAbsenceRepas: the day's meal-absence row read, with AFiltre not empty the one
    // holding a state of AFiltre at the meal; 0 when none.
    TypeSetEtatAbsenceRepas EtatRepasEleve(uint32_t AEleve, TDateTime ADate,
                                           TypeGenreRepasEleve ARepas,
                                           const TypeSetEtatAbsenceRepas &AFiltre,
                                           uint32_t &AAbsenceRepas, uint8_t &ACause,
                                           uint32_t &ANumeroCause);

private:
    uint32_t PlacesParJour();

    TXiAbsenceRepas &FAbsencesRepas;
    TXiControleDemiPension &FControles;
    TXiRegimeEleve &FRegimes;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TRequetesEleve &FEleves;
    TRequetesPlaces &FPlaces;
    TParametresConfiguration &FConfiguration;
    TXiAbsenceEleve &FAbsencesEleve;
    TRequetesStage &FStages;
    TXiPresenceEleveRepas &FPresences;
    TXiAbsenceRessource &FAbsencesRessource;
    TRequetesSanction &FSanctions;
};
