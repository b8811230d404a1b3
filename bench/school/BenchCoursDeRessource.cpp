// The courses of a class part (widened to its class, groups and linked parts), of a teacher
// and of a room of a room group over weeks 5 to 20, on the generated school grown to 60
// classes, 2,000 courses and 12,000 relations, beside the direct walk of the relation index
// by resource with no widening. The allocations of one call are counted: the widening's list
// and the relation walks allocate nothing per relation, and the reused set nothing at all.
#include "school/BaseGenereeRequetes.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/classes/RelationPartiesDeClasse.h"
#include "school/types/DateEffet.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <random>
#include <vector>

namespace {
std::atomic<int64_t> Allocations{0};
} // namespace

// Counting only: Qt's containers and operator new all reach glibc's allocator through these.
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *malloc(size_t ATaille) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(ATaille);
}
void *calloc(size_t ANombre, size_t ATaille) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(ANombre, ATaille);
}
void *realloc(void *APointeur, size_t ATaille) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(APointeur, ATaille);
}
}

namespace {

using enum TypeGenreRessource;

struct TJeu {
    static constexpr int ClassesEnPlus = 20;
    static constexpr int CoursEnPlus = 500;

    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCoursDeRessource &Q = *Base->RequetesCoursDeRessource;
    TXiRelationCoursRessource &Relations = *Base->XiRelationCoursRessource;
    std::vector<uint32_t> Cours = Generee.Cours;
    TypeDomaine D = Semaines(5, 20);
    const TypeEnsembleStatut Normaux{EnseignementNormal};
    const TypeParentesCours Peres{CoursPere};
    uint32_t UnePartie = 0, UnProfesseur = 0, UneSalle = 0;

    void Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
              TypeDomaine ADomaine) {
        LierAuCours(*Base, ACours, AGenre, ARessource, ADomaine);
    }

    TJeu() {
        std::mt19937 alea(7);
        std::vector<uint32_t> classes = Generee.Classes;
        for (int c = 0; c < ClassesEnPlus; ++c)
            classes.push_back(Base->CreerClasse(QStringLiteral("X%1").arg(c)));
        const auto au_hasard = [&](const std::vector<uint32_t> &AListe) {
            return AListe[alea() % AListe.size()];
        };
        for (int i = 0; i < CoursEnPlus; ++i) {
            const uint32_t cours = CreerCoursPose(*Base, alea);
            Cours.push_back(cours);
            Lier(cours, Professeur, au_hasard(Generee.Professeurs), DomainePlein);
            Lier(cours, Salle, au_hasard(Generee.Salles), DomainePlein);
            Lier(cours, Classe, au_hasard(classes), DomainePlein);
        }
        // Three more relations a course over parts of the year: 12,000 in all.
        for (const uint32_t cours : Cours) {
            const uint32_t debut = 1 + uint32_t(alea() % 30);
            const TypeDomaine d = Semaines(debut, debut + uint32_t(alea() % 8));
            Lier(cours, Professeur, au_hasard(Generee.Professeurs), d);
            Lier(cours, Salle, au_hasard(Generee.Salles), d);
            const std::vector<uint32_t> &parties = Generee.PartiesDeClasse[alea() % 40];
            Lier(cours, PartieDivision, parties[alea() % parties.size()], d);
        }
        // A half of the first class, linked to the other half, in the groups holding it.
        const std::vector<uint32_t> &parties = Generee.PartiesDeClasse[1];
        UnePartie = parties[0];
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, parties[0], parties[1], false});
        UnProfesseur = Generee.Professeurs[3];
        UneSalle = Generee.Salles[2]; // in the first room group
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void CoursDeRessource(benchmark::State &AEtat, TypeGenreRessource AGenre, uint32_t TJeu::*ANumero) {
    TJeu &jeu = Jeu();
    const uint32_t numero = jeu.*ANumero;
    TypeEnsembleCardinal cours;
    jeu.Q.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, AGenre, numero, jeu.D, jeu.Normaux,
                           jeu.Peres, false, false);
    const int64_t avant = Allocations.load();
    for (auto _ : AEtat) {
        jeu.Q.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, AGenre, numero, jeu.D, jeu.Normaux,
                               jeu.Peres, false, false);
        benchmark::DoNotOptimize(cours.Count());
    }
    AEtat.counters["allocations"] =
        double(Allocations.load() - avant) / double(std::max<int64_t>(AEtat.iterations(), 1));
    AEtat.counters["cours"] = double(cours.Count());
}

// Baseline: the resource's own relations by the index, ascending courses, no widening.
void ParcoursDirect(benchmark::State &AEtat, TypeGenreRessource AGenre, uint32_t TJeu::*ANumero) {
    TJeu &jeu = Jeu();
    const uint32_t numero = jeu.*ANumero;
    const int64_t avant = Allocations.load();
    int64_t nombre = 0;
    for (auto _ : AEtat) {
        const TCardinalDynArray cours =
            jeu.Relations.CoursDeRessource(AGenre, numero, jeu.Normaux, jeu.D, jeu.Peres, false);
        nombre = cours.size();
        benchmark::DoNotOptimize(nombre);
    }
    AEtat.counters["allocations"] =
        double(Allocations.load() - avant) / double(std::max<int64_t>(AEtat.iterations(), 1));
    AEtat.counters["cours"] = double(nombre);
}

void BM_CoursDeRessource_Partie(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, PartieDivision, &TJeu::UnePartie);
}
void BM_CoursDeRessource_Professeur(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, Professeur, &TJeu::UnProfesseur);
}
void BM_CoursDeRessource_Salle(benchmark::State &AEtat) {
    CoursDeRessource(AEtat, Salle, &TJeu::UneSalle);
}
void BM_ParcoursDirect_Partie(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, PartieDivision, &TJeu::UnePartie);
}
void BM_ParcoursDirect_Professeur(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, Professeur, &TJeu::UnProfesseur);
}
void BM_ParcoursDirect_Salle(benchmark::State &AEtat) {
    ParcoursDirect(AEtat, Salle, &TJeu::UneSalle);
}
BENCHMARK(BM_CoursDeRessource_Partie);
BENCHMARK(BM_ParcoursDirect_Partie);
BENCHMARK(BM_CoursDeRessource_Professeur);
BENCHMARK(BM_ParcoursDirect_Professeur);
BENCHMARK(BM_CoursDeRessource_Salle);
BENCHMARK(BM_ParcoursDirect_Salle);

} // namespace
