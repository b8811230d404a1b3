// The counters of a constraint: a chain of 20 decrements at each of 40 places (5 days × 8)
// on one cycle, with a counter taken from the process-wide reserve, beside plain arrays of
// counters, thresholds and just-forbidden cycles doing the same work; once place by place,
// once as 20 range decrements over the 40 places. The 20th decrement exhausts each place,
// which is then forbidden.
#include "calc/noyau/ValeursIntermediaires.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <vector>

namespace {

// The grid set up in TValeursBanc must multiply out to this, 8 places × 5 days = 40; the arrays
// and the loops over places are sized by it too, so change them together.
constexpr int32_t NbPlacesBanc = 40;
// Both the starting value of each counter and the number of decrements applied to it, so that the
// last one, and no earlier one, brings the place to its prohibition.
constexpr int32_t NbDecrements = 20;
// Cycles are bit positions in a domain: cycle 1 is bit 1, mask 2. The plain arrays are indexed
// from 0, hence their CycleBanc - 1.
constexpr uint32_t CycleBanc = 1;

// The values of the evaluated course, reduced to what the counters reach.
class TValeursBanc : public IValeursAInterdire {
public:
    TValeursBanc() {
        FInfo.PlacesParJour = 8;
        FInfo.JoursOuvresParCycle = 5;
        FInfo.PlacesParCycle = NbPlacesBanc;
    }
    const TypeInfoGrilleCalcul &InfoGrille() const override { return FInfo; }
    int32_t NombrePlacesValeurs() const override { return NbPlacesBanc; }
    bool AvecSurdiagnostic() const override { return false; }
    TypeDomaine DomaineJusteImpossible(int32_t APlace) const override {
        return FJuste[size_t(APlace)];
    }
    // FImpossibles is left alone, so the final count still sees places whose just-forbidden notice
    // has already been emptied.
    void ViderPlacesJusteNotifiees() override { FJuste.fill(TypeDomaine()); }
    bool AvecDiagnostics() const override { return false; }
    const TContexteContraintes *ContexteEvaluation() const override { return nullptr; }
    bool InterdirePlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic, TypeGenreDiagnostic, bool,
                        const TGenants &, uint32_t, uint32_t, const TCardinalDynArray &) override {
        // The prohibition goes into both sets: FJuste can be emptied during an evaluation, while
        // FImpossibles lasts until Vider.
        FJuste[size_t(APlace)].AjouterCycle(ACycle);
        FImpossibles[size_t(APlace)].AjouterCycle(ACycle);
        return true;
    }
    TypeDomaine InterdirePlace(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic,
                               TypeGenreDiagnostic, bool, const TGenants &, uint32_t, uint32_t,
                               const TCardinalDynArray &) override {
        FJuste[size_t(APlace)].AjouterDomaine(ADomaine);
        FImpossibles[size_t(APlace)].AjouterDomaine(ADomaine);
        // The whole domain is returned, including cycles that were already forbidden at the place.
        return ADomaine;
    }
    bool InterdireSurPlace(uint32_t, int32_t, uint32_t, const TMasqueCours *, TypeDiagnostic,
                           TypeGenreDiagnostic, const TGenants &) override {
        return true;
    }
    void NotifierPlageBleue(TypeDomaine, uint32_t, uint32_t, uint32_t, TypeDiagnostic,
                            TypeGenreDiagnostic) override {}
    void SetContrainteViolable(TViolable *) override {}

    // Runs at the start of each iteration; otherwise prohibitions left by the previous one would
    // be counted again.
    void Vider() {
        FJuste.fill(TypeDomaine());
        FImpossibles.fill(TypeDomaine());
    }
    int32_t NombreImpossibles() const {
        int32_t n = 0;
        for (TypeDomaine d : FImpossibles) n += d.Contient(CycleBanc);
        return n;
    }

private:
    TypeInfoGrilleCalcul FInfo;
    std::array<TypeDomaine, NbPlacesBanc> FJuste{};
    std::array<TypeDomaine, NbPlacesBanc> FImpossibles{};
};

