// The service layer's own costs, each beside the plainest code doing the same work: a row
// check and a one-field write through a service against the write on the table; an array
// deletion with its partial result against a loop of deletions (and, one element failing,
// its growth with the array); a call naming a row and carrying a whole row through the
// generic proxy, with the row serialisers against the plain ones.
#include "services/support/AllerRetourService.h"
#include "services/support/SallesStockees.h"

#include "services/socle/SerialisateursArticles.h"
#include "services/socle/ServiceDizudo.h"

#include "services/Services.h"

#include "calc/Calc.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Salle.h"

#include "data/Data.h"

#include "core/Core.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

// One row per method, each parameter with its passing mode, type and name. The names count at run
// time: DefinirProxies finds "Recevoir", "ANumero" and "ASalle" by their text, so a renaming here
// has to be made there too.
#define TAV_METHODES_IBenchSalles(METHODE)                                                         \
    METHODE(void, ChangerCapacite, (ENTREE, uint32_t, ASalle), (ENTREE, uint32_t, ACapacite))      \
    METHODE(TPtr<IResultat>, Supprimer, (OUVERT, uint32_t, ANumeros),                              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, Recevoir, (ENTREE, uint32_t, ANumero), (CONST, TypeSalle, ASalle))
TAV_INTERFACE_DECRITE(IBenchSalles, IInterface, "{3F6A9D21-7C4B-4E85-A0D3-6B2E8F1C5A97}",
                      TAV_METHODES_IBenchSalles)

namespace {

struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};
const TDemarrage Demarrage;

// The fields are given by position, so a change in the order of TypeSalle's fields has to be
// followed here.
TypeSalle Salle(const QString &ANom) { return TypeSalle{0, ANom, 1, 30, 0, false, {}, 0}; }

// The same object answers direct calls, as in the write and deletion benchmarks, and calls through
// the proxy, as in AppelProxy. FLignes is read only when the proxies are defined, so it changes
// nothing in the methods themselves.
class TServiceBenchSalles : public TServiceDizudo, public IBenchSalles {
    TAV_INTERFACES(TServiceBenchSalles, TServiceDizudo, IBenchSalles)
public:
    // ALignes: the numbers and the row cross by identifier and stored record; otherwise as
    // the plain Cardinal and record they are.
    TServiceBenchSalles(TListeProxiesServicesInvocables *AListe, TBaseXi *ABase, bool ALignes)
        : TServiceDizudo(AListe, ABase), FLignes(ALignes) {}

    void ChangerCapacite(uint32_t ASalle, uint32_t ACapacite) override {
        TXiSalle &salles = *BaseViVur()->XiSalle;
        // The check comes before the row is read or written. The row is then read whole and
        // written back whole, so that the fields other than the capacity keep their values.
        VerifierArticleModifiable(&salles, ASalle);
        TypeSalle s;
        salles.Lire(ASalle, s);
        s.Capacite = ACapacite;
        salles.Modifier(ASalle, s);
    }
    TPtr<IResultat> Supprimer(std::span<const uint32_t> ANumeros,
                              TypeOptionOperationTableau AOption) override {
        TXiSalle &salles = *BaseViVur()->XiSalle;
        return AppliquerSurTableau(
            [&](std::span<const uint32_t> ATableau) {
                // The function takes a span rather than one number, so that it can be run on the
                // whole array or on a part of it. A failure leaves by exception with the earlier
                // rows of the span already deleted; undoing them is left to AppliquerSurTableau.
                for (const uint32_t n : ATableau) {
                    if (n == NumeroRefuse) throw EOperationNonApplicable(QStringLiteral("refus"));
                    VerifierArticleSupprimable(&salles, n);
                    salles.Supprimer({n});
                }
            },
            ANumeros, AOption, &salles);
    }
    // The result depends on both parameters, so both have to arrive intact, and the body is small
    // enough for the crossing to make up nearly all of the measured time.
    uint32_t Recevoir(uint32_t ANumero, const TypeSalle &ASalle) override {
        return ANumero + ASalle.Capacite;
    }

    // The room that Supprimer refuses, set straight on the object since the interface has no
    // method for it. It stays 0 in the benchmark where every element succeeds.
    uint32_t NumeroRefuse = 0;

protected:
    void DefinirProxies() override {
        const auto info = InfoServiceInvocableAuto<IBenchSalles>();
        // The serialisers are replaced on the description before the proxy is built from it.
        // Without ALignes the description goes to the proxy as generated.
        if (FLignes) {
            TXiClientServeur_ *salles = BaseViVur()->XiSalle;
            TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QStringLiteral("Recevoir"));
            m->AffecterSerialisateurParametre(QStringLiteral("ANumero"),
                                              Creer<TSerialisateurNumeroArticle>(salles));
            m->AffecterSerialisateurParametre(QStringLiteral("ASalle"),
                                              Creer<TSerialisateurParametreArticle>(salles));
        }
        AjouterProxy(
            Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    }

private:
    bool FLignes;
};

