// Placer of one meeting through the grids' interface, as the meeting solver calls it, in a
// session from 17:00 of 600 meetings of 10 minutes (60 teachers, 200 families): meeting i of
// teacher i mod 60 and family 7i mod 200 at 17:00 + 10 (i div 60). The meeting placed at
// 17:00 has 0 meetings in its way (a teacher and a family of its own) or 3 (teacher 0, whose
// meeting 0 is there, and the families of meetings 1 and 2). Beside it, the plainest code
// doing the same work over std vectors: the same overlaps found, those unplaced, the place
// written.
#include "calc/SessionRencontresBench.h"

#include "services/rencontres/ServicesRencontresEssai.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

constexpr uint32_t KRencontres = 600, KHors = 1440;

struct TSessionBench {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    IServiceRencontre &Api = *Services.Api;
    uint32_t Session = CreerSessionEssai(*Base, {KDebut, KDuree, 0, 0});
    uint32_t M = 0;
    std::vector<uint32_t> Genantes;

    explicit TSessionBench(bool AAvecGenantes) {
        std::vector<uint32_t> profs, familles;
        for (uint32_t i = 0; i <= KProfs; ++i) profs.push_back(Outils.Professeur());
        for (uint32_t i = 0; i <= KFamilles; ++i) familles.push_back(Outils.Responsable());
        const auto creer = [&](uint32_t AProf, TypeEtatCours AEtat, uint32_t APlace) {
            TypeRencontre l = Outils.Nouvelle(Session, Outils.Eleve(), AProf);
            l.Duree = KLongueur;
            l.Etat = AEtat;
            l.Place = APlace;
            return Base->XiRencontre->Creer(l);
        };
        for (uint32_t i = 0; i < KRencontres; ++i) {
            const uint32_t n = creer(profs[i % KProfs], Pose, KDebut + KLongueur * (i / KProfs));
            Outils.Assister(n, familles[(7 * i) % KFamilles]);
            if (AAvecGenantes && i < 3) Genantes.push_back(n);
        }
        M = creer(AAvecGenantes ? profs[0] : profs[KProfs], APoser, KHors);
        Outils.Assister(M, AAvecGenantes ? familles[7] : familles[KFamilles]);
        if (AAvecGenantes) Outils.Assister(M, familles[14]);
    }
    // Puts the meetings back where the set-up had them.
    void Remettre() {
        Api.Deposer(M, {});
        for (const uint32_t g : Genantes) Api.Placer(g, Pose, KDebut, 0, false, {});
    }
};

void BM_PlacerRencontreService(benchmark::State &AEtat) {
    TSessionBench s(AEtat.range(0) != 0);
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(s.Api.Placer(s.M, Pose, KDebut, 0, false, {}));
        AEtat.PauseTiming();
        s.Remettre();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_PlacerRencontreService)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

struct TRencontrePlate {
    uint32_t Prof;
    std::vector<uint32_t> Familles;
    uint32_t Place, Duree;
};

void BM_PlacerRencontreVecteurs(benchmark::State &AEtat) {
    const bool genantes = AEtat.range(0) != 0;
    std::vector<TRencontrePlate> rencontres;
    for (uint32_t i = 0; i < KRencontres; ++i)
        rencontres.push_back(
            {i % KProfs, {(7 * i) % KFamilles}, KDebut + KLongueur * (i / KProfs), KLongueur});
    rencontres.push_back(
        {genantes ? 0 : KProfs,
         genantes ? std::vector<uint32_t>{7, 14} : std::vector<uint32_t>{KFamilles}, KHors,
         KLongueur});
    const size_t m = rencontres.size() - 1;
    for (auto _ : AEtat) {
        TRencontrePlate &r = rencontres[m];
        const uint32_t debut = KDebut, fin = KDebut + r.Duree;
        for (size_t i = 0; i < m; ++i) {
            TRencontrePlate &x = rencontres[i];
            bool partage = x.Prof == r.Prof;
            for (const uint32_t f : x.Familles)
                for (const uint32_t g : r.Familles) partage = partage || f == g;
            if (partage && x.Place < fin && x.Place + x.Duree > debut) x.Place = KHors;
        }
        r.Place = debut;
        benchmark::DoNotOptimize(rencontres.data());
        AEtat.PauseTiming();
        r.Place = KHors;
        for (size_t i = 0; i < 3; ++i) rencontres[i].Place = KDebut;
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_PlacerRencontreVecteurs)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// The meeting solver's benchmark over this service, beside its run over the fake in
// bench/calc/BenchResolutionRencontres.cpp.
void BM_ResoudreEchecsRencontresService(benchmark::State &AEtat) {
    ResoudreEchecsRencontres<TServicesRencontresEssai>(AEtat);
}
BENCHMARK(BM_ResoudreEchecsRencontresService)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
