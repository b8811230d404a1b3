// A setter of the resource block with and without a listener told of each change, beside
// the same writes into a plain record.
#include "data/parametres/PersistanceParametresBase.h"
#include "data/transactions/BaseTransMemoire.h"
#include "school/parametres/ParametresRessources.h"

#include <benchmark/benchmark.h>

namespace {

struct TChampsSimples {
    double ValeurQuotiteProfesseurParDefaut = 0;
    bool EcretagePonderation = false;
};

// A listener that only counts what it is told, so that the figure is the block's.
class TEcouteurCompteur : public TObjetInterfacable, public IPersistanceParametresBase {
    TAV_INTERFACES(TEcouteurCompteur, TObjetInterfacable, IPersistanceParametresBase)
public:
    TEcouteurCompteur() : TObjetInterfacable(true) {}
    void NotifierModificationParametre(uint32_t, std::span<const TPtr<TCustomParametre>>, int32_t,
                                       bool) override {
        ++FNombre;
    }
    bool NotificationsSuspendues() override { return false; }
    QString NomFichierBase() override { return {}; }
    uint64_t FNombre = 0;
};

void BM_Ressources_ChampsDirects(benchmark::State &AEtat) {
    TChampsSimples c;
    uint32_t n = 0;
    for (auto _ : AEtat) {
        ++n;
        c.ValeurQuotiteProfesseurParDefaut = n;
        c.EcretagePonderation = n & 1;
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Ressources_ChampsDirects);

// Two changes each time (the quota and the unpublished prefix flag), on a memory store
// with no level open.
void Changer(benchmark::State &AEtat, TParametresRessources &ABloc) {
    uint32_t n = 0;
    for (auto _ : AEtat) {
        ++n;
        ABloc.SetValeurQuotiteProfesseurParDefaut(n);
        ABloc.SetPrefixerPartieAvecClasse(n & 1);
        benchmark::DoNotOptimize(ABloc.GetValeurQuotiteProfesseurParDefaut());
    }
}

void BM_Ressources_SettersSansEcouteur(benchmark::State &AEtat) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    const TPtr<TParametresRessources> bloc = Creer<TParametresRessources>();
    bloc->SetBaseTrans(TPtr<IBaseTrans>(stockage.get()));
    Changer(AEtat, *bloc);
}
BENCHMARK(BM_Ressources_SettersSansEcouteur);

void BM_Ressources_SettersAvecEcouteur(benchmark::State &AEtat) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    const TPtr<TParametresRessources> bloc = Creer<TParametresRessources>();
    const TPtr<TEcouteurCompteur> ecouteur = Creer<TEcouteurCompteur>();
    bloc->SetBaseTrans(TPtr<IBaseTrans>(stockage.get()));
    bloc->SetPersistance(TPtr<IPersistanceParametresBase>(ecouteur.get()));
    Changer(AEtat, *bloc);
    bloc->SetPersistance({});
    benchmark::DoNotOptimize(ecouteur->FNombre);
}
BENCHMARK(BM_Ressources_SettersAvecEcouteur);

} // namespace
