// The cycle calendar's questions about every date of a school year (its week and day, the
// date of each day of each week, whether it is open), beside the same number of reads of
// a plain array of the answers; and one computation of a year's table, with two-week cycles
// and dates tied to cycle days.
#include "core/dates/Calendrier.h"
#include "school/BaseEcoleEssai.h"
#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/CorrespondanceDatesCycles.h"
#include "school/types/ParametresSelonPays.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <vector>

namespace {

// The layers are started by BenchRechercheLibelle's start-up object; the base is made on
// first use, once main runs.
struct TBancDatesCycles {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesDatesCycles &Q = *Base->RequetesDatesCycles;
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2021, 9, 1);
    TDateTime Fin = TMethodesCalendrier::EncoderDate(2022, 7, 1);

    explicit TBancDatesCycles(bool ACycles) {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        for (TDateTime d = Debut; d <= Fin; d += 30)
            Base->XiJourFerie->Creer(TypeJourFerie{0, d, d, QStringLiteral("Férié")});
        if (!ACycles) return;
        Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleAvecferies);
        Base->ParametresGrille->SetJoursOuvresParCycle(10);
        uint32_t jours[10];
        for (int32_t i = 0; i < 10; ++i)
            jours[i] = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, i, false, {}, false, {}});
        // A tied date every three weeks, each moving the count on by three days.
        int32_t n = 0;
        for (TDateTime d = Debut + 6; d <= Fin; d += 21, ++n)
            Base->XiDateDeJourCycle->Creer(
                TypeDateDeJourCycle{0, jours[(n * 3 + 3) % 10], d, false});
    }
};

TBancDatesCycles &Hebdomadaire() {
    static TBancDatesCycles banc(false);
    return banc;
}

// A question asked of every date of the year, then the same answers read from an array.
template <class R>
void ChaqueDate(benchmark::State &AEtat, R (TRequetesDatesCycles::*AQuestion)(TDateTime)) {
    TBancDatesCycles &b = Hebdomadaire();
    for (auto _ : AEtat)
        for (TDateTime d = b.Debut; d <= b.Fin; d += 1)
            benchmark::DoNotOptimize((b.Q.*AQuestion)(d));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(b.Fin - b.Debut + 1));
}

template <class R>
void ChaqueDateTableau(benchmark::State &AEtat, R (TRequetesDatesCycles::*AQuestion)(TDateTime)) {
    TBancDatesCycles &b = Hebdomadaire();
    QList<R> reponses; // a plain array, also of booleans
    for (TDateTime d = b.Debut; d <= b.Fin; d += 1) reponses.append((b.Q.*AQuestion)(d));
    const R *lus = reponses.constData();
    for (auto _ : AEtat)
        for (TDateTime d = b.Debut; d <= b.Fin; d += 1)
            benchmark::DoNotOptimize(lus[size_t(d - b.Debut)]);
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(reponses.size()));
}

void BM_SemaineEtJourDeDate(benchmark::State &AEtat) {
    ChaqueDate(AEtat, &TRequetesDatesCycles::SemaineEtJourDeDate);
}
BENCHMARK(BM_SemaineEtJourDeDate);

void BM_SemaineEtJourDeDate_Tableau(benchmark::State &AEtat) {
    ChaqueDateTableau(AEtat, &TRequetesDatesCycles::SemaineEtJourDeDate);
}
BENCHMARK(BM_SemaineEtJourDeDate_Tableau);

void BM_DateDuJourDeSemaine(benchmark::State &AEtat) {
    TBancDatesCycles &b = Hebdomadaire();
    const int32_t semaines = b.Q.NombreSemaines();
    for (auto _ : AEtat)
        for (int32_t s = 1; s <= semaines; ++s)
            for (int32_t j = 0; j < 5; ++j) benchmark::DoNotOptimize(b.Q.DateDuJourDeSemaine(j, s));
    AEtat.SetItemsProcessed(AEtat.iterations() * semaines * 5);
}
BENCHMARK(BM_DateDuJourDeSemaine);

void BM_DateDuJourDeSemaine_Tableau(benchmark::State &AEtat) {
    TBancDatesCycles &b = Hebdomadaire();
    const int32_t semaines = b.Q.NombreSemaines();
    std::vector<TDateTime> reponses;
    for (int32_t s = 1; s <= semaines; ++s)
        for (int32_t j = 0; j < 5; ++j) reponses.push_back(b.Q.DateDuJourDeSemaine(j, s));
    for (auto _ : AEtat)
        for (int32_t s = 1; s <= semaines; ++s)
            for (int32_t j = 0; j < 5; ++j)
                benchmark::DoNotOptimize(reponses[size_t((s - 1) * 5 + j)]);
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(reponses.size()));
}
BENCHMARK(BM_DateDuJourDeSemaine_Tableau);

void BM_EstJourOuvre(benchmark::State &AEtat) {
    ChaqueDate(AEtat, &TRequetesDatesCycles::EstJourOuvre);
}
BENCHMARK(BM_EstJourOuvre);

void BM_EstJourOuvre_Tableau(benchmark::State &AEtat) {
    ChaqueDateTableau(AEtat, &TRequetesDatesCycles::EstJourOuvre);
}
BENCHMARK(BM_EstJourOuvre_Tableau);

void BM_CalculerCorrespondance(benchmark::State &AEtat) {
    static TBancDatesCycles b(true);
    TypeCorrespondanceDatesCycles c;
    for (auto _ : AEtat) {
        b.Q.CalculerCorrespondance(b.Debut, b.Fin, c);
        benchmark::DoNotOptimize(c.NombreCycles);
    }
}
BENCHMARK(BM_CalculerCorrespondance)->Unit(benchmark::kMicrosecond);

} // namespace
