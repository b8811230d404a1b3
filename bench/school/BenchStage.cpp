// Whether a pupil is on an internship over a week of places, on the generated school of the
// query benchmarks (BaseGenereeRequetes.h) with 200 internships of one session, each of its
// own pupil over two weeks of the year, on the default weekly schedule. Beside it, the
// plainest code: a scan of a std::vector of the pupil's period intervals, day by day, with the
// schedule's worked half-days in a table.
#include "school/BaseGenereeRequetes.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/DatesStage.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/HorairesStages.h"
#include "school/stages/RequetesStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/DemiJournee.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/JoursSemaine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int NombreStages = 200;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesStage &Requetes = *Base->RequetesStage;
    TRequetesPlaces &Places = *Base->RequetesPlaces;
    std::vector<uint32_t> Stages;

    TEcole() {
        Base->XiTypeDeStage->Creer(
            TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, QStringLiteral("En entreprise")});
        TypeSessionDeStage session;
        Base->XiSessionDeStage->ValeursParDefautDe(session);
        session.Libelle = QStringLiteral("Session");
        const uint32_t numeroSession = Base->XiSessionDeStage->Creer(session);
        for (int i = 0; i < NombreStages; ++i) {
            TypeStage r;
            Base->XiStage->ValeursParDefautDe(r);
            r.NumeroEleve = Generee.Eleves[size_t(i)];
            r.NumeroSessionDeStage = numeroSession;
            const uint32_t stage = Base->XiStage->Creer(r);
            const TDateTime debut = Generee.Debut + 7 * (i % 30);
            Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, stage, debut, debut + 11});
            Stages.push_back(stage);
        }
    }
    // The places of the week starting ASemaine weeks after the year's first Monday.
    std::pair<int32_t, int32_t> Semaine(int ASemaine) {
        const TDateTime lundi = Generee.Debut + 7 * ASemaine;
        return {Places.PremierePlaceAnnuelleDeDate(lundi),
                Places.DernierePlaceAnnuelleDeDate(lundi + 4)};
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// Pupil 5's internship covers weeks 5 and 6: in week 6 its five days are stored and the
// first answers; in week 20 no day lies in its period and nothing is stored.
void BM_EleveEnStageEntrePlaces(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const uint32_t eleve = ecole.Generee.Eleves[5];
    const auto [premiere, derniere] = ecole.Semaine(int(AEtat.range(0)));
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            ecole.Requetes.EstEleveEnStageEntrePlaces(eleve, premiere, derniere));
}
BENCHMARK(BM_EleveEnStageEntrePlaces)->Arg(6)->Arg(20);

// Baseline: the pupil's intervals and the schedule's worked half-days read once, then each
// day of the week tested against them.
void BM_EleveEnStageVecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const uint32_t eleve = ecole.Generee.Eleves[5];
    std::vector<std::pair<TDateTime, TDateTime>> periodes;
    std::array<std::array<bool, 2>, 7> travailles{};
    for (const uint32_t stage : ecole.Base->XiStage->StagesDeEleve(eleve)) {
        for (const TypeIntervalDateTime &p : ecole.Base->XiDatesStage->IntervallesDeStage(stage))
            periodes.emplace_back(p.DateDebut, p.DateFin);
        const TypeHoraireHebdomadaireStage &h =
            ecole.Base->XiStage->Get(stage)->HorairesHebdomadaires;
        for (TypeJourSemaine j = 0; j < 7; ++j)
            for (const TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
                travailles[j][size_t(d)] = travailles[j][size_t(d)] || h.EstTravaillee(j, d);
    }
    const TDateTime lundi = ecole.Generee.Debut + 7 * AEtat.range(0);
    for (auto _ : AEtat) {
        bool r = false;
        for (int j = 0; j < 5 && !r; ++j) {
            const TDateTime jour = lundi + j;
            for (const auto &[debut, fin] : periodes)
                if (std::floor(debut) <= jour && jour <= std::floor(fin) &&
                    (travailles[size_t(j)][0] || travailles[size_t(j)][1])) {
                    r = true;
                    break;
                }
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_EleveEnStageVecteur)->Arg(6)->Arg(20);

} // namespace
