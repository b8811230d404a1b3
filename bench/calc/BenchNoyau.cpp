// The calculation core's objects of one base, each beside the plainest code doing the same
// work: the course mask of a simple course and of a father of four children (one and two
// representative cycles) beside filling the three per-cycle arrays by hand from vectors of
// the relations; the course weight cache's hit and miss over 1,500 courses and 40 classes
// beside a std::unordered_map; the representative cycles of 36 weeks under 1, 4 and 12
// calendar periods.
#include "calc/Calc.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/MasqueCours.h"
#include "core/Core.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "stored/Stored.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <unordered_map>
#include <vector>

namespace {
// Starts the layers from a constructor, so that one global object does it during static
// initialisation. The bases of the benchmarks are built inside functions, on first use, and
// therefore find the layers already started.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
    }
};
// Its constructor is all that matters; nothing reads the object afterwards.
const TDemarrage Demarrage;

// Both ends are included: Semaines(1, 1) is the first week alone. Cycle c is bit c of Valeur, so
// Semaines(1, 2) has the value 6 and bit 0 stays clear.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// Deals the weeks 1 to ADernier out in turn, odd ones to QZ1 and even ones to QZ2, while H
// receives them all. With 36 weeks each half has 18.
void SemainesAB(TBaseEcoleEssai &ABase, uint32_t ADernier) {
    TypeDomaine a, b;
    // The conditional yields a reference to one of the two domains, so the cycle is added to a or
    // b itself and not to a copy.
    for (uint32_t c = 1; c <= ADernier; ++c) (c % 2 ? a : b).AjouterCycle(c);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaines(1, ADernier));
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
    ABase.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
}

// Starts from the default values and overrides only what the benchmarks vary, so the defaults must
// be filled in first. AMatiere at 0 leaves the default subject in place. Returns what Creer gives,
// which callers use as the course number.
uint32_t CreerCours(TBaseEcoleEssai &ABase, uint32_t ADuree, TypeParenteCours AParente,
                    TypeGenrePeriode APeriode, uint32_t APere, uint32_t APlace,
                    uint32_t AMatiere = 0) {
    TypeCours r;
    ABase.XiCours->ValeursParDefautDe(r);
    r.Duree = ADuree;
    r.DomainePotentiel = Semaines(1, 36);
    r.Parente = AParente;
    r.Periode = APeriode;
    r.NumeroCoursPere = APere;
    r.Place = APlace;
    if (AMatiere) r.NumeroMatiere = AMatiere;
    return ABase.XiCours->Creer(r);
}

// Ties a resource to a course for the weeks 1 to 36, the same span that CreerCours gives the
// course, so the relation never narrows it.
uint32_t Lier(TBaseEcoleEssai &ABase, uint32_t ACours, TypeGenreRessource AGenre,
              uint32_t ANumero) {
    TypeRelationCoursRessource r;
    ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    r.DomaineRelation = Semaines(1, 36);
    return ABase.XiRelationCoursRessource->Creer(r);
}

// A simple course of two places with a teacher and a class; a father of four places whose
// four children (weeks A, B, A, B at places 0 to 3, two places each) have a teacher each
// and the class.
struct TJeuMasque {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Simple = 0, Pere = 0;
    std::vector<uint32_t> Fils;
    TJeuMasque() {
        // The base member is already built here, since member initialisers run before the
        // constructor's body.
        SemainesAB(*Base, 36);
        const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        Simple = CreerCours(*Base, 2, CoursSimple, TypeGenrePeriode::SemaineAB, 0, 0);
        Lier(*Base, Simple, TypeGenreRessource::Professeur, prof);
        Lier(*Base, Simple, TypeGenreRessource::Classe, classe);
        // The father gets no relation of its own; the teacher and the class are tied to the
        // children only.
        Pere = CreerCours(*Base, 4, CoursPere, TypeGenrePeriode::SemaineAB, 0, 0);
        // The four turns give week A at place 0, week B at place 0, week A at place 2 and week B
        // at place 2. In either kind of week two children thus cover the father's four places
        // without overlapping.
        for (uint32_t i = 0; i < 4; ++i) {
            const uint32_t f =
                CreerCours(*Base, 2, CoursFils,
                           i % 2 ? TypeGenrePeriode::SemaineB : TypeGenrePeriode::SemaineA, Pere,
                           i < 2 ? 0 : 2);
            Lier(*Base, f, TypeGenreRessource::Professeur, prof);
            Lier(*Base, f, TypeGenreRessource::Classe, classe);
            Fils.push_back(f);
        }
        TCachePoidsCours::Creer(*Base)->OuvrirCachePoidsCours();
    }
};
// Built at the first call, which the benchmark makes before its timed loop, and kept for the whole
// process so that every argument pair measures the same base.
TJeuMasque &JeuMasque() {
    static TJeuMasque *j = new TJeuMasque();
    return *j;
}

