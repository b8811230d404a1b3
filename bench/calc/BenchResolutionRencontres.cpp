// The meeting solver over the fake that writes the table (its figure beside the product's
// service: bench/services/rencontres). Beside it, the plainest code doing the placing: the
// teachers' and families' minutes in std::bitset, each failed meeting put at its first common
// free start, nothing moved.
#include "calc/SessionRencontresBench.h"

#include "calc/rencontres/FauxServiceRencontre.h"

namespace {

struct TInstallationFausse {
    TPtr<TFauxServiceRencontre> Service;
    explicit TInstallationFausse(TBaseEcoleEssai &ABase)
        : Service(TFauxServiceRencontre::Installer(ABase)) {}
};

void BM_ResoudreEchecsRencontres(benchmark::State &AEtat) {
    ResoudreEchecsRencontres<TInstallationFausse>(AEtat);
}
BENCHMARK(BM_ResoudreEchecsRencontres)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_PremiereLibreBitsets(benchmark::State &AEtat) {
    const std::vector<TRencontreBench> rencontres = Rencontres(AEtat.range(0));
    int64_t places = 0;
    for (auto _ : AEtat) {
        std::vector<TMinutes> prof(KProfs), famille(KFamilles);
        std::vector<const TRencontreBench *> echecs;
        for (const TRencontreBench &r : rencontres) {
            const uint32_t p = PremiereLibre(prof[r.Prof], famille[r.Famille]);
            if (r.Echec || p == KDuree) {
                echecs.push_back(&r);
                continue;
            }
            for (uint32_t m = p; m < p + KLongueur; ++m)
                prof[r.Prof].set(m), famille[r.Famille].set(m);
        }
        places = 0;
        for (const TRencontreBench *r : echecs) {
            const uint32_t p = PremiereLibre(prof[r->Prof], famille[r->Famille]);
            if (p == KDuree) continue;
            ++places;
            for (uint32_t m = p; m < p + KLongueur; ++m)
                prof[r->Prof].set(m), famille[r->Famille].set(m);
        }
        benchmark::DoNotOptimize(places);
    }
    AEtat.counters["placees"] = double(places);
}
BENCHMARK(BM_PremiereLibreBitsets)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
