// EstTracable, which sits in the evaluation's inner loops: switched off, and with one kind
// active under a condition on the place, beside a plain bool test.
#include "calc/traces/TracesCalculateur.h"
#include "core/Core.h"

#include <benchmark/benchmark.h>

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserTracesCalculateur();
    }
};
const TDemarrage Demarrage;

void BM_EstTracableArrete(benchmark::State &AEtat) {
    OptionsLibrairies.trace.actif = false;
    for (auto _ : AEtat) benchmark::DoNotOptimize(EstTracable(tcEvaluationIncrementVP));
}
BENCHMARK(BM_EstTracableArrete);

void BM_EstTracableCondition(benchmark::State &AEtat) {
    OptionsLibrairies.trace.actif = true;
    TTracesCalculateur &t = *TracesCalculateur();
    t.SetTracesActives(MasqueTrace(tcEvaluationIncrementVP));
    t.Trace(tcEvaluationIncrementVP).SetConditions(ctcTestPlace, {12});
    t.PushPlaceEnTest(MasqueTrace(tcEvaluationIncrementVP), 12);
    for (auto _ : AEtat) benchmark::DoNotOptimize(EstTracable(tcEvaluationIncrementVP));
    t.PopPlaceEnTest(MasqueTrace(tcEvaluationIncrementVP));
    t.SetTracesActives(0);
    OptionsLibrairies.trace.actif = false;
}
BENCHMARK(BM_EstTracableCondition);

// The plain test: one global Boolean, read where it may have changed.
volatile bool GActif = false;
void BM_BooleenSimple(benchmark::State &AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(bool(GActif));
}
BENCHMARK(BM_BooleenSimple);

// The same Boolean test on a field of the libraries' options, which another library holds.
void BM_BooleenOptionsLibrairies(benchmark::State &AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(bool(OptionsLibrairies.debug));
}
BENCHMARK(BM_BooleenOptionsLibrairies);
} // namespace
