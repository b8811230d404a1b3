// A parameter block's setter: outside any transaction (with and without a store), and
// inside a level that is then rolled back (snapshot on the first change, restored from it),
// beside plain field writes and an empty level.
#include "data/parametres/ParametresHoraire.h"
#include "data/transactions/BaseTransMemoire.h"

#include <benchmark/benchmark.h>

namespace {

struct TChampsSimples {
    uint32_t PlacesParSequence = 0;
    uint32_t SequencesParJour = 0;
    uint32_t PlacesParJour = 0;
};

// Two changes that feed the derived values, written straight into a record.
void BM_Parametres_ChampsDirects(benchmark::State &AEtat) {
    TChampsSimples c;
    uint32_t n = 0;
    for (auto _ : AEtat) {
        ++n;
        c.PlacesParSequence = n;
        c.SequencesParJour = n + 1;
        c.PlacesParJour = c.PlacesParSequence * c.SequencesParJour;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Parametres_ChampsDirects);

// The same two changes through the setters of a block with no partner and no level open.
void ChangerSansNiveau(benchmark::State &AEtat, TParametresHoraire &ABloc) {
    uint32_t n = 0;
    for (auto _ : AEtat) {
        ++n;
        ABloc.SetPlacesParSequence(n);
        ABloc.SetSequencesParJour(n + 1);
        benchmark::DoNotOptimize(ABloc.GetPlacesParJour());
    }
}

// No store.
void BM_Parametres_SettersHorsTransaction(benchmark::State &AEtat) {
    ChangerSansNiveau(AEtat, *Creer<TParametresHoraire>());
}
BENCHMARK(BM_Parametres_SettersHorsTransaction);

// Attached to a memory store, as in a base.
void BM_Parametres_SettersStockageSansNiveau(benchmark::State &AEtat) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    const TPtr<TParametresHoraire> bloc = Creer<TParametresHoraire>();
    bloc->SetBaseTrans(TPtr<IBaseTrans>(stockage.get()));
    ChangerSansNiveau(AEtat, *bloc);
}
BENCHMARK(BM_Parametres_SettersStockageSansNiveau);

void BM_Parametres_NiveauVide(benchmark::State &AEtat) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    for (auto _ : AEtat) stockage->DebuterTransaction(false)->Rollback();
}
BENCHMARK(BM_Parametres_NiveauVide);

// Open a level, the two changes (one snapshot), roll back (the block read back).
void BM_Parametres_SettersPuisRollback(benchmark::State &AEtat) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    const TPtr<TParametresHoraire> bloc = Creer<TParametresHoraire>();
    bloc->SetLibelle(QStringLiteral("Emploi du temps"));
    bloc->SetBaseTrans(TPtr<IBaseTrans>(stockage.get()));
    uint32_t n = 0;
    for (auto _ : AEtat) {
        ++n;
        const TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        bloc->SetPlacesParSequence(n);
        bloc->SetSequencesParJour(n + 1);
        t->Rollback();
    }
    benchmark::DoNotOptimize(bloc->GetPlacesParJour());
}
BENCHMARK(BM_Parametres_SettersPuisRollback);

} // namespace
