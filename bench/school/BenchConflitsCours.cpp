// The conflicting relations of every course of the generated school grown to 60 classes,
// 2,000 courses and 12,000 relations, over the whole year: without a day, and on each
// course's own place (classes and parts then compare their pupils that day), and on that day
// alone, as the overlap analyser asks (the courses placed on other days left out). Beside it, a
// plain double loop: for each relation of the course, every relation of the base kept in a
// vector is tested against the same cousin lists.
#include "school/JeuCoursDeRessource.h"

#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using enum TypeGenreRessource;

void Conflits(benchmark::State &AEtat, bool AAvecJour, bool AMemeJour = false) {
    TJeuCoursDeRessource &jeu = JeuCoursDeRessource();
    const uint32_t sansJour = jeu.Base->ParametresGrille->GetPlacesParCycle();
    QList<TypeRelationCoursRessource> lignes;
    int64_t nombre = 0;
    for (auto _ : AEtat) {
        nombre = 0;
        for (const uint32_t cours : jeu.Cours) {
            const uint32_t place = AAvecJour ? jeu.Base->XiCours->GetPlace(cours) : sansJour;
            if (AMemeJour)
                jeu.Q.RelationsCoursRessourceEnConflit(lignes, TypeDateEffet::MakeAnnuel, cours,
                                                       jeu.Normaux, place, DomainePlein, false,
                                                       false);
            else
                jeu.Q.RelationsEnConflitAvecCours(lignes, TypeDateEffet::MakeAnnuel, cours,
                                                  jeu.Normaux, place, DomainePlein, false, false);
            nombre += lignes.size();
        }
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.counters["lignes"] = double(nombre);
}

struct TRelationPlate {
    uint32_t Numero, Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine;
};

// Baseline: the relations copied once into a vector; per course, its relations' cousins, then
// every relation of the vector tested against them; the answers united per relation.
void BoucleDouble(benchmark::State &AEtat) {
    TJeuCoursDeRessource &jeu = JeuCoursDeRessource();
    std::vector<TRelationPlate> toutes;
    for (const uint32_t cours : jeu.Cours)
        for (const uint32_t n : jeu.Relations.RelationsDuCours(cours)) {
            const TypeRelationCoursRessource &r = jeu.Relations.GetExistant(n);
            toutes.push_back(
                {n, r.NumeroCours, r.GenreRessource, r.NumeroRessource, r.DomaineRelation});
        }
    std::vector<std::pair<uint32_t, TypeDomaine>> trouvees;
    int64_t nombre = 0;
    for (auto _ : AEtat) {
        nombre = 0;
        for (const uint32_t cours : jeu.Cours) {
            trouvees.clear();
            for (const uint32_t n : jeu.Relations.RelationsDuCours(cours)) {
                const TypeRelationCoursRessource &r = jeu.Relations.GetExistant(n);
                if (r.GenreRessource == Groupe || r.DomaineRelation.EstVide()) continue;
                const TypeListeGenreRessourceEtNumero cousines =
                    jeu.Q.RessourcesAssocieesAvecSalles(TypeDateEffet::MakeAnnuel, r.GenreRessource,
                                                        r.NumeroRessource, false, true);
                for (const TRelationPlate &s : toutes) {
                    const TypeDomaine e = s.Domaine * r.DomaineRelation;
                    if (e.EstVide()) continue;
                    for (const TypeGenreRessourceEtNumero &c : cousines)
                        if (c.Genre == s.Genre && c.Numero == s.Ressource) {
                            trouvees.emplace_back(s.Numero, e);
                            break;
                        }
                }
            }
            std::sort(trouvees.begin(), trouvees.end(),
                      [](const auto &A, const auto &B) { return A.first < B.first; });
            nombre += std::unique(trouvees.begin(), trouvees.end(),
                                  [](const auto &A, const auto &B) { return A.first == B.first; }) -
                      trouvees.begin();
        }
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.counters["lignes"] = double(nombre);
}

void BM_RelationsEnConflitAvecCours_SansJour(benchmark::State &AEtat) { Conflits(AEtat, false); }
void BM_RelationsEnConflitAvecCours_AuJourDuCours(benchmark::State &AEtat) {
    Conflits(AEtat, true);
}
void BM_RelationsCoursRessourceEnConflit_JourSeul(benchmark::State &AEtat) {
    Conflits(AEtat, true, true);
}
void BM_ConflitsBoucleDouble(benchmark::State &AEtat) { BoucleDouble(AEtat); }
BENCHMARK(BM_RelationsEnConflitAvecCours_SansJour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationsEnConflitAvecCours_AuJourDuCours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationsCoursRessourceEnConflit_JourSeul)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConflitsBoucleDouble)->Unit(benchmark::kMillisecond);

} // namespace
