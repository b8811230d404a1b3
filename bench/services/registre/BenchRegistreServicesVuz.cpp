// The registry's costs: the set-up and release of a school base's services (the rows built
// so far), and one look-up of a service by its interface, beside the plainest look-up of a
// pointer by GUID in a hash.
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/registre/RegistreServicesVuz.h"

#include "school/BaseEcoleEssai.h"

#include "data/base/ServicesBase.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <QHash>

namespace {

struct TBaseServie {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);

    TBaseServie() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
    }
    ~TBaseServie() {
        Liberer();
        Base->SetListeProxies(nullptr);
    }
    void Liberer() {
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
    }
};

void BM_InstancierEtLibererServices(benchmark::State &AEtat) {
    TBaseServie b;
    b.Liberer();
    for (auto _ : AEtat) {
        b.Interlocuteur->Activer(true);
        InstancierServicesVuz(*b.Interlocuteur, *b.Base);
        b.Liberer();
    }
    AEtat.counters["services"] = double(LignesServicesVuz().size() - ServicesVuzEnAttente().size());
}
BENCHMARK(BM_InstancierEtLibererServices);

void BM_DonnerService(benchmark::State &AEtat) {
    TBaseServie b;
    InstancierServicesVuz(*b.Interlocuteur, *b.Base);
    for (auto _ : AEtat) {
        TPtr<IServiceSaisiePrecision> s = DonnerService<IServiceSaisiePrecision>(*b.Base);
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_DonnerService);

// The same GUIDs as the base's list, each to its object, in a plain hash.
void BM_QHashGuid(benchmark::State &AEtat) {
    TBaseServie b;
    InstancierServicesVuz(*b.Interlocuteur, *b.Base);
    QHash<TGUID, void *> h;
    for (const TPtr<IProxyServiceInvocable> &p :
         b.Interlocuteur->GetListeProxies()->TableauProxies(0xFFFFFFFFu))
        h.insert(p->GetGuidService(), p->GetService().get());
    for (auto _ : AEtat) {
        void *s = h.value(IServiceSaisiePrecision::IID);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_QHashGuid);

} // namespace