struct TBaseBench {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    // Not an owner: the TPtr returned by Creer is dropped at the end of its statement, so this
    // pointer must not be used once the list has been emptied.
    TServiceBenchSalles *Service;
    explicit TBaseBench(bool ALignes = false) {
        Base->SetListeProxies(&Liste);
        Service = Creer<TServiceBenchSalles>(&Liste, Base.get(), ALignes).get();
    }
    ~TBaseBench() {
        // The list is emptied while the base its service works on still exists. It is then
        // detached, because members are destroyed in reverse order: Liste goes before Base, which
        // would otherwise be left pointing at a destroyed list.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // ADebut shifts the names: 3 rooms from 200000 are S200000, S200001 and S200002. A count of 0
    // gives an empty vector, so callers that index the result ask for at least one room.
    std::vector<uint32_t> CreerSalles(int64_t ANombre, int64_t ADebut = 0) const {
        std::vector<uint32_t> r;
        r.reserve(size_t(ANombre));
        for (int64_t i = 0; i < ANombre; ++i)
            r.push_back(Base->XiSalle->Creer(Salle(QStringLiteral("S%1").arg(ADebut + i))));
        return r;
    }
};

// --- one row check and a one-field write ---

void BM_EcritureDirecte(benchmark::State &AEtat) {
    TBaseBench b;
    const uint32_t salle = b.CreerSalles(1)[0];
    uint32_t capacite = 0;
    for (auto _ : AEtat) {
        TypeSalle s;
        b.Base->XiSalle->Lire(salle, s);
        // The capacity grows at each turn, so that a write always differs from the one before it.
        s.Capacite = ++capacite;
        b.Base->XiSalle->Modifier(salle, s);
    }
}
BENCHMARK(BM_EcritureDirecte);

void BM_EcritureParService(benchmark::State &AEtat) {
    TBaseBench b;
    const uint32_t salle = b.CreerSalles(1)[0];
    // Fetched before the loop, so that finding the service is not part of the measured write.
    const TPtr<IBenchSalles> service = b.Liste.GetService<IBenchSalles>();
    uint32_t capacite = 0;
    for (auto _ : AEtat) service->ChangerCapacite(salle, ++capacite);
}
BENCHMARK(BM_EcritureParService);

// --- deleting an array of rows ---

void BM_SuppressionsDirectes(benchmark::State &AEtat) {
    TBaseBench b;
    int64_t serie = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Each pass takes names 100,000 further on, well above the 4,096 rooms of the largest
        // array, so no name comes back. Creation is untimed, and the pass deletes all it created,
        // so the table does not grow from one pass to the next.
        const std::vector<uint32_t> salles = b.CreerSalles(AEtat.range(0), serie++ * 100000);
        AEtat.ResumeTiming();
        for (const uint32_t n : salles) b.Base->XiSalle->Supprimer({n});
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
// 1,000 for the comparison; the range shows the table's own growth with the array.
BENCHMARK(BM_SuppressionsDirectes)->Arg(1000)->RangeMultiplier(4)->Range(256, 4096)->Complexity();

// Every element succeeds (mode 1).
void BM_AppliquerSurTableau(benchmark::State &AEtat) {
    TBaseBench b;
    const TPtr<IBenchSalles> service = b.Liste.GetService<IBenchSalles>();
    int64_t serie = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const std::vector<uint32_t> salles = b.CreerSalles(AEtat.range(0), serie++ * 100000);
        AEtat.ResumeTiming();
        // The partial result is handed to DoNotOptimize so that building it stays in the
        // measurement.
        benchmark::DoNotOptimize(service->Supprimer(salles, OOT_ContinuerSiErreur));
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_AppliquerSurTableau)->Arg(1000);

// The middle element fails (mode 1): the whole-array attempt rolled back, then each element.
void BM_AppliquerSurTableauUnEchec(benchmark::State &AEtat) {
    TBaseBench b;
    const TPtr<IBenchSalles> service = b.Liste.GetService<IBenchSalles>();
    int64_t serie = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const std::vector<uint32_t> salles = b.CreerSalles(AEtat.range(0), serie++ * 100000);
        // For 256 rooms the refused one is at index 128: the whole-array attempt deletes 128 rows
        // before it fails. The number changes at each pass, as the rooms are new.
        b.Service->NumeroRefuse = salles[salles.size() / 2];
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(service->Supprimer(salles, OOT_ContinuerSiErreur));
        AEtat.PauseTiming();
        // The refused room stays: dropped outside the timing.
        b.Base->XiSalle->Supprimer({b.Service->NumeroRefuse});
        AEtat.ResumeTiming();
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_AppliquerSurTableauUnEchec)->RangeMultiplier(4)->Range(256, 4096)->Complexity();

// --- a row number and a whole row through the generic proxy ---

void AppelProxy(benchmark::State &AEtat, bool ALignes) {
    TBaseBench b(ALignes);
    const TSallesStockees stockees(*b.Base);
    const std::vector<uint32_t> salles = b.CreerSalles(2);
    b.Base->XiSalle->Supprimer({salles[0]}); // numbers and identifiers part
    // Declared after the base and the stored rooms it is built on, so that it is destroyed before
    // them.
    const TAllerRetourService route(b.Liste, *b.Base, IBenchSalles::IID, stockees.Net.get());
    const TPtr<IBenchSalles> client = route.Client<IBenchSalles>();
    TypeSalle salle;
    // The row is read once, ahead of the loop, which leaves only the call through the client to be
    // timed.
    b.Base->XiSalle->Lire(salles[1], salle);
    uint32_t r = 0;
    for (auto _ : AEtat) r += client->Recevoir(salles[1], salle);
    // The sum of the answers, which may wrap around harmlessly, is used here so that the calls are
    // not seen as having no effect.
    benchmark::DoNotOptimize(r);
}

void BM_AppelProxyValeursSimples(benchmark::State &AEtat) { AppelProxy(AEtat, false); }
BENCHMARK(BM_AppelProxyValeursSimples);

// Set against the benchmark above, the same call with the same row shows what the row serialisers
// cost or save.
void BM_AppelProxySerialiseursLignes(benchmark::State &AEtat) { AppelProxy(AEtat, true); }
BENCHMARK(BM_AppelProxySerialiseursLignes);

} // namespace
