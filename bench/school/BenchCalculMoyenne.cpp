// The weighted average of a table of 20 marks on 20 (14 ordinary, 3 optional, 3 bonus, the
// highest and lowest mark weighted 1), against a weighted mean of 20 plain doubles.
#include "school/notation/RequetesCPCalculMoyenne.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

class TCalculBench : public TRequetesCPCalculMoyenne {
public:
    int32_t GetInvPrecisionNotation() const override { return 100; }
};

constexpr int NombreNotes = 20;

struct TJeu {
    TPtr<TCalculBench> Calcul = Creer<TCalculBench>();
    TypeTableauDeNotes Tableau;
    std::array<double, NombreNotes> Notes{}, Coefficients{};

    TJeu() {
        for (int i = 0; i < NombreNotes; ++i) {
            Notes[size_t(i)] = 6 + (i * 7) % 13;
            Coefficients[size_t(i)] = 1 + i % 3;
            Calcul->AjouterNote(Notes[size_t(i)], Coefficients[size_t(i)], i % 7 == 3, i % 7 == 5,
                                false, false, 20, false, 20, uint32_t(i + 1), Tableau);
        }
    }
};

void BM_CalculMoyenne_TableauDeNotes(benchmark::State &AEtat) {
    const TJeu jeu;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            jeu.Calcul->CalculerMoyenne(jeu.Tableau, true, 1, 1, DemiPointLePlusProche, 20));
}
BENCHMARK(BM_CalculMoyenne_TableauDeNotes);

void BM_CalculMoyenne_Doubles(benchmark::State &AEtat) {
    const TJeu jeu;
    for (auto _ : AEtat) {
        // Keeps the mean from being hoisted out of the loop.
        benchmark::DoNotOptimize(jeu.Notes.data());
        benchmark::ClobberMemory();
        double somme = 0, poids = 0;
        for (int i = 0; i < NombreNotes; ++i) {
            somme += jeu.Notes[size_t(i)] * jeu.Coefficients[size_t(i)];
            poids += 20 * jeu.Coefficients[size_t(i)];
        }
        benchmark::DoNotOptimize(somme / poids * 20);
    }
}
BENCHMARK(BM_CalculMoyenne_Doubles);

} // namespace
