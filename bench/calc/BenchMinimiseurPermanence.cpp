// The study-period minimiser on the generated school of the query benchmarks, its courses
// placed at drawn places, through the fake course service of the calculation's tests: one
// improvement test after a course moved (as the loop asks it: the previous trial undone, a
// new one made), counting classes, pupils of the classes or pupils, beside the plainest count
// of the classes in study period per place from the same placed courses; and whole runs,
// standard and advanced, on 100, 400 and 1,500 courses.
#include "calc/CoursGeneresAPlacer.h"

#include "calc/FauxServiceViolation.h"
#include "calc/FauxServicesCours.h"
#include "calc/pilotage/MinimiseurPermanence.h"
#include "calc/pilotage/VuzCachesCalcul.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

struct TEcoleMinimiseur {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCours> Faux;
    TPtr<TFauxServiceViolation> Violations;
    TBaseGeneree Generee;
    TypeDomaine Annee;

    explicit TEcoleMinimiseur(int ANombreCours) {
        Annee = RemplirCoursGeneresAPlacer(*Base, Generee, ANombreCours, true);
        PoserCoursGeneresAuHasard(*Base, Generee, Annee, 11);
        Faux = TFauxServicesCours::Installer(*Base);
        Violations = TFauxServiceViolation::Installer(*Base);
        OuvrirCalculSurBase(*Base);
    }
    TPtr<TMinimiseurPermanence> Minimiseur(uint8_t AGenre) {
        TPtr<TMinimiseurPermanence> m = Creer<TMinimiseurPermanence>(
            *Base, [] { return TypeDateEffet(); }, Annee, false);
        m->SetGenreEntite(AGenre);
        if (AGenre == 2) {
            // Pupils of every regime the school's pupils have.
            std::vector<uint32_t> regimes;
            for (uint32_t eleve : Generee.Eleves)
                regimes.push_back(
                    Base->XiEleve->GetExistant(eleve).ScolariteActive.NumeroRegimeEleve);
            m->SetRegimes(regimes);
        }
        m->Recalculer(true, false);
        return m;
    }
};

void BM_MinimiseurAmeliore(benchmark::State &AState) {
    TEcoleMinimiseur e(int(AState.range(0)));
    const TPtr<TMinimiseurPermanence> m = e.Minimiseur(uint8_t(AState.range(1)));
    const uint32_t places = e.Base->ParametresGrille->GetPlacesParCycle();
    std::mt19937 alea(143);
    size_t i = 0;
    for (auto _ : AState) {
        const uint32_t c = e.Generee.Cours[i++ % e.Generee.Cours.size()];
        TypeCours r = e.Base->XiCours->GetExistant(c);
        const uint32_t avant = r.Place;
        r.Place = alea() % places;
        e.Base->XiCours->Modifier(c, r);
        benchmark::DoNotOptimize(m->Ameliore());
        r.Place = avant;
        e.Base->XiCours->Modifier(c, r);
    }
    AState.counters["maximum"] = double(m->Maximum());
}
// Pupils of the classes (kind 1), classes (kind 0), then pupils (kind 2).
BENCHMARK(BM_MinimiseurAmeliore)
    ->Args({400, 1})
    ->Args({400, 0})
    ->Args({400, 2})
    ->Unit(benchmark::kMicrosecond);

