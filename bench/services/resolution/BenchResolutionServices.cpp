// A whole run of the solver through the registry's real services (the course facade, the
// placement engine, the violation service) on the generated school of the query benchmarks
// (BaseGenereeRequetes.h) with 100, 400 and 1,500 courses, unplaced and weekly:
// ResoudreCoursParPasses (first width 1, limit 3, at most 2 removals), then the resolver of
// failed courses over what is left. Beside it, the parts of one trial placement on the
// 400-course school: one evaluation of the composed annual set, one placement and its
// rollback through the facade, an empty transaction level rolled back, and the violation
// update of one placed course. bench/calc/BenchResoluteurCours.cpp runs the same school on
// the calculation tests' fake course service.
#include "services/resolution/EcolePlacementEssai.h"

#include "services/Services.h"

#include "calc/Calc.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/ExceptionsResoluteur.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseGenereeRequetes.h"

#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

struct TDemarrageResolution {
    TDemarrageResolution() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};
const TDemarrageResolution &Demarrage() {
    static const TDemarrageResolution d;
    return d;
}

// Rows written to the course, course-resource and violation tables, as their notices say.
struct TCompteurLignes {
    int64_t Lignes = 0;
    void Sur(const TypeOperationXi &AOperation) { Lignes += AOperation.Numeros.size(); }
    TypeCallbackNotificationXi Callback() {
        return TypeCallbackNotificationXi::De<&TCompteurLignes::Sur>(this);
    }
};

// The generated school with ANombre courses, unplaced, its calculation objects open.
std::unique_ptr<TEcolePlacementEssai> EcoleGeneree(int ANombre) {
    Demarrage();
    auto e = std::make_unique<TEcolePlacementEssai>();
    e->Construire([&] {
        const TBaseGeneree g = RemplirBaseGeneree(*e->Base, ANombre);
        e->Semaines(g.Debut, 36);
        for (uint32_t c : g.Cours) {
            // As the course services make a group course: its components named too.
            for (uint32_t rel : e->Base->XiRelationCoursRessource->RelationsDuCours(c)) {
                const TypeRelationCoursRessource l =
                    e->Base->XiRelationCoursRessource->GetExistant(rel);
                if (l.GenreRessource != TypeGenreRessource::Groupe) continue;
                for (const TypeGenreRessourceEtNumero &composante :
                     e->Base->XiRelationGroupeComposante->ListeComposantesDuGroupe(
                         l.NumeroRessource))
                    e->Lier(c, composante.Genre, composante.Numero);
            }
            TypeCours r = e->Base->XiCours->GetExistant(c);
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.DomainePotentiel = e->Annee;
            e->Base->XiCours->Modifier(c, r);
            e->AP.push_back(c);
            e->Tous.push_back(c);
        }
    });
    e->ToutDeposer();
    e->OuvrirCalcul();
    return e;
}

void BM_ResolutionServices(benchmark::State &AState) {
    const int nombre = int(AState.range(0));
    TypeCompteursPlaceur compteurs;
    int places = 0, echecs = 0;
    int64_t lignes = 0, niveaux = 0;
    CompteursSquelette = {};
    for (auto _ : AState) {
        AState.PauseTiming();
        std::unique_ptr<TEcolePlacementEssai> e = EcoleGeneree(nombre);
        struct TNiveaux : TControlePlacementEssai {
            using TControlePlacementEssai::TControlePlacementEssai;
            int64_t Niveaux = 0;
            TPtr<ITransactionBase> NouvelleTransaction() override {
                ++Niveaux;
                return TControlePlacementEssai::NouvelleTransaction();
            }
        } compte(*e->Base);
        TCompteurLignes ecrites;
        for (TCustomXi *t : std::initializer_list<TCustomXi *>{
                 e->Base->XiCours, e->Base->XiRelationCoursRessource, e->Base->XiViolation,
                 e->Base->XiRelationViolationCours})
            e->Base->Publisher().AbonnerTable(ecrites.Callback(), *t);
        AState.ResumeTiming();
        e->Placer(compte, &compteurs);
        e->ResoudreEchecs();
        AState.PauseTiming();
        places = int(e->AP.size() - e->NonPlaces().size());
        echecs = int(e->NonPlaces().size());
        lignes += ecrites.Lignes;
        niveaux += compte.Niveaux;
        for (TCustomXi *t : std::initializer_list<TCustomXi *>{
                 e->Base->XiCours, e->Base->XiRelationCoursRessource, e->Base->XiViolation,
                 e->Base->XiRelationViolationCours})
            e->Base->Publisher().DesabonnerTable(ecrites.Callback(), *t);
        e.reset();
        AState.ResumeTiming();
    }
    const double it = double(AState.iterations());
    AState.counters["places"] = places;
    AState.counters["echecs"] = echecs;
    AState.counters["evaluations"] = double(compteurs.Evaluations) / it;
    AState.counters["placements"] = double(compteurs.Placements) / it;
    AState.counters["niveaux"] = double(niveaux + compteurs.Transactions) / it;
    AState.counters["lignes"] = double(lignes) / it;
    AState.counters["rollbacks"] = double(CompteursSquelette.Rollbacks) / it;
    AState.counters["par_cours_place"] = benchmark::Counter(
        std::max(places, 1) * it, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolutionServices)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1500)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The parts of one trial placement on the 400-course school, its first course at place 0.
struct TPartiesPlacement {
    std::unique_ptr<TEcolePlacementEssai> Ecole = EcoleGeneree(400);
    TBaseViVur &Base = *Ecole->Base;
    uint32_t Cours = Ecole->AP.front();
};
TPartiesPlacement &Parties() {
    static TPartiesPlacement p;
    return p;
}

// One evaluation of the composed annual set for the course.
void BM_EvaluationCours(benchmark::State &AState) {
    TPartiesPlacement &p = Parties();
    TValeursPlaces v(JeuDeContraintesCoursAnnuel(p.Base).ContexteCours()->InfoBase);
    for (auto _ : AState) {
        JeuDeContraintesCoursAnnuel(p.Base).DiagnosticCoursAPlaceUnique(
            TypeDateEffet(), p.Cours, p.Ecole->Annee, 0, v, {}, nullptr, false);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_EvaluationCours)->Unit(benchmark::kMicrosecond);

// The services' write path of one trial placement: the facade's placement in a transaction
// level, then its rollback.
void BM_PlacementServices(benchmark::State &AState) {
    TPartiesPlacement &p = Parties();
    const TPtr<IServiceCours> service = AccesServiceCours(p.Base);
    for (auto _ : AState) {
        const TPtr<ITransactionBase> tr = p.Base.DebuterTransaction(false);
        benchmark::DoNotOptimize(service->Placer(
            TypeDateEffet(), p.Cours, 0, TypeGenrePeriode::SemaineAB, 0, p.Ecole->Annee, {}));
        tr->Rollback();
    }
}
BENCHMARK(BM_PlacementServices)->Unit(benchmark::kMicrosecond);

// An empty transaction level rolled back.
void BM_TransactionVide(benchmark::State &AState) {
    TPartiesPlacement &p = Parties();
    for (auto _ : AState) p.Base.DebuterTransaction(false)->Rollback();
}
BENCHMARK(BM_TransactionVide)->Unit(benchmark::kMicrosecond);

} // namespace
