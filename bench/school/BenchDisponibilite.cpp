// The availability map on the generated school of the query benchmarks
// (BaseGenereeRequetes.h): a class with its five parts, a room group with its rooms; beside
// zeroing the two week arrays and writing each course's places directly.
#include "school/BaseGenereeRequetes.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using enum TypeGenreRessource;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCalculDisponibilite &Requetes = *Base->RequetesCalculDisponibilite;
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// Argument 0: a class (itself and its five parts), 1: a room group (itself and its rooms).
TypeGenreRessourceEtNumero Ressource(TEcole &AEcole, int64_t AGenre) {
    return AGenre == 0 ? TypeGenreRessourceEtNumero{Classe, AEcole.Generee.Classes[3]}
                       : TypeGenreRessourceEtNumero{Salle, AEcole.Generee.GroupesSalles[0]};
}

void BM_CalculerDisponibilitesRessource(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = Ressource(ecole, AEtat.range(0));
    TypeTAVRessource map;
    ecole.Requetes.InitialiserDisponibilites(map);
    for (auto _ : AEtat) {
        ecole.Requetes.CalculerDisponibilitesRessource(TypeDateEffet::MakeAnnuel, r.Genre,
                                                       r.Numero, false, DomainePlein, false, map);
        benchmark::DoNotOptimize(map[0].constData());
    }
}
BENCHMARK(BM_CalculerDisponibilitesRessource)->Arg(0)->Arg(1);

// The same courses' places gathered once; each run zeroes both weeks and writes them.
void BM_EcritureDirecte(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = Ressource(ecole, AEtat.range(0));
    struct TPlace {
        uint32_t Place, Duree, Cours;
    };
    std::vector<TPlace> places;
    for (const TypeGenreRessourceEtNumero &liee :
         ecole.Base->RequetesRessource->RessourcesDeRessourceParGenre(
             TypeDateEffet::MakeAnnuel, r.Genre, r.Numero, false, r.Genre == Salle, true, true))
        for (uint32_t c : ecole.Base->XiRelationCoursRessource->CoursDeRessource(
                 liee.Genre, liee.Numero, {EnseignementNormal}, DomainePlein, {}, false))
            places.push_back({ecole.Base->XiCours->GetPlace(c), ecole.Base->XiCours->GetDuree(c), c});
    const uint32_t n = ecole.Base->ParametresGrille->GetPlacesParCycle();
    std::array<std::vector<uint32_t>, 2> map{std::vector<uint32_t>(n), std::vector<uint32_t>(n)};
    for (auto _ : AEtat) {
        for (auto &semaine : map) {
            std::fill(semaine.begin(), semaine.end(), 0u);
            for (const TPlace &p : places)
                for (uint32_t i = p.Place; i < std::min(p.Place + p.Duree, n); ++i) semaine[i] = p.Cours;
        }
        benchmark::DoNotOptimize(map[0].data());
    }
    AEtat.counters["cours"] = double(places.size());
}
BENCHMARK(BM_EcritureDirecte)->Arg(0)->Arg(1);

} // namespace
