// A publication to three subscribers through a multi-cast invoker, against a loop of
// direct virtual calls; a call through a generic proxy (request and reply bytes over an
// in-process channel), against the direct call.
#include "core/Core.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/ServiceInvocable.h"

#include <benchmark/benchmark.h>

#define TAV_METHODES_IBenchEvenement(METHODE)                                                      \
    METHODE(void, SurValeur, (ENTREE, int32_t, AValeur))                                           \
    METHODE(int32_t, Ajouter, (ENTREE, int32_t, A), (CONST, QString, ANom))
TAV_INTERFACE_DECRITE(IBenchEvenement, IInterface, "{2C4E6A8B-0D1F-4357-9B2D-4F6A8C0E1B35}",
                      TAV_METHODES_IBenchEvenement)

namespace {

struct TDemarrage {
    TDemarrage() { InitialiserCore(); }
};
const TDemarrage Demarrage;

class TAbonneBench : public TObjetInterfacable, public IBenchEvenement {
    TAV_INTERFACES(TAbonneBench, TObjetInterfacable, IBenchEvenement)
public:
    TAbonneBench() : TObjetInterfacable(true) {}
    void SurValeur(int32_t AValeur) override { Somme += AValeur; }
    int32_t Ajouter(int32_t A, const QString &ANom) override { return A + int32_t(ANom.size()); }
    int64_t Somme = 0;
};

class TServiceBench : public TServiceInvocable, public IBenchEvenement {
    TAV_INTERFACES(TServiceBench, TServiceInvocable, IBenchEvenement)
public:
    using TServiceInvocable::TServiceInvocable;
    void SurValeur(int32_t) override {}
    int32_t Ajouter(int32_t A, const QString &ANom) override { return A + int32_t(ANom.size()); }

protected:
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IBenchEvenement>(), TousTypesClients, false));
    }
};

class TCanalBench : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TCanalBench, TObjetInterfacable, IInvocateurService)
public:
    explicit TCanalBench(TListeProxiesServicesInvocables *AListe)
        : TObjetInterfacable(true), FListe(AListe) {}
    QByteArray Appeler(const TGUID &AGuid, int32_t AMethode, const QByteArray &AParametres,
                       uint32_t AAutorisations, bool) override {
        return FListe->InvoquerService(AGuid, AMethode, AParametres, {}, nullptr, AAutorisations);
    }
    TPtr<IInterface> GetContexteSerialisation() override { return {}; }

private:
    TListeProxiesServicesInvocables *FListe;
};

QList<TPtr<TAbonneBench>> Abonnes() {
    return {Creer<TAbonneBench>(), Creer<TAbonneBench>(), Creer<TAbonneBench>()};
}

void BM_AppelsDirects(benchmark::State &AEtat) {
    const QList<TPtr<TAbonneBench>> abonnes = Abonnes();
    QList<TPtr<IBenchEvenement>> interfaces;
    for (const auto &a : abonnes) interfaces.append(TPtr<IBenchEvenement>(a.get()));
    int32_t i = 0;
    for (auto _ : AEtat)
        for (const TPtr<IBenchEvenement> &a : interfaces) a->SurValeur(++i);
    benchmark::DoNotOptimize(abonnes[0]->Somme);
}
BENCHMARK(BM_AppelsDirects);

void BM_PublicationMultiple(benchmark::State &AEtat) {
    const QList<TPtr<TAbonneBench>> abonnes = Abonnes();
    TGestionnaireInvocateursMultiples gestionnaire;
    const auto invocateur = GetInvocateur<IBenchEvenement>(gestionnaire);
    for (const auto &a : abonnes) invocateur->Abonner(TPtr<IInterface>(a->CommeInterface()));
    const TPtr<IBenchEvenement> evenement = InterfaceInvocateur<IBenchEvenement>(invocateur.get());
    int32_t i = 0;
    for (auto _ : AEtat) evenement->SurValeur(++i);
    benchmark::DoNotOptimize(abonnes[0]->Somme);
}
BENCHMARK(BM_PublicationMultiple);

void BM_AppelDirectService(benchmark::State &AEtat) {
    TListeProxiesServicesInvocables liste;
    Creer<TServiceBench>(&liste);
    const TPtr<IBenchEvenement> service = liste.GetService<IBenchEvenement>();
    const QString nom = QStringLiteral("Dupont");
    int32_t r = 0;
    for (auto _ : AEtat) r = service->Ajouter(r, nom);
    benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_AppelDirectService);

void BM_AppelParProxyGenerique(benchmark::State &AEtat) {
    TListeProxiesServicesInvocables liste;
    Creer<TServiceBench>(&liste);
    const TPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IBenchEvenement>(), TousTypesClients, false);
    proxy->SetInvocateurService(TPtr<IInvocateurService>(Creer<TCanalBench>(&liste).get()));
    const TPtr<IBenchEvenement> client = Interroger<IBenchEvenement>(proxy.get());
    const QString nom = QStringLiteral("Dupont");
    int32_t r = 0;
    for (auto _ : AEtat) r = client->Ajouter(r, nom);
    benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_AppelParProxyGenerique);

} // namespace