// Argument plages 0: the 20 decrements place by place; 1: 20 range decrements over the 40
// places, as 20 related courses give them.
void BM_DecrementsCompteurReserve(benchmark::State &AEtat) {
    const bool plages = AEtat.range(0) != 0;
    TValeursBanc valeurs;
    // The counter is given valeurs here only, and is handed back to the reserve at the end of the
    // function, while valeurs still exists.
    TValeursIntermediaires *vi = TReserveVI::InstancierValeursIntermediaires(valeurs);
    const TypeDomaine domaine(uint64_t(1) << CycleBanc);
    for (auto _ : AEtat) {
        valeurs.Vider();
        vi->InitialiserValeurs(NbDecrements, domaine);
        // The range form makes 20 calls covering 40 places each, the other 800 calls of one place;
        // both take every counter down by 20.
        if (plages)
            for (int32_t k = 0; k < NbDecrements; ++k)
                vi->DecrementerVal(domaine, 0, NbPlacesBanc - 1, 1, nullptr, 1, nullptr, DiagOccupe,
                                   DiagnoPourRessource, false);
        else
            for (int32_t p = 0; p < NbPlacesBanc; ++p)
                for (int32_t k = 0; k < NbDecrements; ++k)
                    vi->DecrementerValPlace(CycleBanc, p, 1, DiagOccupe, DiagnoPourRessource,
                                            false);
        benchmark::DoNotOptimize(valeurs.NombreImpossibles());
    }
    // Vider opens an iteration rather than closing it, so the last iteration's prohibitions are
    // still there to check. An error does not return early, and the counter is still released.
    if (valeurs.NombreImpossibles() != NbPlacesBanc) AEtat.SkipWithError("places non interdites");
    TReserveVI::LibererValeursIntermediaires(vi);
}
BENCHMARK(BM_DecrementsCompteurReserve)->ArgName("plages")->Arg(0)->Arg(1);

// The same counters, thresholds and prohibitions in plain arrays, one cycle of 62 per place.
void BM_DecrementsTableauxBruts(benchmark::State &AEtat) {
    const bool plages = AEtat.range(0) != 0;
    std::vector<std::array<int32_t, 62>> compteurs(NbPlacesBanc), seuils(NbPlacesBanc);
    std::vector<uint64_t> juste(NbPlacesBanc), impossibles(NbPlacesBanc);
    const size_t c = CycleBanc - 1;
    const auto decrementer = [&](int32_t p) {
        int32_t &v = compteurs[size_t(p)][c];
        v = ValeurPlace::Incrementer(v, -1);
        // With a threshold of 1, the 19th decrement leaves 1 and does nothing; the 20th leaves 0
        // and sets bit 1 in both masks. The test on juste keeps a place already marked from being
        // written again.
        if (v < seuils[size_t(p)][c] && !(juste[size_t(p)] >> CycleBanc & 1)) {
            juste[size_t(p)] |= uint64_t(1) << CycleBanc;
            impossibles[size_t(p)] |= uint64_t(1) << CycleBanc;
        }
    };
    for (auto _ : AEtat) {
        std::fill(juste.begin(), juste.end(), 0);
        std::fill(impossibles.begin(), impossibles.end(), 0);
        for (int32_t p = 0; p < NbPlacesBanc; ++p) {
            // Each iteration leaves the counters at 0, so they must be refilled to 20 before the
            // next.
            compteurs[size_t(p)][c] = NbDecrements;
            seuils[size_t(p)][c] = 1;
        }
        // Both orders make the same 800 calls: the first sweeps all places per decrement, like the
        // range form, the second finishes one place before the next.
        if (plages)
            for (int32_t k = 0; k < NbDecrements; ++k)
                for (int32_t p = 0; p < NbPlacesBanc; ++p) decrementer(p);
        else
            for (int32_t p = 0; p < NbPlacesBanc; ++p)
                for (int32_t k = 0; k < NbDecrements; ++k) decrementer(p);
        int32_t n = 0;
        for (uint64_t i : impossibles) n += int32_t(i >> CycleBanc & 1);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_DecrementsTableauxBruts)->ArgName("plages")->Arg(0)->Arg(1);

} // namespace
