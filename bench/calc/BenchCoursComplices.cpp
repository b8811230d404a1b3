// The hampering sets of a course hampered by 5, 20 and 80 violations, each cleared by moving
// either of two courses among three, so that no path is cut by the size (at most three courses
// moved) and only the bound on the paths examined stops 2^20 and 2^80 paths (the enumeration with
// the complexities and the sort), beside the plainest depth-first enumeration over vectors with the
// same size and path bounds, which computes no complexity and sorts nothing.
#include "calc/contraintes/AssouplissementsEssai.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/CoursComplices.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace BenchCoursComplices {

constexpr int32_t NbMax = 3;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TJeuDAssouplissements> Assouplissements;
    std::vector<uint32_t> Cours;

    TEcole() {
        InstallerAssouplissementsDans(*Base, Assouplissements);
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        for (uint32_t i = 0; i < 12; ++i) {
            TypeCours r;
            Base->XiCours->ValeursParDefautDe(r);
            r.Duree = 1 + i % 3;
            Cours.push_back(Base->XiCours->Creer(r));
        }
        tr->Commit();
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
    }
    std::vector<TypeComplicesDeViolation> Entrees(int32_t ANombre) const {
        std::vector<TypeComplicesDeViolation> r;
        for (int32_t i = 0; i < ANombre; ++i)
            r.push_back({{}, {Cours[size_t(i % 2)], Cours[size_t(i % 2 + 1)]}, {}});
        return r;
    }
};

void Plain(const std::vector<std::vector<uint32_t>> &AEntrees, size_t AEntree,
           std::vector<uint32_t> &AEnsemble, std::vector<std::vector<uint32_t>> &ASortie,
           int32_t &AChemins) {
    if (AChemins >= TCoursComplices::NombreMaxCheminsExamines) return;
    if (AEntree == AEntrees.size() || int32_t(AEnsemble.size()) >= NbMax) {
        ++AChemins;
        if (AEntree == AEntrees.size() && !AEnsemble.empty()) ASortie.push_back(AEnsemble);
        return;
    }
    for (uint32_t x : AEntrees[AEntree]) {
        const bool deja = std::find(AEnsemble.begin(), AEnsemble.end(), x) != AEnsemble.end();
        if (!deja) AEnsemble.push_back(x);
        Plain(AEntrees, AEntree + 1, AEnsemble, ASortie, AChemins);
        if (!deja) AEnsemble.pop_back();
    }
}

void BM_TrouverEtTrierEnsemblesGenants(benchmark::State &AState) {
    TEcole e;
    TCoursComplices complices(*e.Base, TypeDateEffet(), DomainePlein,
                              [](uint32_t ACours, TValeursPlacesAssouplies &, const TypeDateEffet &,
                                 TypeDomaine) { return int32_t(ACours % 7); });
    const auto entrees = e.Entrees(int32_t(AState.range(0)));
    TValeursPlacesAssouplies v(*e.Base);
    for (auto _ : AState) {
        complices.FixerComplices(entrees);
        benchmark::DoNotOptimize(complices.TrouverEtTrierEnsemblesGenants(NbMax, v));
    }
    AState.counters["ensembles"] = double(complices.NombreEnsemblesGenants());
}
BENCHMARK(BM_TrouverEtTrierEnsemblesGenants)->Arg(5)->Arg(20)->Arg(80);

void BM_EnumerationSimple(benchmark::State &AState) {
    TEcole e;
    std::vector<std::vector<uint32_t>> entrees;
    for (const auto &c : e.Entrees(int32_t(AState.range(0)))) {
        const QList<uint32_t> l = c.GenantsUniques.Items();
        entrees.emplace_back(l.begin(), l.end());
    }
    for (auto _ : AState) {
        std::vector<uint32_t> s;
        std::vector<std::vector<uint32_t>> sortie;
        int32_t chemins = 0;
        Plain(entrees, 0, s, sortie, chemins);
        benchmark::DoNotOptimize(sortie.size());
    }
}
BENCHMARK(BM_EnumerationSimple)->Arg(5)->Arg(20)->Arg(80);

} // namespace BenchCoursComplices
