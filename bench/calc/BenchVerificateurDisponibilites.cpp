// The course graph and the availability check of every course group over the generated
// school (BaseGenereeRequetes.h: 80 teachers, 40 classes, 1,500 placed courses, the courses
// alone doubled for the growth figure). Each teacher and class gets a hard unavailability on
// one place so that it carries availability rows, as a real school's resources do, and each
// course its potential weeks. Counters:
// the groups checked, the groups that did not fit, and the initial resource sets whose
// enumeration was cut.
#include "calc/coherence/VerificateurDisponibilites.h"
#include "school/BaseGenereeRequetes.h"

#include "school/cours/Cours.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct TEcoleDisponibilites {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee;

    explicit TEcoleDisponibilites(int ANombreCours) {
        Generee = RemplirBaseGeneree(*Base, ANombreCours);
        SemainesABGenerees(*Base);
        // The generated courses are placed on every week but carry no potential weeks.
        for (const uint32_t n : Base->XiCours->TousLesNumeros()) {
            TypeCours c = Base->XiCours->GetExistant(n);
            if (!c.DomainePotentiel.EstVide()) continue;
            c.DomainePotentiel = DomainePlein;
            Base->XiCours->Modifier(n, c);
        }
        const uint32_t places = Base->ParametresGrille->GetPlacesParCycle();
        uint32_t k = 0;
        auto ligne = [&](TypeGenreArticleDispo AGenre, uint32_t AArticle) {
            const uint32_t p = (k++ * 7) % places;
            Base->XiDisponibilite->Creer(
                TypeDisponibilite{0, AGenre, AArticle, p, p, GD_IndisponibiliteDure, DomainePlein});
        };
        for (const uint32_t p : Generee.Professeurs) ligne(GA_Professeur, p);
        for (const uint32_t c : Generee.Classes) ligne(GA_Classe, c);
    }
};

TEcoleDisponibilites &Ecole(int ANombreCours) {
    static std::map<int, std::unique_ptr<TEcoleDisponibilites>> ecoles;
    std::unique_ptr<TEcoleDisponibilites> &e = ecoles[ANombreCours];
    if (!e) e = std::make_unique<TEcoleDisponibilites>(ANombreCours);
    return *e;
}

TypeDomaine Annee() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 36);
    return d;
}

void BM_GrapheCours(benchmark::State &AEtat) {
    TEcoleDisponibilites &e = Ecole(int(AEtat.range(0)));
    int32_t noeuds = 0;
    for (auto _ : AEtat) {
        auto graphe = TGrapheCoursFactory(*e.Base, Annee()).GetGraphe();
        noeuds = graphe->NombreNoeuds();
        benchmark::DoNotOptimize(graphe);
    }
    AEtat.counters["noeuds"] = double(noeuds);
}

// Every group: the check goes on after each group that does not fit.
void BM_VerificationGroupes(benchmark::State &AEtat) {
    TEcoleDisponibilites &e = Ecole(int(AEtat.range(0)));
    int32_t groupes = 0, echecs = 0, coupes = 0;
    for (auto _ : AEtat) {
        auto v = CreerVerificateurDisponibilites(*e.Base, Annee(), {}, nullptr);
        echecs = 0;
        while (v->Verifier() == TypeResultatDisponibilites::Echec) ++echecs;
        groupes = v->NombreGroupesExamines();
        coupes = v->Generateur().Enumerateur().NombreEnsemblesCoupes();
    }
    AEtat.counters["groupes"] = double(groupes);
    AEtat.counters["echecs"] = double(echecs);
    AEtat.counters["coupes"] = double(coupes);
}

} // namespace

BENCHMARK(BM_GrapheCours)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerificationGroupes)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