// Per class its busy places (a part counts for its class), then per day the free places
// between its first and last course, counted per place; the maximum, how many places reach
// it and the mean plus deviation, as the evaluation gives them.
void BM_PlatClassesEnPermanence(benchmark::State &AState) {
    TEcoleMinimiseur e(int(AState.range(0)));
    TBaseEcoleEssai &b = *e.Base;
    const uint32_t ppc = b.ParametresGrille->GetPlacesParCycle();
    const uint32_t ppj = b.ParametresGrille->GetPlacesParJour();
    std::vector<uint32_t> classeDe(b.XiPartieDeClasse->TousLesNumeros().isEmpty()
                                       ? 1
                                       : size_t(b.XiPartieDeClasse->TousLesNumeros().last()) + 1);
    for (uint32_t p : b.XiPartieDeClasse->TousLesNumeros())
        classeDe[p] = b.XiPartieDeClasse->GetExistant(p).NumeroClasse;
    uint32_t maximum = 0;
    for (auto _ : AState) {
        std::vector<std::vector<uint8_t>> occupe(e.Generee.Classes.size() + 1,
                                                 std::vector<uint8_t>(ppc, 0));
        std::vector<uint32_t> rang(size_t(e.Generee.Classes.back()) + 1, 0);
        for (size_t i = 0; i < e.Generee.Classes.size(); ++i)
            rang[e.Generee.Classes[i]] = uint32_t(i);
        for (uint32_t c : e.Generee.Cours) {
            const TypeCours &r = b.XiCours->GetExistant(c);
            for (uint32_t rel : b.XiRelationCoursRessource->RelationsDuCours(c)) {
                const TypeRelationCoursRessource &l = b.XiRelationCoursRessource->GetExistant(rel);
                uint32_t classe = 0;
                if (l.GenreRessource == TypeGenreRessource::Classe)
                    classe = l.NumeroRessource;
                else if (l.GenreRessource == TypeGenreRessource::PartieDivision)
                    classe = classeDe[l.NumeroRessource];
                if (classe == 0 || classe >= rang.size()) continue;
                for (uint32_t p = r.Place; p < std::min(r.Place + r.Duree, ppc); ++p)
                    occupe[rang[classe]][p] = 1;
            }
        }
        std::vector<uint32_t> comptes(ppc, 0);
        for (const std::vector<uint8_t> &o : occupe)
            for (uint32_t jour = 0; jour * ppj < ppc; ++jour) {
                int32_t debut = -1, fin = -1;
                for (uint32_t k = 0; k < ppj; ++k)
                    if (o[jour * ppj + k]) {
                        if (debut < 0) debut = int32_t(k);
                        fin = int32_t(k);
                    }
                for (int32_t k = debut + 1; k < fin; ++k)
                    comptes[jour * ppj + uint32_t(k)] += !o[jour * ppj + uint32_t(k)];
            }
        maximum = 0;
        uint32_t auMaximum = 0;
        double somme = 0, carres = 0;
        for (uint32_t n : comptes) {
            if (n > maximum)
                maximum = n, auMaximum = 1;
            else if (n == maximum)
                ++auMaximum;
            somme += n;
            carres += double(n) * n;
        }
        const double moyenne = somme / double(ppc);
        benchmark::DoNotOptimize(moyenne +
                                 std::sqrt(std::max(carres / ppc - moyenne * moyenne, 0.0)));
        benchmark::DoNotOptimize(auMaximum);
    }
    AState.counters["maximum"] = double(maximum);
}
BENCHMARK(BM_PlatClassesEnPermanence)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_Minimiser(benchmark::State &AState) {
    const int nombre = int(AState.range(0));
    const bool avancee = AState.range(1) != 0;
    double deplaces = 0, evaluations = 0, avant = 0, apres = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        auto e = std::make_unique<TEcoleMinimiseur>(nombre);
        const TPtr<TMinimiseurPermanence> m = e->Minimiseur(0);
        avant = m->Maximum();
        AState.ResumeTiming();
        m->Minimiser(0, nullptr, avancee, false);
        AState.PauseTiming();
        deplaces = double(e->Base->XiCours->CoursMarques().size());
        evaluations = double(m->Evaluations());
        apres = m->Maximum();
        AState.ResumeTiming();
    }
    AState.counters["deplaces"] = deplaces;
    AState.counters["evaluations"] = evaluations;
    AState.counters["max_avant"] = avant;
    AState.counters["max_apres"] = apres;
}
BENCHMARK(BM_Minimiser)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({400, 0})
    ->Args({400, 1})
    ->Args({1500, 0})
    ->Args({1500, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
