// The places queries over a year of one-week cycles, ten places a day, with a public holiday
// every month: SemainesFermeesDePlace of every place of the weekly grid over every week from
// its memo, beside the first round of the same questions (the memo forgotten each time); and
// NombrePlacesAnnuellesOuvrables over the whole year, beside a count over an array of the
// same answers.
#include "core/dates/Calendrier.h"
#include "school/BaseEcoleEssai.h"
#include "school/calendrier/JourFerie.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <algorithm>

namespace {

struct TAnneePlaces {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesPlaces &Q = *Base->RequetesPlaces;
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2021, 9, 1);
    TDateTime Fin = TMethodesCalendrier::EncoderDate(2022, 7, 1);
    int32_t Places = 0;
    TAnneePlaces() {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        for (TDateTime d = Debut + 20; d <= Fin; d += 30)
            Base->XiJourFerie->Creer(TypeJourFerie{0, d, d, QStringLiteral("Férié")});
        Places = int32_t(Base->ParametresGrille->GetPlacesParCycle());
    }
};
TAnneePlaces &Annee() {
    static TAnneePlaces annee;
    return annee;
}

void BM_SemainesFermeesDePlace_Memo(benchmark::State &AEtat) {
    TAnneePlaces &a = Annee();
    for (int32_t p = 0; p < a.Places; ++p) a.Q.SemainesFermeesDePlace(p, DomaineComplet);
    for (auto _ : AEtat)
        for (int32_t p = 0; p < a.Places; ++p)
            benchmark::DoNotOptimize(a.Q.SemainesFermeesDePlace(p, DomaineComplet));
    AEtat.SetItemsProcessed(AEtat.iterations() * a.Places);
}
BENCHMARK(BM_SemainesFermeesDePlace_Memo);

void BM_SemainesFermeesDePlace_PremierTour(benchmark::State &AEtat) {
    TAnneePlaces &a = Annee();
    for (auto _ : AEtat) {
        a.Q.OublierSemainesDesPlaces(DomaineComplet);
        for (int32_t p = 0; p < a.Places; ++p)
            benchmark::DoNotOptimize(a.Q.SemainesFermeesDePlace(p, DomaineComplet));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * a.Places);
}
BENCHMARK(BM_SemainesFermeesDePlace_PremierTour)->Unit(benchmark::kMicrosecond);

void BM_NombrePlacesAnnuellesOuvrables(benchmark::State &AEtat) {
    TAnneePlaces &a = Annee();
    const int32_t fin = a.Q.DernierePlaceAnnuelleDeDate(a.Fin);
    for (auto _ : AEtat) benchmark::DoNotOptimize(a.Q.NombrePlacesAnnuellesOuvrables(0, fin));
    AEtat.SetItemsProcessed(AEtat.iterations() * (fin + 1));
}
BENCHMARK(BM_NombrePlacesAnnuellesOuvrables)->Unit(benchmark::kMicrosecond);

void BM_NombrePlacesAnnuellesOuvrables_Tableau(benchmark::State &AEtat) {
    TAnneePlaces &a = Annee();
    const int32_t fin = a.Q.DernierePlaceAnnuelleDeDate(a.Fin);
    QList<bool> ouvrables;
    for (int32_t p = 0; p <= fin; ++p) ouvrables.append(a.Q.EstPlaceAnnuelleOuvrable(p, false));
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(std::count(ouvrables.cbegin(), ouvrables.cend(), true));
    AEtat.SetItemsProcessed(AEtat.iterations() * (fin + 1));
}
BENCHMARK(BM_NombrePlacesAnnuellesOuvrables_Tableau)->Unit(benchmark::kMicrosecond);

} // namespace
