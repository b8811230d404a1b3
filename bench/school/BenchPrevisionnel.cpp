// The merge of a forecast course's three composition lists (one per kind of hours), 4 lines
// each, 100,000 times, against the same merge written over std::vector of the lines. The
// course's lines keep their storage from one merge to the next in both.
#include "school/cours/CoursPrevisionnel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int NombreFusions = 100000;
constexpr double Heure = 1.0 / 24;

TypeCompositionCoursPrev Ligne(uint32_t ANombre, double AHeures, bool AQuinzaine,
                               bool ADedoublement) {
    return TypeCompositionCoursPrev{ANombre, {AHeures * Heure}, AQuinzaine, ADedoublement};
}

// Whole-class, split and reduced-group hours: half the lines meet a line of another list.
const TypeCompositionCoursPrev Lignes[3][4] = {
    {Ligne(2, 1, false, false), Ligne(1, 2, false, false), Ligne(1, 1, true, false),
     Ligne(1, 1.5, false, false)},
    {Ligne(1, 1, false, true), Ligne(1, 2, false, false), Ligne(2, 1, true, true),
     Ligne(1, 0.5, false, false)},
    {Ligne(1, 1, false, false), Ligne(3, 1, false, true), Ligne(1, 1, true, false),
     Ligne(1, 3, false, false)},
};

void BM_Previsionnel_FusionnerCompositions(benchmark::State &AEtat) {
    TypeListeCompositionCoursPrev listes[3];
    for (int l = 0; l < 3; ++l)
        for (const TypeCompositionCoursPrev &ligne : Lignes[l]) listes[l].Append(ligne);
    TypeCoursPrevisionnel cours{};
    for (auto _ : AEtat) {
        for (int i = 0; i < NombreFusions; ++i) {
            TXiCoursPrevisionnel::FusionnerCompositions(listes[0], listes[1], listes[2], cours);
            benchmark::DoNotOptimize(cours.ListeCompositions.constData());
        }
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreFusions);
}
BENCHMARK(BM_Previsionnel_FusionnerCompositions);

void AjouterBrut(const TypeCompositionCoursPrev &ALigne,
                 std::vector<TypeCompositionCoursPrev> &ALignes) {
    if (ALigne.NombreCours == 0 || !(ALigne.DureeCours.Valeur > 0)) return;
    for (TypeCompositionCoursPrev &l : ALignes)
        if (l.DureeCours.Valeur == ALigne.DureeCours.Valeur && l.Quinzaine == ALigne.Quinzaine &&
            l.Dedoublement == ALigne.Dedoublement) {
            l.NombreCours += ALigne.NombreCours;
            return;
        }
    ALignes.push_back(ALigne);
}

void BM_Brut_FusionnerCompositions(benchmark::State &AEtat) {
    std::vector<TypeCompositionCoursPrev> listes[3];
    for (int l = 0; l < 3; ++l) listes[l].assign(std::begin(Lignes[l]), std::end(Lignes[l]));
    std::vector<TypeCompositionCoursPrev> cours;
    for (auto _ : AEtat) {
        for (int i = 0; i < NombreFusions; ++i) {
            cours.clear();
            for (const auto &liste : listes)
                for (const TypeCompositionCoursPrev &ligne : liste) AjouterBrut(ligne, cours);
            benchmark::DoNotOptimize(cours.data());
        }
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreFusions);
}
BENCHMARK(BM_Brut_FusionnerCompositions);
} // namespace
