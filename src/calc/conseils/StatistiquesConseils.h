#pragma once

// How the councils of a session fall in the teachers' days: for every teacher of a placed
// council, free days, gaps between occupations and councils stacked on one another; for the
// session, the hours of ordinary courses that the councils cancel. The optimiser measures
// the placement in force with it to judge a solution. Ordinary courses and the set of
// teachers are read once; each analysis recomputes only what depends on the councils.

#include "calc/analyse/DiagnosticPlace.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TBaseViVur;

struct TCumulStatistiquesRessource {
    int32_t NbJoursLibres = 0;
    int32_t NbTrous = 0; // the total length of the gaps, in slots
    int32_t NbConseilsGenants = 0;
    friend bool operator==(const TCumulStatistiquesRessource &,
                           const TCumulStatistiquesRessource &) = default;
};

// One teacher on the session grid; a cell is day times the slots per day plus the slot.
class TStatistiquesProfesseur {
public:
    explicit TStatistiquesProfesseur(const TypeGrille &AGrille);

    void ClearDynamicStatistics();
    // The cells inside the grid from ACoord over ADuree slots of its day.
    void AjouterCoursGenant(const TypeCoordGrille &ACoord, int32_t ADuree, uint32_t ACours);
    // APlace is a cell; cells past its day or the grid are left alone.
    void AjouterConseilGenant(int32_t APlace, int32_t ADuree, bool AObligatoire);
    // A gap of 0 is not one.
    void AjouterTrou(int32_t ALongueur);
    void SetJourLibre(int32_t AJour);
    void SetOccupationsCoursAvant(int32_t AJour, int32_t AValeur);
    void SetOccupationsCoursApres(int32_t AJour, int32_t AValeur);
    // The gaps between the day's occupations; the one before the first occupation (from the
    // last course before the window) unless AIgnorerAvant, never the one after the last.
    void CalculerTrousPourJour(int32_t AJour, bool AIgnorerAvant, bool AIgnorerApres);
    void CalculerTrous(bool AIgnorerAvant, bool AIgnorerApres);
    // Days without any course that date and with no course or council in their cells.
    void CalculerJoursLibres();
    // Over the cells holding a council, the councils beyond the first.
    int32_t GetNbSuperpositionConseils() const;
    TCumulStatistiquesRessource GetCumulStatistiques() const;

    int32_t NbJoursLibres() const { return FNbJoursLibres; }
    const std::vector<int32_t> &TrousDansSession() const { return FTrousDansSession; }

private:
    bool CelluleLibre(int32_t ACellule) const {
        return FOccupationsNumeroCours[size_t(ACellule)] == 0 &&
               FOccupationsConseils[size_t(ACellule)] == 0;
    }

    TypeGrille FGrille;
    int32_t FNbJoursLibres = 0;
    // Bytes rather than bits: these are filled and read at every analysis.
    std::vector<uint8_t> FJoursLibres;
    std::vector<int32_t> FTrousDansSession;
    std::vector<int32_t> FOffsetsOccupationsCoursAvant;
    std::vector<int32_t> FOffsetsOccupationsCoursApres;
    std::vector<uint32_t> FOccupationsNumeroCours;
    std::vector<int32_t> FOccupationsConseils;
    std::vector<uint8_t> FOccupationsObligatoireConseils;
    // Per day, one bit per slot occupied by a course, by a council: the scans of gaps and
    // free days read these when a day has 64 slots at most (always, in practice).
    std::vector<uint64_t> FMasquesCours;
    std::vector<uint64_t> FMasquesConseils;
    bool FAvecMasques;
};

// The totals of one placement: one entry per teacher, in the engine's order.
struct TCumulStatistiquesRessources {
    std::vector<TCumulStatistiquesRessource> FItems;
    double FNbHeuresCoursAnnulees = 0;

    static TCumulStatistiquesRessources
    Create(const std::vector<const TStatistiquesProfesseur *> &A);
    int32_t NbProfesseurs() const { return int32_t(FItems.size()); }
    std::vector<int32_t> GetNbTrousArray() const;
    std::vector<int32_t> GetNbJoursLibresArray() const;
    std::vector<int32_t> GetNbConseilsGenantsArray() const;
    double GetNbHeuresCoursAnnulees() const { return FNbHeuresCoursAnnulees; }
    void SetNbHeuresCoursAnnules(double AValeur) { FNbHeuresCoursAnnulees = AValeur; }
};

std::vector<int32_t> ExtraitNbTrous(const TCumulStatistiquesRessources &A);
std::vector<int32_t> ExtraitNbJoursLibres(const TCumulStatistiquesRessources &A);
std::vector<int32_t> ExtraitNbSuperpositionsConseils(const TCumulStatistiquesRessources &A);

class TMoteurStatistiquesConseils {
public:
    TMoteurStatistiquesConseils(TBaseViVur &ABase, uint32_t ASession);

    // The teachers and their ordinary courses, then the councils.
    void AnalyserSolutionInitiale();
    // The councils as they stand now.
    void AnalyserSolutionCourrante();
    TCumulStatistiquesRessources GetCumulStatistiquesRessources() const;

    const TCardinalDynArray &ListeCoursConseils() const { return FListeCoursConseils; }
    const TStatistiquesProfesseur *Statistiques(uint32_t AProfesseur) const;

private:
    // A placed council of the session: its teachers' records and the dense numbers of its
    // teachers, rooms and staff (those the hindered courses are checked against).
    struct TConseil {
        uint32_t Cours;
        std::vector<std::pair<TStatistiquesProfesseur *, bool>> Professeurs;
        std::vector<int32_t> Ressources;
    };
    // The weeks of the ordinary courses hindering the session, by (dense resource, cell)
    // of a council resource they take: FSemaines[FDebuts[i] .. FDebuts[i + 1]) for index
    // i = resource * cells + cell. A week counts once per analysis (FMarques).
    struct TIndexSemainesGenantes {
        std::vector<int32_t> Debuts;
        std::vector<int32_t> Semaines;
        std::vector<double> Heures;
        std::vector<uint32_t> Marques;
        uint32_t Marque = 0;
    };
    void LireCoursDesProfesseurs();
    void
    LireCoursGenants(const std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> &AIndices);

    TBaseViVur &FBase;
    uint32_t FNumeroSession;
    TDateTime FDateDebut = 0;
    TDateTime FDateFin = 0;
    TypeDomaine FDomaineCycleSession;
    TypeGrille FGrille;
    TCardinalDynArray FListeCoursConseils;
    std::vector<TConseil> FConseils;
    TIndexSemainesGenantes FGenantes;
    int32_t FNbRessourcesConseils = 0;
    bool FFinSessionApresFinJournee = true;
    bool FDebutSessionAvantDebutJournee = false;
    std::map<uint32_t, TStatistiquesProfesseur> FStatistiquesProfesseurs;
    // Its records in its order, walked by each analysis.
    std::vector<TStatistiquesProfesseur *> FProfesseurs;
    double FNbHeuresCoursAnnulees = 0;
};