void BM_MasqueCours(benchmark::State &AEtat) {
    TJeuMasque &j = JeuMasque();
    const uint32_t cours = AEtat.range(0) ? j.Pere : j.Simple;
    // Week 1 alone is an A week, so only two of the father's children take part; weeks 1 and 2
    // bring one week of each kind and all four children.
    const TypeDomaine domaine = AEtat.range(1) == 1 ? Semaines(1, 1) : Semaines(1, 2);
    for (auto _ : AEtat) {
        // The whole mask is built anew at each turn: its construction is what is timed, and the
        // single read after it keeps the result in use.
        TMasqueCours m(*j.Base, TypeDateEffet(), cours, 0, 0, TypeGenreRessource::Professeur,
                       TypeGenreRessource::Professeur, false, domaine);
        benchmark::DoNotOptimize(m.GetNumeroCoursCycle(1, 0));
    }
}
BENCHMARK(BM_MasqueCours)->ArgNames({"pere", "cycles"})->ArgsProduct({{0, 1}, {1, 2}});

// The plain form: the courses and their relations in vectors, the same arrays filled by hand
// over the same offsets and cycles: needed occurrences, course numbers, cycles per offset, first
// and last offsets per cycle, and the weight of each class relation from a hash.
struct TRelationBrute {
    TypeDomaine Domaine;
    // 0 marks a relation that is not with a class; it then weighs nothing and needs no search in
    // the hash.
    uint32_t Classe;
};
struct TCoursBrut {
    uint32_t Numero, Place, Duree;
    TypeDomaine Semaines;
    std::vector<TRelationBrute> Relations;
};
// The vectors are indexed by offset within the course, and the arrays by cycle minus one. Fins
// holds the last occupied offset itself, not the one after it.
struct TMasqueBrut {
    std::vector<TypeDomaine> Domaines;
    std::vector<TypeIntegerParCycle> Necessaires;
    std::vector<TypeCardinalParCycle> Numeros;
    TypeIntegerParCycle Poids{};
    TypeCardinalParCycle Durees{}, Debuts{}, Fins{};
};

