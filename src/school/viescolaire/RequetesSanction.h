#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DemiJournee.h"
#include "school/viescolaire/GenreSanction.h"

#include <cstdint>

class TParametresAnnee;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesIncident;
class TRequetesPlaces;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiProgrammationSanction;
class TXiRelationIncidentSanction;
class TXiRelationMesureDisciplinaireObjetDossier;
class TXiRelationSanctionSanctionsPrecedentes;
class TXiSanction;

// When a sanction runs, whether a pupil is excluded or under a conservatory measure at a
// moment, the days of a sanction, the suspended sanctions a new one revokes, and the motives
// of sanctions. A sanction's programmings are read in the order (sanction, first day); its
// first and last days are whole days. Half-day sets: {Matin} 1, {ApresMidi} 2, both 3. Year
// places are unsigned. Absent rows answer 0, false or empty; nothing is cached.
class TRequetesSanction : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSanction, TRequetesViVUR)
public:
    TRequetesSanction(TXiSanction &ASanctions, TParametresGrille &AGrille, TRequetesPlaces &APlaces,
                      TXiRelationSanctionSanctionsPrecedentes &APrecedentes,
                      TXiNatureSanction &ANatures,
                      TXiRelationMesureDisciplinaireObjetDossier &AMotifs,
                      TXiRelationIncidentSanction &AIncidentsSanctions, TXiObjetDossier &AObjets,
                      TRequetesIncident &AIncidents, TXiProgrammationSanction &AProgrammations,
                      TRequetesDatesCycles &ADatesCycles, TParametresAnnee &AAnnee);

    // --- programmings ---
    bool EstSanctionProgrammee(uint32_t ASanction) const;
    // The whole first day of its first programming, the whole last day of its last; 0 when
    // it has none.
    TDateTime DateDebutSanction(uint32_t ASanction) const;
    TDateTime DateFinSanction(uint32_t ASanction) const;
    // The first programming holding the whole day of ADate; 0 when none.
    uint32_t ProgrammationDeSanctionALaDate(uint32_t ASanction, TDateTime ADate) const;
    // Appends every day of each programming, in programming order (overlaps repeat days,
    // nothing is sorted); with AJoursOuvresSeulement, a day with no open half-day is left out.
    void JoursDeSanction(uint32_t ASanction, bool AJoursOuvresSeulement,
                         TDoubleDynArray &AJours) const;
    // The same into a new list.
    TDoubleDynArray JoursDeSanction(uint32_t ASanction, bool AJoursOuvresSeulement) const;

    // --- exclusions ---
    // {Matin} before the grid's half-day split place of the day, else {ApresMidi}.
    TypeSetDemiJournee DemiJourneeDePlace(uint32_t APlaceAnnuelle) const;
    // The pupil's first sanction (pupil index order) of that genre with a programming that
    // holds ADate, compared as given, not cut to the day. A final exclusion runs from its
    // first day on; a half-day sanction (NombreDeJours 0.5) matches only its own half-day
    // when ADemiJournees names one half-day. 0 when none.
    uint32_t SanctionDeLEleveDeGenreALaDate(uint32_t AEleve, TypeGenreSanction AGenre,
                                            TDateTime ADate,
                                            TypeSetDemiJournee ADemiJournees) const;
    // Day by day from APlaceA's day to APlaceB's (callers pass APlaceA <= APlaceB), the first
    // exclusion of each day among the genres (all when AGenres is empty); with
    // APremiereSeulement only the first day that holds one.
    TypeEnsembleCardinal SanctionsDeLEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceA,
                                                      uint32_t APlaceB, bool APremiereSeulement,
                                                      TypeGenresSanction AGenres) const;
    // The smallest of the first day's exclusions, with the conservatory measures when
    // AGenres holds GS_MesureConservatoire; 0 when none.
    uint32_t SanctionDeLEleveEntre(uint32_t AEleve, uint32_t APlaceA, uint32_t APlaceB,
                                   TypeGenresSanction AGenres) const;
    bool EstSanctionneEntre(uint32_t AEleve, uint32_t APlaceA, uint32_t APlaceB,
                            TypeGenresSanction AGenres) const {
        return SanctionDeLEleveEntre(AEleve, APlaceA, APlaceB, AGenres) != 0;
    }
    bool EstExcluDeClasseEntre(uint32_t AEleve, uint32_t APlaceA, uint32_t APlaceB) const {
        return EstSanctionneEntre(AEleve, APlaceA, APlaceB, {GS_ExclusionTemporaireClasse});
    }
    // The pupil's conservatory measures running over part of [APlaceA, APlaceB]: from the
    // measure's first place on its first day to the end of its last day.
    TypeEnsembleCardinal MesuresConservatoiresEntre(uint32_t AEleve, uint32_t APlaceA,
                                                    uint32_t APlaceB) const;
    // The smallest measure running on the day of ADate, and its half-days: {ApresMidi} when it
    // starts that day in the afternoon, else both; 0 and an empty set when none.
    uint32_t MesureConservatoireDuJour(uint32_t AEleve, TDateTime ADate,
                                       TypeSetDemiJournee &ADemiJournees) const;

    // --- suspended sanctions ---
    // For a temporary exclusion, the pupil's earlier suspended sanctions of its genre whose
    // suspension still runs when it starts and that no sanction has revoked yet; when there
    // are none, or with AStockeesSeulement, the previous sanctions recorded for it. ATotal
    // sums their suspended days.
    TypeEnsembleCardinal SanctionsPrecedentesAvecSursis(uint32_t ASanction, float &ATotal,
                                                        bool AStockeesSeulement) const;

    // --- motives ---
    bool EstSanctionLieeAUnIncident(uint32_t ASanction) const;
    bool EstSanctionSansIncident(uint32_t ASanction) const {
        return !EstSanctionLieeAUnIncident(ASanction);
    }
    // Its incidents' motives when it is linked to incidents, else its own.
    TypeEnsembleCardinal MotifsDeSanction(uint32_t ASanction) const;
    TypeListeCardinal MotifsHistorisesDeSanction(uint32_t ASanction) const;
    bool SanctionAUnMotifPublie(uint32_t ASanction) const;
    TypeEnsembleCardinal SanctionsDeMotif(uint32_t AObjet) const;
    // AHorsAnnee receives, in set order, those asked outside the school year.
    TypeEnsembleCardinal SanctionsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                       TCardinalDynArray &AHorsAnnee) const;

private:
    bool ProgrammationCorrespond(TypeGenreSanction AGenre, uint32_t ASanction, TDateTime ADate,
                                 TypeSetDemiJournee ADemiJournees) const;

    TXiSanction &FSanctions;
    TParametresGrille &FGrille;
    TRequetesPlaces &FPlaces;
    TXiRelationSanctionSanctionsPrecedentes &FPrecedentes;
    TXiNatureSanction &FNatures;
    TXiRelationMesureDisciplinaireObjetDossier &FMotifs;
    TXiRelationIncidentSanction &FIncidentsSanctions;
    TXiObjetDossier &FObjets;
    TRequetesIncident &FIncidents;
    TXiProgrammationSanction &FProgrammations;
    TRequetesDatesCycles &FDatesCycles;
    TParametresAnnee &FAnnee;
};
