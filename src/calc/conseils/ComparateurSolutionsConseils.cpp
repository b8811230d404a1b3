/*
 * Ranks council placements by the statistics they give the resources, and keeps the best one met.
 * TComparateurSolutionsConseils measures the placement in force with its statistics engine, hands
 * the result and the stored best to TComparerStatistiquesConseils, and replaces the best when the
 * comparison is positive. The figures for display are recomputed with each new best, so they
 * describe the stored solution and not the last one tried.
 */
#include "calc/conseils/ComparateurSolutionsConseils.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"

#include <cmath>
#include <numeric>

namespace {

int32_t Somme(const std::vector<int32_t> &A) { return std::accumulate(A.begin(), A.end(), 0); }
// The same sum as over the extracted array, without making it: the comparer runs once per
// solution found.
int32_t Somme(const TCumulStatistiquesRessources &A, int32_t TCumulStatistiquesRessource::*AChamp) {
    int32_t r = 0;
    for (const TCumulStatistiquesRessource &i : A.FItems) r += i.*AChamp;
    return r;
}

} // namespace

TComparerStatistiquesConseils::TComparerStatistiquesConseils(
    TBaseViVur &ABase, TypeGenreSuperpositionConseil ASuperpositionConseils)
    : TComparerStatistiquesConseils(ABase.ParametresCalculateur->GetListePrioOptimConseil(),
                                    ASuperpositionConseils) {}

// The order of each subtraction carries the meaning of the criterion: B minus A where more is
// better (free days), A minus B where less is better (gaps). With 5 gaps in A and 3 in B the
// result is 2, so B wins.
int32_t TComparerStatistiquesConseils::CompareCritere(TypeChoixOptimConseil ACritere,
                                                      const TCumulStatistiquesRessources &A,
                                                      const TCumulStatistiquesRessources &B) const {
    switch (ACritere) {
    case tcocJoursLibres: return Somme(ExtraitNbJoursLibres(B)) - Somme(ExtraitNbJoursLibres(A));
    case tcocTrous: return Somme(ExtraitNbTrous(A)) - Somme(ExtraitNbTrous(B));
    // Rounding can hide a difference: 0.5 hour gives 0 and leaves the choice to the next
    // criterion, while 1.5 gives 2.
    case tcocSuperpositionsCours:
        // To the nearest hour, a half to the even one (the default rounding mode).
        return int32_t(std::nearbyint(A.GetNbHeuresCoursAnnulees() - B.GetNbHeuresCoursAnnulees()));
    case tcocSuperpositionsConseils:
        // The same count is read in opposite directions: tgscSuperposer prefers the solution with
        // more councils in the way, tgscEclater the one with fewer, and tgscAucun makes the
        // criterion neutral.
        switch (FSuperpositionConseils) {
        case tgscSuperposer:
            return Somme(B, &TCumulStatistiquesRessource::NbConseilsGenants) -
                   Somme(A, &TCumulStatistiquesRessource::NbConseilsGenants);
        case tgscEclater:
            return Somme(A, &TCumulStatistiquesRessource::NbConseilsGenants) -
                   Somme(B, &TCumulStatistiquesRessource::NbConseilsGenants);
        case tgscAucun: return 0;
        }
        return 0;
    case tcocAucun: return 0;
    }
    return 0;
}

int32_t TComparerStatistiquesConseils::Compare(const TCumulStatistiquesRessources &A,
                                               const TCumulStatistiquesRessources &B) const {
    // A lower criterion is read only when every one before it gives exactly 0; sizes are not
    // weighed against each other, so one gap less outweighs ten free days if gaps come first.
    for (TypeChoixOptimConseil c : FListePrio)
        if (const int32_t r = CompareCritere(c, A, B)) return r;
    return 0;
}

TComparateurSolutionsConseils::TComparateurSolutionsConseils(TBaseViVur &ABase, uint32_t ASession,
                                                             TypeGenreSuperpositionConseil AGenre)
    : FMoteurStats(std::make_unique<TMoteurStatistiquesConseils>(ABase, ASession)) {
    // The analysis must run before the statistics are read. They become the reference for later
    // comparisons, and CalculerChiffres needs them in place.
    FMoteurStats->AnalyserSolutionInitiale();
    FStatsMeilleureSolution = FMoteurStats->GetCumulStatistiquesRessources();
    FComparateurStats = std::make_unique<TComparerStatistiquesConseils>(ABase, AGenre);
    CalculerChiffres();
}

bool TComparateurSolutionsConseils::ComparerSolutionCourrante() {
    FMoteurStats->AnalyserSolutionCourrante();
    TCumulStatistiquesRessources t = FMoteurStats->GetCumulStatistiquesRessources();
    // Strictly positive: on a tie the earlier solution stays the best and the figures do not move.
    const bool meilleure = FComparateurStats->Compare(FStatsMeilleureSolution, t) > 0;
    if (meilleure) {
        // The move empties t, which is why the comparison comes first and CalculerChiffres reads
        // the stored member.
        FStatsMeilleureSolution = std::move(t);
        CalculerChiffres();
    }
    return meilleure;
}

void TComparateurSolutionsConseils::CalculerChiffres() {
    const TCumulStatistiquesRessources &m = FStatsMeilleureSolution;
    // Without teachers the figures stay as they are, which is zero when no earlier call has filled
    // them.
    if (m.NbProfesseurs() == 0) return;
    FChiffres.NbTrousMoyen = Somme(ExtraitNbTrous(m));
    FChiffres.NbJoursLibresMoyen = Somme(ExtraitNbJoursLibres(m));
    FChiffres.NbHeuresSuperpositionsCours = m.GetNbHeuresCoursAnnulees();
    FChiffres.NbSuperpositionsConseils = Somme(ExtraitNbSuperpositionsConseils(m));
}

TypeStatsAmelioration TComparateurSolutionsConseils::GetStatsAmelioration() const {
    return FChiffres;
}
