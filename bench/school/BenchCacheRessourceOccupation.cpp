// The resource occupation cache on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 80 teachers over 1,500 placed courses, about 19 each): a cached
// teacher's hours beside a hash-map look-up of a double, the miss that recomputes them, and a
// moved course's resources made stale then recomputed.
#include "school/BaseGenereeRequetes.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>

namespace {

using enum TypeGenreRessource;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCacheRessourceOccupation &Cache = *Base->RequetesCacheRessourceOccupation;
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void BM_OccupationEnCache(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const uint32_t professeur = ecole.Generee.Professeurs[7];
    ecole.Cache.Occupation(Professeur, professeur, DomainePlein);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.Cache.Occupation(Professeur, professeur, DomainePlein));
}
BENCHMARK(BM_OccupationEnCache);

// Baseline: the same value kept in a hash map keyed by (genre, number).
void BM_OccupationTableDeHachage(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    std::unordered_map<uint64_t, double> valeurs;
    for (const uint32_t p : ecole.Generee.Professeurs)
        valeurs[(uint64_t(Professeur) << 32) | p] =
            ecole.Cache.Occupation(Professeur, p, DomainePlein).Valeur;
    const uint64_t cle = (uint64_t(Professeur) << 32) | ecole.Generee.Professeurs[7];
    for (auto _ : AEtat) benchmark::DoNotOptimize(valeurs.find(cle)->second);
}
BENCHMARK(BM_OccupationTableDeHachage);

// The miss: the teacher's entry made stale, then his hours recomputed over his courses.
void BM_OccupationRecalculee(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const uint32_t professeur = ecole.Generee.Professeurs[7];
    const TypeInfosRessourceOccupationCalcule toutes;
    for (auto _ : AEtat) {
        ecole.Cache.InvaliderGenreEtNumero(Professeur, professeur, toutes);
        benchmark::DoNotOptimize(ecole.Cache.Occupation(Professeur, professeur, DomainePlein));
    }
}
BENCHMARK(BM_OccupationRecalculee);

// A moved course: its resources made stale, then each one's hours recomputed.
void BM_InvaliderRessourcesDuCours(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const uint32_t cours = ecole.Generee.Cours[11];
    const TCardinalDynArray professeurs = ecole.Base->XiRelationCoursRessource->RessourcesDuCours(
        cours, Professeur, DomainePlein, false, true);
    const TCardinalDynArray classes = ecole.Base->XiRelationCoursRessource->RessourcesDuCours(
        cours, Classe, DomainePlein, false, true);
    const TCardinalDynArray salles = ecole.Base->XiRelationCoursRessource->RessourcesDuCours(
        cours, Salle, DomainePlein, false, true);
    const TypeInfosRessourceOccupationCalcule toutes;
    for (auto _ : AEtat) {
        ecole.Cache.InvaliderRessourcesDuCours(cours, toutes);
        for (const uint32_t p : professeurs)
            benchmark::DoNotOptimize(ecole.Cache.Occupation(Professeur, p, DomainePlein));
        for (const uint32_t c : classes)
            benchmark::DoNotOptimize(ecole.Cache.Occupation(Classe, c, DomainePlein));
        for (const uint32_t s : salles)
            benchmark::DoNotOptimize(ecole.Cache.Occupation(Salle, s, DomainePlein));
    }
}
BENCHMARK(BM_InvaliderRessourcesDuCours);

} // namespace
