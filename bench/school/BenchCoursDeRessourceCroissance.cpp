// How the course lookups grow with the school: the generated school (BaseGenereeRequetes.h)
// with 100, 800 and 3,200 courses, its resources unchanged, so that a resource's own courses
// grow as the base does. Each lookup stands beside the plain walk of the relation index that
// gives the same courses: a room of a room group with its group's and the group's rooms'
// courses, a teacher's
// courses of one week, and a teacher's hours recomputed beside the sum of his courses'
// durations.
#include "school/BaseGenereeRequetes.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using enum TypeGenreRessource;

struct TEcole {
    explicit TEcole(int ANombreCours) : Generee(RemplirBaseGeneree(*Base, ANombreCours)) {}
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee;
    TRequetesCoursDeRessource &Q = *Base->RequetesCoursDeRessource;
    TXiRelationCoursRessource &Relations = *Base->XiRelationCoursRessource;
    const TypeEnsembleStatut Normaux{EnseignementNormal};
    const TypeParentesCours Peres{CoursPere};
    const TypeDomaine D = Semaines(5, 20);
    static constexpr uint32_t Semaine = 9;
    // In the first room group.
    uint32_t Salle() const { return Generee.Salles[2]; }
    uint32_t Professeur() const { return Generee.Professeurs[7]; }
    // The group and its rooms, the first of the generated rooms.
    const std::vector<uint32_t> SallesDuGroupe{Generee.GroupesSalles[0], Generee.Salles[0],
                                               Generee.Salles[1],        Generee.Salles[2],
                                               Generee.Salles[3],        Generee.Salles[4]};
};

TEcole &Ecole(int64_t ANombreCours) {
    static std::map<int64_t, std::unique_ptr<TEcole>> ecoles;
    std::unique_ptr<TEcole> &ecole = ecoles[ANombreCours];
    if (!ecole) ecole = std::make_unique<TEcole>(int(ANombreCours));
    return *ecole;
}

void Tailles(benchmark::internal::Benchmark *ABench) {
    for (const int n : {100, 800, 3200}) ABench->Arg(n);
}

void BM_CoursDeSalleDUnGroupe(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    TypeEnsembleCardinal cours;
    for (auto _ : AEtat) {
        e.Q.CoursDeRessource(cours, TypeDateEffet::MakeAnnuel, TypeGenreRessource::Salle, e.Salle(),
                             e.D, e.Normaux, e.Peres, false, false);
        benchmark::DoNotOptimize(cours.Count());
    }
    AEtat.counters["cours"] = double(cours.Count());
}
BENCHMARK(BM_CoursDeSalleDUnGroupe)->Apply(Tailles);

// Baseline: the relations of the room's group and of every room of that group (the room's
// among them) by the index, united, as the lookup answers.
void BM_CoursDeSalleDUnGroupe_Index(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    TypeEnsembleCardinal cours;
    for (auto _ : AEtat) {
        cours.Clear();
        for (const uint32_t s : e.SallesDuGroupe)
            e.Relations.AjouterCoursDeRessource(cours, TypeGenreRessource::Salle, s, e.Normaux, e.D,
                                                e.Peres);
        benchmark::DoNotOptimize(cours.Count());
    }
    TypeEnsembleCardinal attendu;
    e.Q.CoursDeRessource(attendu, TypeDateEffet::MakeAnnuel, TypeGenreRessource::Salle, e.Salle(),
                         e.D, e.Normaux, e.Peres, false, false);
    if (!(cours == attendu)) AEtat.SkipWithError("the courses differ");
    AEtat.counters["cours"] = double(cours.Count());
}
BENCHMARK(BM_CoursDeSalleDUnGroupe_Index)->Apply(Tailles);

void BM_CoursDeProfesseurEnSemaine(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    TypeListeCardinal cours;
    for (auto _ : AEtat) {
        cours = e.Q.CoursDeRessourceEnSemaine(TypeGenreRessource::Professeur, e.Professeur(),
                                              e.Normaux, TEcole::Semaine, e.Peres, false);
        benchmark::DoNotOptimize(cours.Count());
    }
    AEtat.counters["cours"] = double(cours.Count());
}
BENCHMARK(BM_CoursDeProfesseurEnSemaine)->Apply(Tailles);

// Baseline: the teacher's relations of that week by the index (every generated course runs
// all year).
void BM_CoursDeProfesseurEnSemaine_Index(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    TCardinalDynArray cours;
    for (auto _ : AEtat) {
        cours = e.Relations.CoursDeRessource(TypeGenreRessource::Professeur, e.Professeur(),
                                             e.Normaux, Semaines(TEcole::Semaine, TEcole::Semaine),
                                             e.Peres, false);
        benchmark::DoNotOptimize(cours.size());
    }
    const TypeListeCardinal attendu = e.Q.CoursDeRessourceEnSemaine(
        TypeGenreRessource::Professeur, e.Professeur(), e.Normaux, TEcole::Semaine, e.Peres, false);
    const QList<uint32_t> items = attendu.Items();
    if (!std::equal(cours.begin(), cours.end(), items.begin(), items.end()))
        AEtat.SkipWithError("the courses differ");
    AEtat.counters["cours"] = double(cours.size());
}
BENCHMARK(BM_CoursDeProfesseurEnSemaine_Index)->Apply(Tailles);

