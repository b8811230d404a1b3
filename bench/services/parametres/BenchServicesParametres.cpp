// A plain parameter change through its service (the value differs each time) beside the
// block's setter called directly; the value already stored through the service beside the
// plain comparison that decides nothing is to be written.
#include "services/parametres/ServiceParametresCalculateur.h"
#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresCalculateur.h"

#include "data/base/ServicesBase.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

namespace {

struct TBaseParametres {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TPtr<IServiceParametresCalculateur> Service;
    TParametresCalculateur &Bloc = *Base->ParametresCalculateur;

    TBaseParametres() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
        Service = DonnerService<IServiceParametresCalculateur>(*Base);
    }
    ~TBaseParametres() {
        Service.reset();
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

void BM_ParametreModifieParSonService(benchmark::State &AEtat) {
    TBaseParametres b;
    int32_t v = 0;
    for (auto _ : AEtat) b.Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, ++v & 1023);
}
BENCHMARK(BM_ParametreModifieParSonService);

void BM_ParametreModifieParLeBloc(benchmark::State &AEtat) {
    TBaseParametres b;
    int32_t v = 0;
    for (auto _ : AEtat) b.Bloc.SetOptionsCalcul(TypeGenreOption::TrouProf, ++v & 1023);
}
BENCHMARK(BM_ParametreModifieParLeBloc);

void BM_ParametreEgalParSonService(benchmark::State &AEtat) {
    TBaseParametres b;
    b.Bloc.SetOptionsCalcul(TypeGenreOption::TrouProf, 7);
    for (auto _ : AEtat) b.Service->ModifierOptionCalcul(TypeGenreOption::TrouProf, 7);
}
BENCHMARK(BM_ParametreEgalParSonService);

// The same value handed to the block's setter directly: what the service adds is its own
// call.
void BM_ParametreEgalParLeBloc(benchmark::State &AEtat) {
    TBaseParametres b;
    b.Bloc.SetOptionsCalcul(TypeGenreOption::TrouProf, 7);
    for (auto _ : AEtat) b.Bloc.SetOptionsCalcul(TypeGenreOption::TrouProf, 7);
}
BENCHMARK(BM_ParametreEgalParLeBloc);

void BM_ParametreEgalComparaison(benchmark::State &AEtat) {
    TBaseParametres b;
    b.Bloc.SetOptionsCalcul(TypeGenreOption::TrouProf, 7);
    int32_t valeur = 7;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(valeur);
        benchmark::DoNotOptimize(b.Bloc.GetOptionsCalcul(TypeGenreOption::TrouProf) == valeur);
    }
}
BENCHMARK(BM_ParametreEgalComparaison);

} // namespace
