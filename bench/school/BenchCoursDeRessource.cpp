// The courses of a class part (widened to its class, groups and linked parts), of a teacher
// and of a room of a room group over weeks 5 to 20, on the generated school grown to 60
// classes, 2,000 courses and 12,000 relations, beside the direct walk of the relation index
// by resource with no widening. The allocations of one call are counted: the widening's list
// and the relation walks allocate nothing per relation, and the reused set nothing at all.
#include "school/JeuCoursDeRessource.h"

#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

using enum TypeGenreRessource;

using TJeu = TJeuCoursDeRessource;
TJeu &Jeu() { return JeuCoursDeRessource(); }

void CoursDeRessource(benchmark::State &AEtat, TypeGenreRessource AGenre, uint32_t TJeu::*ANumero) {
    TJeu &jeu = Jeu();
    const uint32_t numero = jeu.*ANumero;
    TypeEnsembleCardinal cours;
    jeu.Q.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, AGenre, numero, jeu.D, jeu.Normaux,
                           jeu.Peres, false, false);
    const int64_t avant = AllocationsComptees.load();
    for (auto _ : AEtat) {
        jeu.Q.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, AGenre, numero, jeu.D, jeu.Normaux,
                               jeu.Peres, false, false);
        benchmark::DoNotOptimize(cours.Count());
    }
    AEtat.counters["allocations"] = double(AllocationsComptees.load() - avant) /
                                    double(std::max<int64_t>(AEtat.iterations(), 1));
    AEtat.counters["cours"] = double(cours.Count());
}

// Baseline: the resource's own relations by the index, ascending courses, no widening.
void ParcoursDirect(benchmark::State &AEtat, TypeGenreRessource AGenre, uint32_t TJeu::*ANumero) {
    TJeu &jeu = Jeu();
    const uint32_t numero = jeu.*ANumero;
    const int64_t avant = AllocationsComptees.load();
    int64_t nombre = 0;
    for (auto _ : AEtat) {
        const TCardinalDynArray cours =
            jeu.Relations.CoursDeRessource(AGenre, numero, jeu.Normaux, jeu.D, jeu.Peres, false);
        nombre = cours.size();
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.counters["allocations"] = double(AllocationsComptees.load() - avant) /
                                    double(std::max<int64_t>(AEtat.iterations(), 1));
    AEtat.counters["cours"] = double(nombre);
}

void BM_CoursDeRessource_Partie(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, PartieDivision, &TJeu::UnePartie);
}
void BM_CoursDeRessource_Professeur(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, Professeur, &TJeu::UnProfesseur);
}
void BM_CoursDeRessource_Salle(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, Salle, &TJeu::UneSalle);
}
void BM_ParcoursDirect_Partie(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, PartieDivision, &TJeu::UnePartie);
}
void BM_ParcoursDirect_Professeur(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, Professeur, &TJeu::UnProfesseur);
}
void BM_ParcoursDirect_Salle(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, Salle, &TJeu::UneSalle);
}
BENCHMARK(BM_CoursDeRessource_Partie);
BENCHMARK(BM_ParcoursDirect_Partie);
BENCHMARK(BM_CoursDeRessource_Professeur);
BENCHMARK(BM_ParcoursDirect_Professeur);
BENCHMARK(BM_CoursDeRessource_Salle);
BENCHMARK(BM_ParcoursDirect_Salle);

} // namespace
