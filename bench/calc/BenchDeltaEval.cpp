// The verdict on one move in a school of 400 placed courses (20 teachers, 12 classes, each
// course with one teacher and one class), beside recomputing the statistics of every teacher
// and class from scratch, which is what an evaluation without the incremental evaluator
// costs. The start-up of the layers is BenchNoyau.cpp's.
#include "calc/CoursRepartisEssai.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/optimisation/DeltaEval.h"
#include "calc/optimisation/MoteurStatistiques.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The base with its courses, the statistics engine attached to it, and Courante, the statistics of
// the starting state against which a move is judged.
struct TEcole400 {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours;
    TAssociationRessourceStats Courante;
    // This domain {1, 2} is the one handed to the statistics. It is not the local annee of the
    // constructor, which holds the 36 weeks on which the courses run; the two names differ only by
    // their first letter.
    const TypeDomaine Annee = TypeDomaine::FromArray({1, 2});

    TEcole400() {
        GrilleCinqJoursHuitPlaces(*Base);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(5);
        SemainesAlterneesAB(*Base, 36);
        const TypeDomaine annee = PremieresSemaines(36);
        std::vector<uint32_t> profs, classes;
        for (int32_t i = 0; i < 20; ++i)
            profs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul"))));
        for (int32_t i = 0; i < 12; ++i)
            classes.push_back(Base->CreerClasse(QStringLiteral("C%1").arg(i)));
        for (uint32_t i = 0; i < 400; ++i) {
            TypeCours c;
            Base->XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            // 7 and 40 have no common factor, so each run of 40 consecutive courses covers all 40
            // places once and every place ends up with 10 courses.
            c.Place = i * 7 % 40;
            c.DomaineCours = annee;
            c.DomainePotentiel = annee;
            c.Etat = Pose;
            const uint32_t n = Base->XiCours->Creer(c);
            Cours.push_back(n);
            // Each course gets two relations, one per kind of resource: course 25 goes to teacher
            // 5 and class 1. A teacher thus has 20 courses and a class 33 or 34.
            for (auto [genre, ressource] :
                 {std::pair{TypeGenreRessource::Professeur, profs[i % 20]},
                  std::pair{TypeGenreRessource::Classe, classes[i % 12]}}) {
                TypeRelationCoursRessource r;
                Base->XiRelationCoursRessource->ValeursParDefautDe(r);
                r.NumeroCours = n;
                r.GenreRessource = genre;
                r.NumeroRessource = ressource;
                r.DomaineRelation = annee;
                Base->XiRelationCoursRessource->Creer(r);
            }
        }
        // The order matters from here: the domains are updated once all the courses exist, the
        // engine is initialised, its parameters are set, and the global statistics are computed
        // with them. Courante is taken last, so that it holds the result of that computation.
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        InitialiserMoteurStatistiques(*Base, false);
        TypeParametresOptimisation p;
        p[TypeGenreRessource::Professeur].CoefTrous = 1;
        p[TypeGenreRessource::Classe].CoefTrous = 1;
        Moteur().SetParametres(p);
        Moteur().RecalculerStatsGlobales(Annee);
        Courante.Assign(Moteur().Statistiques());
    }
    // Dereferences the engine found for the base, so it may be called only after
    // InitialiserMoteurStatistiques.
    TMoteurStatistiques &Moteur() { return *MoteurStatistiques(*Base); }
};

TEcole400 &Ecole() {
    static TEcole400 e;
    return e;
}

void BM_DeltaEval_UnDeplacement(benchmark::State &AEtat) {
    TEcole400 &e = Ecole();
    TDeltaEval d(e.Moteur(), 0, TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                 &e.Courante, &e.Courante);
    size_t i = 0;
    for (auto _ : AEtat) {
        // Init is repeated with the constructor's arguments, so each verdict starts from the same
        // reference and the cost of this preparation is part of the measured time.
        d.Init(0, TypeGenreRessource::Professeur, TypeGenreRessource::Classe, &e.Courante,
               &e.Courante);
        // Each round takes the next course and returns to the first after 400, so the time is an
        // average over the school rather than the cost of one particular course.
        const uint32_t deplaces[] = {e.Cours[i++ % e.Cours.size()]};
        d.SetCoursDeplaces(deplaces);
        benchmark::DoNotOptimize(d.CalculerAmelioration(e.Annee));
    }
}

// Uses the same school, engine and domain as the incremental benchmark, so the two times compare
// directly.
void BM_RecalculTotal_UnDeplacement(benchmark::State &AEtat) {
    TEcole400 &e = Ecole();
    for (auto _ : AEtat) benchmark::DoNotOptimize(e.Moteur().RecalculerStatsGlobales(e.Annee));
}

} // namespace

BENCHMARK(BM_DeltaEval_UnDeplacement);
BENCHMARK(BM_RecalculTotal_UnDeplacement);
