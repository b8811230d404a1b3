// The realistic school base of 2,000 and 4,000 pupils saved and loaded whole through its
// stored form and the base file, beside the same bytes written and read by one write and one
// read.
#include "stored/BancTablesStockees.h"
#include "stored/EcrireLireOctets.h"
#include "stored/base/BaseEcoleRealiste.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/etablissement/FichierExterne.h"
#include "school/personnels/ContraintesProfesseur.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A realistic base saved under a file of its own; the file is let go.
struct TBaseRealisteSauvee {
    QTemporaryDir Dossier;
    QString Nom = Dossier.filePath(QStringLiteral("Réaliste.tav"));
    int32_t Eleves;
    std::unique_ptr<TBaseVuzEssai> Source = std::make_unique<TBaseVuzEssai>();
    explicit TBaseRealisteSauvee(int32_t AEleves) : Eleves(AEleves) {
        BaseEcoleRealiste(*Source->Base, AppuisBaseEcoleRealiste(*Source->Base, Eleves), Eleves);
        CompleterTablesVides(*Source->Net);
        Source->Net->EnregistrerSous(Nom);
    }
};

void BM_EnregistrerRealiste(benchmark::State &AEtat) {
    TBaseRealisteSauvee b(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(b.Source->Net->Enregistrer());
    AEtat.counters["octets"] = double(QFile(b.Nom).size());
}

void BM_ChargerRealiste(benchmark::State &AEtat) {
    TBaseRealisteSauvee b(int32_t(AEtat.range(0)));
    b.Source->Fichier->Fermer();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // The rows of tables not stored yet, made alike outside the timing.
        auto cible = std::make_unique<TBaseVuzEssai>(false);
        AppuisBaseEcoleRealiste(*cible->Base, b.Eleves);
        cible->Base->XiContraintesProfesseur->Vider();
        cible->Base->XiFichierExterne->Vider();
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(cible->Net->LireBase(b.Nom));
        AEtat.PauseTiming();
        cible.reset();
        AEtat.ResumeTiming();
    }
    AEtat.counters["octets"] = double(QFile(b.Nom).size());
}

// The plainest code moving the same bytes.
void BM_EcrireLireOctetsRealiste(benchmark::State &AEtat) {
    TBaseRealisteSauvee b(int32_t(AEtat.range(0)));
    b.Source->Fichier->Fermer();
    EcrireLireOctets(AEtat, b.Nom, b.Dossier.filePath(QStringLiteral("C.bin")));
}

} // namespace

BENCHMARK(BM_EnregistrerRealiste)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ChargerRealiste)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EcrireLireOctetsRealiste)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