// The miss: the teacher's entry made stale, then his hours recomputed over his courses.
void BM_OccupationProfesseurRecalculee(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    TRequetesCacheRessourceOccupation &cache = *e.Base->RequetesCacheRessourceOccupation;
    const TypeInfosRessourceOccupationCalcule toutes;
    for (auto _ : AEtat) {
        cache.InvaliderGenreEtNumero(TypeGenreRessource::Professeur, e.Professeur(), toutes);
        benchmark::DoNotOptimize(
            cache.Occupation(TypeGenreRessource::Professeur, e.Professeur(), DomainePlein));
    }
}
BENCHMARK(BM_OccupationProfesseurRecalculee)->Apply(Tailles);

// Baseline: the teacher's courses by the index, their durations summed.
void BM_OccupationProfesseur_Index(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    const TXiCours &tous = *e.Base->XiCours;
    for (auto _ : AEtat) {
        double duree = 0;
        for (const uint32_t c :
             e.Relations.CoursDeRessource(TypeGenreRessource::Professeur, e.Professeur(), e.Normaux,
                                          DomainePlein, e.Peres, false))
            duree += tous.Get(c)->Duree;
        benchmark::DoNotOptimize(duree);
    }
}
BENCHMARK(BM_OccupationProfesseur_Index)->Apply(Tailles);

// Baseline doing the query's work: the teacher's relations by the index, each course's weeks
// for him gathered from them, then the hours each course counts over the year: its duration
// times its alternance's numerator over the weekly numerator of the teacher's weeks and of
// the year (the working weeks when there is no weekly alternance), with his relations' own
// alternance when they carry one. The plain sum above leaves all of that out.
void BM_OccupationProfesseur_IndexEtAlternances(benchmark::State &AEtat) {
    TEcole &e = Ecole(AEtat.range(0));
    const TXiCours &tous = *e.Base->XiCours;
    const TXiAlternance &alternances = *e.Base->XiAlternance;
    TRequetesAlternance &requetesAlternance = *e.Base->RequetesAlternance;
    TRequetesCours &requetesCours = *e.Base->RequetesCours;
    TRequetesDomaines &domaines = *e.Base->RequetesDomaines;
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    const auto heures = [&](const TypeCours &ACours, uint32_t AAlternance, TypeDomaine APresent) {
        const uint32_t calendrier = ACours.NumeroCalendrier;
        double a = 0, b = 0, c = 0, d = 0;
        const TypeAlternance *alt = alternances.Get(AAlternance);
        const bool avecAlternance = alt && AAlternance != vide;
        if (alt) {
            a = alt->Numerateur;
            b = requetesAlternance.NumerateurAlternanceHebdomadaire(ACours.DomainePotentiel,
                                                                    calendrier);
            c = requetesAlternance.NumerateurAlternanceHebdomadaire(APresent, calendrier);
            d = requetesAlternance.NumerateurAlternanceHebdomadaire(DomainePlein, calendrier);
        }
        if (avecAlternance && d > 0 && b == c) {
            b = c = 1;
        } else if (!(avecAlternance && b != 0 && c != 0 && d != 0)) {
            a = requetesCours.NombreSemainesDuCours(ACours, DomainePlein);
            b = domaines.NombreSemainesOuvrees(ACours.DomainePotentiel);
            c = domaines.NombreSemainesOuvrees(APresent);
            d = domaines.NombreSemainesOuvrees(DomainePlein);
        }
        return b == 0 || d == 0 ? 0.0 : requetesCours.DureeDuCours(ACours) * a / b * c / d;
    };
    double duree = 0;
    for (auto _ : AEtat) {
        duree = 0;
        uint32_t cours = 0, alternance = 0;
        TypeDomaine present;
        const auto compter = [&]() {
            const TypeCours *ligne = tous.Get(cours);
            if (ligne && ligne->StatutCours == EnseignementNormal && ligne->Parente != CoursPere &&
                !present.EstVide())
                duree += heures(*ligne, alternance ? alternance : ligne->NumeroAlternance, present);
        };
        for (const uint32_t n :
             e.Relations.RelationsDeRessource(e.Professeur(), TypeGenreRessource::Professeur)) {
            const TypeRelationCoursRessource &r = e.Relations.GetExistant(n);
            if (r.NumeroCours != cours) {
                compter();
                cours = r.NumeroCours;
                alternance = 0;
                present = {};
            }
            present.AjouterDomaine(r.DomaineRelation);
            if (r.NumeroAlternance != vide) alternance = r.NumeroAlternance;
        }
        compter();
        benchmark::DoNotOptimize(duree);
    }
    TRequetesCacheRessourceOccupation &cache = *e.Base->RequetesCacheRessourceOccupation;
    const TypeInfosRessourceOccupationCalcule toutes;
    cache.InvaliderGenreEtNumero(TypeGenreRessource::Professeur, e.Professeur(), toutes);
    const double attendu =
        cache.Occupation(TypeGenreRessource::Professeur, e.Professeur(), DomainePlein).Valeur;
    if (std::abs(duree - attendu) > 1e-9) AEtat.SkipWithError("the hours differ");
}
BENCHMARK(BM_OccupationProfesseur_IndexEtAlternances)->Apply(Tailles);

} // namespace
