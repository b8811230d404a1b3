// The in-memory copy of a base for an isolated calculation (DupliquerEnBaseLocale, then its
// release) of the generated school (BaseGenereeRequetes.h: 1,500 placed courses), beside the
// same base saved to its file and read back from it into a new base by the base file.
//
// The copy carries the tables that have a stored form so far (teachers, rooms, subjects and
// their relations among them); the courses, classes and pupils are not stored yet, so the
// bytes and the times cover those tables only, in the copy and in the file alike.
#include "calc/copielocale/CopieLocale.h"

#include "calc/copielocale/BaseLocaleEssai.h"

#include "school/BaseGenereeRequetes.h"
#include "stored/Stored.h"

#include "core/serialisation/Flux.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct TDemarrage {
    TDemarrage() { InitialiserStored(); }
};
const TDemarrage Demarrage;

struct TEcoleListee {
    TListeBasesEssai Liste;
    TEcoleListee() { RemplirBaseGeneree(Liste.Base()); }
};

void BM_DupliquerEnBaseLocale(benchmark::State &AEtat) {
    TEcoleListee e;
    for (auto _ : AEtat) {
        TypeLiberationCopie liberer;
        benchmark::DoNotOptimize(DupliquerEnBaseLocale(*e.Liste.Reelle->Net, nullptr, liberer));
        liberer();
        AEtat.PauseTiming();
        // The instantiator keeps the memory of each base it made: let it go between rounds.
        while (e.Liste.Instanciateur->Bases.size() > 1) e.Liste.Instanciateur->Bases.pop_back();
        AEtat.ResumeTiming();
    }
    TMemoryStream image;
    e.Liste.Reelle->Net->EcrireDansFlux(&image);
    AEtat.counters["octets"] = double(image.GetSize());
}

// The base's save to its own file, then the file read into a new base: what a copy through
// a file would cost.
void BM_EnregistrerPuisLire(benchmark::State &AEtat) {
    TEcoleListee e;
    QTemporaryDir dossier;
    TNetBase &source = *e.Liste.Reelle->Net;
    QString nom;
    int32_t tour = 0;
    for (auto _ : AEtat) {
        // A new file each round: the base read must not meet the source's lock.
        nom = dossier.filePath(QStringLiteral("B%1.tav").arg(++tour));
        source.EnregistrerSous(nom);
        e.Liste.Reelle->Fichier->Fermer();
        auto cible = std::make_unique<TBaseVuzEssai>(false);
        benchmark::DoNotOptimize(cible->Net->LireBase(nom));
        cible->Net->Fermer();
    }
    AEtat.counters["octets"] = double(QFile(nom).size());
}

} // namespace

BENCHMARK(BM_DupliquerEnBaseLocale)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EnregistrerPuisLire)->Unit(benchmark::kMillisecond)->Iterations(10);
