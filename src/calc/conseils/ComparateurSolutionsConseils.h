#pragma once

// Whether the placement of a session's councils now in force is better than the best one so
// far, criterion by criterion in the user's order of priorities; and the figures of the best
// one, for the optimiser window.

#include "calc/conseils/StatistiquesConseils.h"

#include "school/types/OptionsCalcul.h"

#include <cstdint>
#include <memory>

class TBaseViVur;

struct TypeStatsAmelioration {
    // Totals over every teacher, whatever the names say.
    double NbTrousMoyen = 0;
    double NbJoursLibresMoyen = 0;
    double NbHeuresSuperpositionsCours = 0;
    int32_t NbSuperpositionsConseils = 0;
};

class TComparerStatistiquesConseils {
public:
    // The priorities are read from the base's calculator parameters.
    TComparerStatistiquesConseils(TBaseViVur &ABase,
                                  TypeGenreSuperpositionConseil ASuperpositionConseils);
    TComparerStatistiquesConseils(const TypeListePrioOptimConseil &AListePrio,
                                  TypeGenreSuperpositionConseil ASuperpositionConseils)
        : FListePrio(AListePrio), FSuperpositionConseils(ASuperpositionConseils) {}

    // Positive when B is better than A: the first criterion, in the order of priorities,
    // on which they differ; 0 when none does.
    int32_t Compare(const TCumulStatistiquesRessources &A,
                    const TCumulStatistiquesRessources &B) const;
    // One criterion alone.
    int32_t CompareCritere(TypeChoixOptimConseil ACritere, const TCumulStatistiquesRessources &A,
                           const TCumulStatistiquesRessources &B) const;

private:
    TypeListePrioOptimConseil FListePrio;
    TypeGenreSuperpositionConseil FSuperpositionConseils;
};

class TComparateurSolutionsConseils {
public:
    // Measures the placement in force: it is the best one to start with.
    TComparateurSolutionsConseils(TBaseViVur &ABase, uint32_t ASession,
                                  TypeGenreSuperpositionConseil AGenre);

    // The placement in force becomes the best one when it is better.
    bool ComparerSolutionCourrante();
    TypeStatsAmelioration GetStatsAmelioration() const;
    const TCumulStatistiquesRessources &MeilleureSolution() const {
        return FStatsMeilleureSolution;
    }

private:
    void CalculerChiffres();

    TCumulStatistiquesRessources FStatsMeilleureSolution;
    std::unique_ptr<TMoteurStatistiquesConseils> FMoteurStats;
    std::unique_ptr<TComparerStatistiquesConseils> FComparateurStats;
    TypeStatsAmelioration FChiffres;
};
