// The constraint analyser's resource sessions over the generated school of the query
// benchmarks (BaseGenereeRequetes.h: 80 teachers, 40 classes, 1,500 placed courses, the
// courses alone doubled for the growth figure), beside the plainest code doing the capacity
// part of the work: each resource's course durations summed per week kind in std::vectors,
// read from the same rows, and compared with its free places. The analyser also builds the
// week domains, course elements and unavailability grids of every resource. The start-up of
// the layers is BenchNoyau.cpp's.
#include "calc/coherence/Verificateur.h"
#include "school/BaseGenereeRequetes.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "school/classes/Classe.h"
#include "school/occupation/Disponibilite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

using G = TypeGenreRessource;

struct TEcoleVerifiee {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee;

    explicit TEcoleVerifiee(int ANombreCours) {
        Generee = RemplirBaseGeneree(*Base, ANombreCours);
        SemainesABGenerees(*Base);
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*Base);
    }
};

TEcoleVerifiee &Ecole(int ANombreCours) {
    static std::map<int, std::unique_ptr<TEcoleVerifiee>> ecoles;
    std::unique_ptr<TEcoleVerifiee> &e = ecoles[ANombreCours];
    if (!e) e = std::make_unique<TEcoleVerifiee>(ANombreCours);
    return *e;
}

TypeDomaine Annee() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 36);
    return d;
}

void Session(benchmark::State &AEtat, G AGenre) {
    TEcoleVerifiee &e = Ecole(int(AEtat.range(0)));
    TVerificateurAcces acces(*e.Base);
    acces.Verificateur().SetDomaineAffichage(Annee());
    TypeAssocIndiceListeEchecs echecs;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(
            acces.SessionStandardRessource(TypeDateEffet::MakeAnnuel, AGenre, echecs));
    }
    const size_t n =
        AGenre == G::Professeur ? e.Generee.Professeurs.size() : e.Generee.Classes.size();
    AEtat.counters["ressource"] = benchmark::Counter(
        double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AEtat.counters["echecs"] = double(echecs.size());
}

// Per resource of the genre, the charge of each week kind and the free places of the cycle,
// from the rows; the count of those whose charge exceeds its places.
void Plat(benchmark::State &AEtat, G AGenre) {
    TEcoleVerifiee &e = Ecole(int(AEtat.range(0)));
    TBaseEcoleEssai &base = *e.Base;
    const uint32_t places = base.ParametresGrille->GetPlacesParCycle();
    const TypeGenreArticleDispo genreDispo = AGenre == G::Professeur ? GA_Professeur : GA_Classe;
    size_t taille = 0;
    for (const uint32_t n : base.XiDeGenreRessource(AGenre)->TousLesNumeros())
        taille = std::max<size_t>(taille, n + 1);
    for (auto _ : AEtat) {
        std::vector<std::array<uint32_t, 4>> charges(taille, {0, 0, 0, 0});
        std::vector<uint32_t> libres(taille, places);
        for (const uint32_t r : base.XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource &l = base.XiRelationCoursRessource->GetExistant(r);
            if (l.GenreRessource != AGenre || l.NumeroRessource >= taille) continue;
            const TypeCours &c = base.XiCours->GetExistant(l.NumeroCours);
            charges[l.NumeroRessource][size_t(c.Periode)] += c.Duree;
        }
        for (const uint32_t d : base.XiDisponibilite->TousLesNumeros()) {
            const TypeDisponibilite &k = base.XiDisponibilite->GetExistant(d);
            if (k.GenreArticle == genreDispo && k.NumeroArticle < taille &&
                k.GenreDisponibilite == GD_IndisponibiliteDure)
                libres[k.NumeroArticle] -=
                    std::min(libres[k.NumeroArticle], k.PlaceFin - k.PlaceDebut + 1);
        }
        uint32_t echecs = 0;
        for (size_t n = 0; n < taille; ++n) {
            const auto &c = charges[n];
            if (c[0] + c[2] > libres[n] || c[1] + c[2] > libres[n] ||
                c[0] + c[1] + 2 * c[2] + c[3] > 2 * libres[n])
                ++echecs;
        }
        benchmark::DoNotOptimize(echecs);
    }
    const size_t n =
        AGenre == G::Professeur ? e.Generee.Professeurs.size() : e.Generee.Classes.size();
    AEtat.counters["ressource"] = benchmark::Counter(
        double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SessionProfesseurs(benchmark::State &AEtat) { Session(AEtat, G::Professeur); }
void BM_SessionClasses(benchmark::State &AEtat) { Session(AEtat, G::Classe); }
void BM_PlatProfesseurs(benchmark::State &AEtat) { Plat(AEtat, G::Professeur); }
void BM_PlatClasses(benchmark::State &AEtat) { Plat(AEtat, G::Classe); }

} // namespace

BENCHMARK(BM_SessionProfesseurs)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatProfesseurs)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionClasses)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatClasses)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
