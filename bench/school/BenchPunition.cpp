// The punishment queries on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 1,000 pupils, 1,500 courses, a 36-week year of 5 days × 10 places)
// with 300 incidents and 800 punishment programmings spread over the year's working days,
// one in ten postponed to the next week: the programmings of one week (ProgrammationsEntre),
// beside the filter of a vector of (date, programming) pairs.
#include "school/BaseGenereeRequetes.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/PlaceDuJour.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/RequetesPunition.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int NombreIncidents = 300;
constexpr int NombreProgrammations = 800;

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesPunition &R = *Base->RequetesPunition;
    // Each programming under the day it takes place on.
    std::vector<std::pair<TDateTime, uint32_t>> Jours;

    uint32_t Nature(TypeGenrePunition AGenre, const QString &ALibelle) {
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        n.Libelle = ALibelle;
        n.GenrePunition = AGenre;
        n.Programmable = true;
        return Base->XiNaturePunition->Creer(n);
    }

    TEcole() {
        std::mt19937 alea(48);
        const uint32_t natures[] = {Nature(GP_Retenues, QStringLiteral("Retenue")),
                                    Nature(GP_TIG, QStringLiteral("TIG")),
                                    Nature(GP_Autre, QStringLiteral("Autre"))};
        std::vector<uint32_t> incidents;
        for (int i = 0; i < NombreIncidents; ++i) {
            TypeIncident r{};
            r.DateHeure = Generee.Debut + 7 * (alea() % 35) + alea() % 5 + 0.4;
            incidents.push_back(Base->XiIncident->Creer(r));
        }
        for (int i = 0; i < NombreProgrammations; ++i) {
            TypePunition p{};
            p.NumeroEleve = Generee.Eleves[alea() % Generee.Eleves.size()];
            p.NumeroNaturePunition = natures[alea() % 3];
            const TDateTime jour = Generee.Debut + 7 * (alea() % 35) + alea() % 5;
            p.DateDemande = jour - 1;
            const uint32_t punition = Base->XiPunition->Creer(p);
            if (i < NombreIncidents)
                Base->XiRelationIncidentSanction->Creer(
                    TypeRelationIncidentSanction{0, incidents[i], GRPS_Punition, punition});
            TypeProgrammationPunition r{};
            r.NumeroPunition = punition;
            r.DateExecution = jour;
            r.PlaceExecution = PlaceDuJourStockee(alea() % 10);
            TDateTime effectif = jour;
            if (i % 10 == 0) {
                TypeReportPunition report{};
                report.DateReport = effectif = jour + 7;
                report.PlaceReport = PlaceDuJourStockee(8);
                r.NumeroReportPunition = Base->XiReportPunition->Creer(report);
            }
            Jours.emplace_back(effectif, Base->XiProgrammationPunition->Creer(r));
        }
    }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// The tenth week's programmings.
void BM_ProgrammationsEntreSemaine(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TDateTime lundi = ecole.Generee.Debut + 7 * 9;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.R.ProgrammationsEntre(lundi, lundi + 4, {}));
}
BENCHMARK(BM_ProgrammationsEntreSemaine);

// With a genre filter, which reads each punishment's kind.
void BM_ProgrammationsEntreSemaineGenres(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TDateTime lundi = ecole.Generee.Debut + 7 * 9;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.R.ProgrammationsEntre(lundi, lundi + 4, {GP_Retenues}));
}
BENCHMARK(BM_ProgrammationsEntreSemaineGenres);

// Baseline: the same week filtered over a vector of (date, programming) pairs.
void BM_ProgrammationsEntreVecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TDateTime lundi = ecole.Generee.Debut + 7 * 9;
    for (auto _ : AEtat) {
        TCardinalDynArray r;
        for (const auto &[jour, programmation] : ecole.Jours)
            if (jour >= lundi && jour <= lundi + 4) r.append(programmation);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ProgrammationsEntreVecteur);

} // namespace