void BM_MasqueCoursBrut(benchmark::State &AEtat) {
    TypeDomaine a, b;
    for (uint32_t c = 1; c <= 36; ++c) (c % 2 ? a : b).AjouterCycle(c);
    std::vector<TCoursBrut> cours;
    uint32_t duree;
    if (AEtat.range(0)) {
        duree = 4;
        // Same layout as the children of TJeuMasque, under the numbers 10 to 13, each with one
        // classless relation and one relation with class 1.
        for (uint32_t i = 0; i < 4; ++i)
            cours.push_back({10 + i,
                             i < 2 ? 0u : 2u,
                             2,
                             i % 2 ? b : a,
                             {{Semaines(1, 36), 0}, {Semaines(1, 36), 1}}});
    } else {
        duree = 2;
        cours.push_back({1, 0, 2, Semaines(1, 36), {{Semaines(1, 36), 0}, {Semaines(1, 36), 1}}});
    }
    std::unordered_map<uint64_t, int32_t> poids;
    // The key holds the course number in the upper 32 bits and the class in the lower ones. Each
    // course gets its entry for class 1, the only class used here, which is why the search in the
    // timed loop needs no test for a missing key.
    for (const TCoursBrut &k : cours) poids[uint64_t(k.Numero) << 32 | 1] = 1;
    const TypeDomaine domaine = AEtat.range(1) == 1 ? Semaines(1, 1) : Semaines(1, 2);
    for (auto _ : AEtat) {
        // Allocated inside the loop on purpose of comparison: the other benchmark also builds its
        // mask at each turn. The sizes given to the vectors leave their elements zeroed.
        TMasqueBrut m{std::vector<TypeDomaine>(duree), std::vector<TypeIntegerParCycle>(duree),
                      std::vector<TypeCardinalParCycle>(duree)};
        // Visits only the cycles present, since v &= v - 1 clears the lowest set bit: the value 6
        // gives indexes 0 then 1. The first offset starts at duree, one past the last, so that the
        // minimum taken below works; a cycle without any course keeps that value.
        for (uint64_t v = domaine.Valeur; v; v &= v - 1)
            m.Debuts[size_t(std::countr_zero(v)) - 1] = duree;
        for (const TCoursBrut &k : cours) {
            // The product keeps the weeks common to both. A week B child against week 1 alone
            // gives an empty domain, and the bit loops below then do nothing.
            const TypeDomaine e = k.Semaines * domaine;
            for (const TRelationBrute &r : k.Relations) {
                const TypeDomaine e2 = e * r.Domaine;
                const int32_t w =
                    r.Classe ? poids.find(uint64_t(k.Numero) << 32 | r.Classe)->second : 0;
                // The end is cut at duree, which keeps the offset within the vectors.
                for (uint32_t d = k.Place; d < std::min(k.Place + k.Duree, duree); ++d) {
                    // Must come before the domain is added to the offset: only cycles not yet
                    // there are counted, so a second relation over the same weeks adds nothing.
                    // For the father in week 1, two children of two places give 4, not 8.
                    for (uint64_t v = (e2 - m.Domaines[d]).Valeur; v; v &= v - 1)
                        ++m.Durees[size_t(std::countr_zero(v)) - 1];
                    m.Domaines[d].AjouterDomaine(e2);
                    for (uint64_t v = e2.Valeur; v; v &= v - 1) {
                        const size_t i = size_t(std::countr_zero(v)) - 1;
                        // Counts relations, not courses: a teacher and a class on the same course
                        // make 2 at each of its offsets.
                        ++m.Necessaires[d][i];
                        // Added once per offset, so a course of two places with a class weight of
                        // 1 contributes 2 to each of its cycles.
                        m.Poids[i] += w;
                        uint32_t &n = m.Numeros[d][i];
                        // 0 means no course yet. A second, different course turns the entry into
                        // 2147483647, which then stays, as no course here has that number.
                        n = n == 0 || n == k.Numero ? k.Numero : 2147483647u;
                        m.Debuts[i] = std::min(m.Debuts[i], d);
                        m.Fins[i] = std::max(m.Fins[i], d);
                    }
                }
            }
        }
        benchmark::DoNotOptimize(m.Numeros[0][0]);
        benchmark::DoNotOptimize(m.Poids[0]);
    }
}
BENCHMARK(BM_MasqueCoursBrut)->ArgNames({"pere", "cycles"})->ArgsProduct({{0, 1}, {1, 2}});

// 1,500 courses of one subject each (30 subjects), each for the 40 classes' relations
// weighed.
constexpr uint32_t NombreCoursPoids = 1500, NombreClasses = 40;
// Every class is related to every subject, which makes 1,200 relations, before the courses are
// created and the cache is opened.
struct TJeuPoids {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours, Classes;
    TCachePoidsCours *Cache = nullptr;
    TJeuPoids() {
        std::vector<uint32_t> matieres;
        for (int i = 0; i < 30; ++i) {
            TypeMatiere m;
            Base->XiMatiere->ValeursParDefautDe(m);
            m.Libelle = m.Code = QStringLiteral("M%1").arg(i);
            matieres.push_back(Base->XiMatiere->Creer(m));
        }
        for (uint32_t i = 0; i < NombreClasses; ++i) {
            Classes.push_back(Base->CreerClasse(QStringLiteral("C%1").arg(i)));
            for (uint32_t m : matieres)
                Base->XiRelationClasseMatiere->Creer(
                    TypeRelationClasseMatiere{0, Classes.back(), m, int32_t(1 + i % 5)});
        }
        for (uint32_t i = 0; i < NombreCoursPoids; ++i) {
            // Subject and class advance separately: course 45 has subject 15 and class 5. The
            // class index i % NombreClasses is repeated in the benchmarks below, so they ask for
            // the weight of a class the course really has.
            Cours.push_back(CreerCours(*Base, 1, CoursSimple, TypeGenrePeriode::SemaineAB, 0, 0,
                                       matieres[i % matieres.size()]));
            Lier(*Base, Cours.back(), TypeGenreRessource::Classe, Classes[i % NombreClasses]);
        }
        Cache = TCachePoidsCours::Creer(*Base);
        Cache->OuvrirCachePoidsCours();
    }
};
TJeuPoids &JeuPoids() {
    static TJeuPoids *j = new TJeuPoids();
    return *j;
}

