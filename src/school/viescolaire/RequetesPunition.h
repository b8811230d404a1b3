#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/InfosProgrammationRetenue.h"

#include <cstdint>
#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TXiCours;
class TXiIncident;
class TXiLibelleHoraire;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiProfesseur;
class TXiProgrammationPunition;
class TXiPunition;
class TXiRelationIncidentSanction;
class TXiRelationMesureDisciplinaireObjetDossier;
class TXiReportPunition;

// The last instant a programming may end on its day: 23:59:59 and 59 ms, as stored forms
// and prints expect it.
inline constexpr TDateTime HoraireFinMaximal =
    (((23 * 60 + 59) * 60 + 59) * 1000 + 59) / 86400000.0;

// The course a pupil attends at a year place, with its subject and who teaches it; 0 where
// not found.
struct TypeInfosCoursDEleve {
    uint32_t Matiere = 0;
    uint32_t Professeur = 0;
    uint32_t Personnel = 0;
    uint32_t Cours = 0;
    friend bool operator==(const TypeInfosCoursDEleve &, const TypeInfosCoursDEleve &) = default;
};

// Where and when a scheduled punishment takes place (its postponement, when it has one,
// wins), which programmings a supervisor or a pupil has over a period, how long a punishment
// lasts, whether a pupil is excluded from a course at a moment, and the motives of
// punishments. Places of the day read $FFFFFFFF for none; year places are unsigned and a
// none never enters their arithmetic. An empty genre set filters nothing. Absent rows
// answer 0, false or empty; nothing is cached.
class TRequetesPunition : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPunition, TRequetesViVUR)
public:
    TRequetesPunition(TXiPunition &APunitions, TXiProgrammationPunition &AProgrammations,
                      TXiReportPunition &AReports, TXiCours &ACours, TXiNaturePunition &ANatures,
                      TXiProfesseur &AProfesseurs, TXiLibelleHoraire &ALibellesHoraires,
                      TXiRelationMesureDisciplinaireObjetDossier &AMotifs,
                      TXiRelationIncidentSanction &AIncidentsSanctions, TXiObjetDossier &AObjets,
                      TXiIncident &AIncidents, TParametresGrille &AGrille,
                      TRequetesCoursDEleve &ACoursDEleve, TRequetesPlaces &APlaces,
                      TParametresAnnee &AAnnee);

    // --- one programming; without AAvecReport, its own values ---
    TDateTime DateExecutionEffective(uint32_t AProgrammation, bool AAvecReport) const;
    uint32_t PlaceExecutionEffective(uint32_t AProgrammation, bool AAvecReport) const;
    uint32_t LieuExecutionEffectif(uint32_t AProgrammation, bool AAvecReport) const;
    // The report's whole day; 0 without report.
    TDateTime DateDuReport(uint32_t AProgrammation) const;
    uint32_t LieuDuReport(uint32_t AProgrammation) const;
    // Empty for a punishment that is not schedulable, or undated unless AForcer. Without a
    // place only the day and the duration are set.
    TypeInfosProgrammationRetenue InfosProgrammationRetenue(uint32_t AProgrammation,
                                                            bool AForcer) const;

    // --- programmings over a period ---
    // Those dated within the days, unpostponed and of the genres, then, whatever their
    // genre, those postponed into the period: each under the day it really takes place.
    TypeEnsembleCardinal ProgrammationsEntre(TDateTime ADebut, TDateTime AFin,
                                             TypeGenresPunition AGenres) const;
    TypeEnsembleCardinal ProgrammationsDeLEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                     TDateTime AFin,
                                                     TypeGenresPunition AGenres) const;
    // The pupil's placed programmings of the day whose times overlap [AHeureDebut,
    // AHeureFin] (times of day).
    TypeEnsembleCardinal ProgrammationsDeLEleveSurHoraire(uint32_t AEleve, TDateTime ADate,
                                                          TDateTime AHeureDebut,
                                                          TDateTime AHeureFin) const;
    // What a teacher or staff member supervises within [ADebut, AFin]: a postponed
    // programming counts at its report's date and with its report's supervisor only.
    TypeEnsembleCardinal ProgrammationsSurveillees(const TypeIndividuAuteur &AIndividu,
                                                   TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleCardinal ProgrammationsDeNature(uint32_t ANature) const;

    // --- durations and exclusions from course ---
    // An exclusion from course lasts places, other punishments minutes.
    int32_t DureePunitionEnMinutes(uint32_t APunition) const;
    // From the year place to the end of the course the pupil attends there; at least 1.
    uint32_t NombreDePlacesJusquALaFinDuCours(uint32_t AEleve, uint32_t APlaceAnnuelle,
                                              TypeInfosCoursDEleve &AInfos) const;
    TypeInfosCoursDEleve InfosCoursDeLEleveALaPlace(uint32_t AEleve, uint32_t APlaceAnnuelle) const;
    // The pupil's first exclusion from course asked within the course's slot that week.
    uint32_t ExclusionDeCoursPendantLeCours(uint32_t AEleve, uint32_t ACours,
                                            int32_t ASemaine) const;
    // ACouvre: the exclusion's places hold APlaceAnnuelle.
    uint32_t ExclusionDeCoursALaPlace(uint32_t AEleve, uint32_t APlaceAnnuelle,
                                      bool &ACouvre) const;
    bool UnDesElevesExcluALaPlace(std::span<const uint32_t> AEleves, int32_t AIndiceHaut,
                                  uint32_t APlaceAnnuelle, bool AExigerCouverture) const;

    // --- motives and incidents ---
    bool EstPunitionLieeAUnIncident(uint32_t APunition) const;
    bool EstPunitionSansIncident(uint32_t APunition) const {
        return !EstPunitionLieeAUnIncident(APunition);
    }
    // Its incidents' motives when it is linked to incidents, else its own.
    TypeEnsembleCardinal MotifsDePunition(uint32_t APunition) const;
    TypeListeCardinal MotifsHistorisesDePunition(uint32_t APunition) const;
    bool UneDesPunitionsAUnMotifADossierObligatoire(std::span<const uint32_t> APunitions,
                                                    int32_t AIndiceHaut) const;
    bool PunitionAUnMotifADossierObligatoire(uint32_t APunition) const;
    bool PunitionAUnMotifPublie(uint32_t APunition) const;
    TypeEnsembleCardinal PunitionsDeMotif(uint32_t AObjet) const;
    // AHorsAnnee receives, in set order, those asked outside the school year.
    TypeEnsembleCardinal PunitionsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                       TCardinalDynArray &AHorsAnnee) const;
    // Its only incident's day; with none or several, its own date.
    TDateTime DatePunition(uint32_t APunition) const;

private:
    TXiPunition &FPunitions;
    TXiProgrammationPunition &FProgrammations;
    TXiReportPunition &FReports;
    TXiCours &FCours;
    TXiNaturePunition &FNatures;
    TXiProfesseur &FProfesseurs;
    TXiLibelleHoraire &FLibellesHoraires;
    TXiRelationMesureDisciplinaireObjetDossier &FMotifs;
    TXiRelationIncidentSanction &FIncidentsSanctions;
    TXiObjetDossier &FObjets;
    TXiIncident &FIncidents;
    TParametresGrille &FGrille;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesPlaces &FPlaces;
    TParametresAnnee &FAnnee;
};
