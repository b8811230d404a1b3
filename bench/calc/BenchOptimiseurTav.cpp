// One pass of the timetable optimiser over the generated school of the query benchmarks,
// its courses placed at drawn places, through the fake course service of the calculation's
// tests, on 200, 400 and 800 courses: the time of the pass, the courses treated and moved,
// and the teachers' score gained. The pass ends when the second one would start (the text
// of each pass is the window's first call).
#include "calc/CoursGeneresAPlacer.h"

#include "calc/FauxServiceViolation.h"
#include "calc/FauxServicesCours.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/optimisation/MoteurStatistiques.h"
#include "calc/optimisation/OptimiseurTav.h"
#include "calc/pilotage/VuzCachesCalcul.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TUnePasse : public TObjetInterfacable, public IProgressionOptimiseur {
    TAV_INTERFACES(TUnePasse, TObjetInterfacable, IProgressionOptimiseur, IInterruptible)
public:
    TUnePasse() : TObjetInterfacable(true) {}
    int32_t Passes = 0;
    bool InterruptionDemandee() override { return Passes > 1; }
    void AfficherTexte(const QString &) override { ++Passes; }
    void SetPosition(int32_t) override {}
    void SetMinimum(int32_t) override {}
    void SetMaximum(int32_t) override {}
    void Avancer(int32_t) override {}
    void NotifierModification() override {}
};

struct TEcoleOptimiseur {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCours> Faux;
    TPtr<TFauxServiceViolation> Violations;
    TBaseGeneree Generee;
    TypeDomaine Annee;

    explicit TEcoleOptimiseur(int ANombreCours) {
        Annee = RemplirCoursGeneresAPlacer(*Base, Generee, ANombreCours, true);
        PoserCoursGeneresAuHasard(*Base, Generee, Annee, 142);
        Faux = TFauxServicesCours::Installer(*Base);
        Violations = TFauxServiceViolation::Installer(*Base);
        OuvrirCalculSurBase(*Base);
        InitialiserMoteurStatistiques(*Base, false);
        TypeParametresOptimisation p;
        p[TypeGenreRessource::Professeur].CoefTrous = 6;
        p[TypeGenreRessource::Professeur].CoefDJLibres = 4;
        p[TypeGenreRessource::Classe].CoefTrous = 6;
        p[TypeGenreRessource::Classe].CoefPerteQualite = 20;
        MoteurStatistiques(*Base)->SetParametres(p);
    }
};

void BM_OptimiseurTav_UnePasse(benchmark::State &AState) {
    const int nombre = int(AState.range(0));
    double traites = 0, deplaces = 0, gain = 0, evaluations = 0;
    for (auto _ : AState) {
        AState.PauseTiming();
        auto e = std::make_unique<TEcoleOptimiseur>(nombre);
        const TPtr<TUnePasse> passe = Creer<TUnePasse>();
        const TPtr<TOptimiseurTav> o = Creer<TOptimiseurTav>(*e->Base, passe.get());
        o->SetMoteurStats(*MoteurStatistiques(*e->Base));
        o->InitialiserStatistiques(e->Annee);
        o->FChoixOptim[ttoProfs] = {tcoTrous, tcoAucun, tcoAucun};
        AState.ResumeTiming();
        o->Optimiser(TypeDateEffet(), e->Annee, roOptimisationCoursDesProfs, false, 0);
        AState.PauseTiming();
        traites = double(o->Compteurs().Traites);
        deplaces = double(o->Compteurs().Deplaces);
        gain = o->GainProfs();
        evaluations = double(o->Compteurs().Evaluations);
        AState.ResumeTiming();
    }
    AState.counters["traites"] = traites;
    AState.counters["deplaces"] = deplaces;
    AState.counters["gain_profs"] = gain;
    AState.counters["evaluations"] = evaluations;
}
BENCHMARK(BM_OptimiseurTav_UnePasse)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
