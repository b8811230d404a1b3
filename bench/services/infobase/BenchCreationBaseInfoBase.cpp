// A base made from an InfoBase document of the generated school of the query benchmarks
// (bench/school/BaseGenereeRequetes.h) with 400 and 1,500 courses, written by
// EnregistrerSelectionXML, beside the same school built straight through the tables on a
// base served alike; the document carries the teachers and rooms the courses name.
#include "services/infobase/CommandesInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/registre/RegistreServicesVuz.h"

#include "services/Services.h"

#include "calc/Calc.h"
#include "queries/Queries.h"
#include "stored/Stored.h"
#include "verify/Verify.h"

#include "school/BaseGenereeRequetes.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <exception>
#include <memory>
#include <vector>

namespace {

struct TDemarrageInfoBase {
    TDemarrageInfoBase() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};
const TDemarrageInfoBase &Demarrage() {
    static const TDemarrageInfoBase d;
    return d;
}

// A school base served by the registry's services.
struct TBaseServieBanc {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    TBaseServieBanc() {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    ~TBaseServieBanc() {
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
};

struct TFabriqueBanc {
    std::vector<std::unique_ptr<TBaseServieBanc>> Servies;
    TFabriqueBaseMemoire Fabrique{[this] {
        Servies.push_back(std::make_unique<TBaseServieBanc>());
        return TPtr<TBaseViVur>(Servies.back()->Base.get());
    }};
};

// The school the document carries: weekly courses over the year, as the solver's benchmark
// makes them.
void RemplirEcoleDuDocument(TBaseEcoleEssai &ABase, int ANombre) {
    const TBaseGeneree ecole = RemplirBaseGeneree(ABase, ANombre);
    const TypeDomaine annee = ABase.RequetesDomaines->DomaineAnnee();
    TypeDomaine a, b;
    for (uint32_t w = 1; w <= 62; ++w)
        if (annee.Contient(w)) (w % 2 ? a : b).AjouterCycle(w);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, annee);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
    for (const uint32_t c : ecole.Cours) {
        TypeCours r = ABase.XiCours->GetExistant(c);
        r.Periode = TypeGenrePeriode::SemaineAB;
        r.DomainePotentiel = annee;
        ABase.XiCours->Modifier(c, r);
    }
}

QByteArray DocumentGenere(int ANombre) {
    TBaseServieBanc source;
    RemplirEcoleDuDocument(*source.Base, ANombre);
    TFabriqueBanc f;
    TGenerateurCorrespondanceTav g(source.Base.get(), f.Fabrique);
    QByteArray octets;
    QBuffer sortie(&octets);
    sortie.open(QIODevice::WriteOnly);
    EnregistrerSelectionXML(QStringLiteral("Cours"), g.ListeRessources(QStringLiteral("Cours")),
                            sortie, g, OptionsEcritureNormale);
    return octets;
}

void BM_CreerBaseDepuisXML(benchmark::State &AEtat) {
    Demarrage();
    const QByteArray document = DocumentGenere(int(AEtat.range(0)));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto f = std::make_unique<TFabriqueBanc>();
        TGenerateurCorrespondanceTav g(nullptr, f->Fabrique);
        QBuffer entree;
        entree.setData(document);
        entree.open(QIODevice::ReadOnly);
        AEtat.ResumeTiming();
        try {
            if (!CreerBaseDepuisXML(entree, QString(), g)) AEtat.SkipWithError("aucune base");
        } catch (const std::exception &e) {
            AEtat.SkipWithError(e.what());
            break;
        }
        AEtat.PauseTiming();
        g.FermerBase();
        f.reset();
        AEtat.ResumeTiming();
    }
    AEtat.counters["octets"] = double(document.size());
}
BENCHMARK(BM_CreerBaseDepuisXML)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

// The plainest road to the same school: a served base filled through the tables, the base
// made beforehand.
void BM_BaseGenereeParLesTables(benchmark::State &AEtat) {
    Demarrage();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBaseServieBanc>();
        AEtat.ResumeTiming();
        RemplirEcoleDuDocument(*b->Base, int(AEtat.range(0)));
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_BaseGenereeParLesTables)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

// The same, the served base made inside the figure, as CreerBaseDepuisXML makes its new base
// through the factory inside its own.
void BM_BaseGenereeParLesTables_AvecBase(benchmark::State &AEtat) {
    Demarrage();
    for (auto _ : AEtat) {
        auto b = std::make_unique<TBaseServieBanc>();
        RemplirEcoleDuDocument(*b->Base, int(AEtat.range(0)));
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_BaseGenereeParLesTables_AvecBase)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

} // namespace
