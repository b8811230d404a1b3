// EstFerie of every date of a 36-week year over 30 holiday rows (six holiday periods and
// 24 single days), against std::upper_bound on a sorted std::vector of the same merged
// periods.
#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/calendrier/JourFerie.h"
#include "school/types/IntervalDateTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
constexpr int NombreJours = 36 * 7;

struct TAnneeFeriee {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2021, 9, 6);
    std::vector<TypeIntervalDateTime> Periodes;
    TAnneeFeriee() {
        TXiJourFerie &feries = *Base->XiJourFerie;
        // A period of 9 days every six weeks, a single day in each of the other weeks.
        for (int semaine = 0, periodes = 0, jours = 0; semaine < 36; ++semaine) {
            const TDateTime lundi = Debut + 7 * semaine;
            if (semaine % 6 == 5 && periodes < 6) {
                feries.Creer(TypeJourFerie{0, lundi - 2, lundi + 6, QString()});
                ++periodes;
            } else if (jours < 24) {
                feries.Creer(TypeJourFerie{0, lundi + 2, lundi + 2, QString()});
                ++jours;
            }
        }
        for (const TypeIntervalDateTime &p : feries.PeriodesDeJoursFeries(feries.TousLesNumeros()))
            Periodes.push_back(p);
    }
    bool EstFerieVecteur(TDateTime ADate) const {
        const auto suivante = std::upper_bound(
            Periodes.begin(), Periodes.end(), ADate,
            [](TDateTime D, const TypeIntervalDateTime &P) { return D < P.DateDebut; });
        return suivante != Periodes.begin() && ADate <= std::prev(suivante)->DateFin;
    }
};
TAnneeFeriee &Annee() {
    static TAnneeFeriee annee;
    return annee;
}

void BM_JourFerie_EstFerie(benchmark::State &AEtat) {
    const TAnneeFeriee &a = Annee();
    for (auto _ : AEtat)
        for (int j = 0; j < NombreJours; ++j)
            benchmark::DoNotOptimize(a.Base->XiJourFerie->EstFerie(a.Debut + j));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreJours);
}
BENCHMARK(BM_JourFerie_EstFerie);

void BM_Vecteur_EstFerie(benchmark::State &AEtat) {
    const TAnneeFeriee &a = Annee();
    for (auto _ : AEtat)
        for (int j = 0; j < NombreJours; ++j)
            benchmark::DoNotOptimize(a.EstFerieVecteur(a.Debut + j));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreJours);
}
BENCHMARK(BM_Vecteur_EstFerie);
} // namespace