void BM_PoidsCoursTouche(benchmark::State &AEtat) {
    TJeuPoids &j = JeuPoids();
    // Asks for each pair once before the timing, so that the timed calls repeat requests already
    // made. This also makes the result independent of whether the miss benchmark, which empties
    // the same shared cache, ran earlier.
    for (size_t i = 0; i < j.Cours.size(); ++i)
        j.Cache->GetPoids(TypeGenreRessource::Classe, j.Classes[i % NombreClasses], j.Cours[i],
                          true);
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(j.Cache->GetPoids(TypeGenreRessource::Classe,
                                                   j.Classes[i % NombreClasses], j.Cours[i], true));
        if (++i == j.Cours.size()) i = 0;
    }
}
BENCHMARK(BM_PoidsCoursTouche);

void BM_PoidsCoursManque(benchmark::State &AEtat) {
    TJeuPoids &j = JeuPoids();
    size_t i = 0;
    for (auto _ : AEtat) {
        // Invalidated before every request, so the time reported includes the invalidation as well
        // as the computation of the weight.
        j.Cache->InvaliderCache();
        benchmark::DoNotOptimize(j.Cache->GetPoids(TypeGenreRessource::Classe,
                                                   j.Classes[i % NombreClasses], j.Cours[i], true));
        if (++i == j.Cours.size()) i = 0;
    }
}
BENCHMARK(BM_PoidsCoursManque);

void BM_PoidsCoursUnorderedMap(benchmark::State &AEtat) {
    std::unordered_map<uint64_t, int> poids;
    // Same number of entries as there are courses. The timed loop walks the same keys from 1 to
    // 1,500, so each search succeeds and its result can be read directly.
    for (uint32_t k = 1; k <= NombreCoursPoids; ++k)
        poids[uint64_t(k) << 32 | (k % NombreClasses)] = 3;
    uint32_t k = 1;
    for (auto _ : AEtat) {
        const auto it = poids.find(uint64_t(k) << 32 | (k % NombreClasses));
        benchmark::DoNotOptimize(it->second);
        if (++k > NombreCoursPoids) k = 1;
    }
}
BENCHMARK(BM_PoidsCoursUnorderedMap);

// 36 weeks A and B under N calendar periods that cut the year in N equal spans.
void BM_DomaineCalculateur(benchmark::State &AEtat) {
    // A base of its own for each run, unlike the shared ones above: periods created for one
    // argument must not add to those of the next.
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    SemainesAB(*base, 36);
    const uint32_t n = uint32_t(AEtat.range(0));
    for (uint32_t p = 0; p < n; ++p) {
        TypePeriodeCalendrier r;
        base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = r.Abreviation = QStringLiteral("P%1").arg(p);
        // Multiplying before dividing keeps the spans adjacent and ends the last one at week 36.
        // With 4 periods they are 1 to 9, 10 to 18, 19 to 27 and 28 to 36.
        r.DomainePeriode = Semaines(1 + p * 36 / n, (p + 1) * 36 / n);
        base->XiPeriodeCalendrier->Creer(r);
    }
    TypeDomaine d;
    TypeIntegerParCycle autre;
    for (auto _ : AEtat) {
        CalculerDomaineCalculateur(*base, true, d, autre);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_DomaineCalculateur)->ArgName("periodes")->Arg(1)->Arg(4)->Arg(12);
} // namespace
