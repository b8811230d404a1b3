// The relation reads the solvers and grids ask all the time, on 2,000 courses holding 12,000
// relations (two teachers over the two halves of the year, a class, two rooms, a subject),
// over a domain of 31 weeks: the teachers of a course (RessourcesDuCours), the courses of a
// teacher (CoursDeRessource) and a teacher's weeks in a course (DomaineDeRessourceDansCours),
// each beside a std::unordered_multimap from course (or resource) to the relation records,
// filtered by domain.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Times three relation reads, each against a TMultiMaps that copies the same relations out of the
// same base. The Demarrage global initialises Core, Data and School in that order before the later
// globals and before any base exists. Jeu() builds the base once and the benchmarks share it,
// while each multimap benchmark builds its own copy ahead of its timed loop. Tirages hands both
// sides of a pair identical lookups, so the two timings cover the same questions.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

using G = TypeGenreRessource;
constexpr int NombreCours = 2000;
constexpr int NombreProfesseurs = 200;
constexpr int NombreSalles = 100;
constexpr int NombreClasses = 80;
constexpr int NombreRecherches = 1024;

// Both ends are included: Semaines(10, 40) covers 31 weeks.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
// Straddles the change of teacher after week 31 and the change of room after week 20, so both
// teacher relations of a course meet it: the first over weeks 10 to 31, the second over 32 to 40.
const TypeDomaine Partiel = Semaines(10, 40);
// TMultiMaps::CoursDeRessource tests for this same status directly; change the two together or the
// pair no longer answers the same question.
const TypeEnsembleStatut Normaux{EnseignementNormal};

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours, Professeurs, Salles, Classes;
    uint32_t Matiere = 0;
    // (course, teacher) pairs of the relations, for the per-course lookups.
    std::vector<std::pair<uint32_t, uint32_t>> CoursEtProfesseurs;

    // Resources are created first because the relations refer to them by the numbers Creer
    // returns. The fixed seed makes the same links on each run.
    TJeu() {
        for (int i = 0; i < NombreProfesseurs; ++i)
            Professeurs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(u"P"_s + QString::number(i), QString())));
        for (int i = 0; i < NombreSalles; ++i)
            Salles.push_back(Base->XiSalle->Creer(
                TypeSalle{0, u"S"_s + QString::number(i), 1, 30, 0, false, {}, 0}));
        for (int i = 0; i < NombreClasses; ++i)
            Classes.push_back(Base->CreerClasse(u"C"_s + QString::number(i)));
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"M"_s;
        Matiere = Base->XiMatiere->Creer(m);

        std::mt19937 alea(5);
        TXiRelationCoursRessource &r = *Base->XiRelationCoursRessource;
        // Starts from the table's defaults and sets only the fields that vary, so other fields of
        // the relation keep their default values.
        const auto lier = [&](uint32_t ACours, G AGenre, uint32_t ARessource,
                              TypeDomaine ADomaine) {
            TypeRelationCoursRessource l;
            r.ValeursParDefautDe(l);
            l.NumeroCours = ACours;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            l.DomaineRelation = ADomaine;
            r.Creer(l);
        };
        for (int i = 0; i < NombreCours; ++i) {
            TypeCours c;
            Base->XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            const uint32_t cours = Base->XiCours->Creer(c);
            Cours.push_back(cours);
            // Two independent draws, so p1 and p2 can be the same teacher, who then has two
            // relations with the course. The readers in TMultiMaps merge such rows where the
            // answer calls for it. With 4,000 teacher relations over 200 teachers, a teacher has
            // about 20 on average.
            const uint32_t p1 = Professeurs[alea() % Professeurs.size()];
            const uint32_t p2 = Professeurs[alea() % Professeurs.size()];
            lier(cours, G::Professeur, p1, Semaines(1, 31));
            lier(cours, G::Professeur, p2, Semaines(32, 62));
            lier(cours, G::Classe, Classes[alea() % Classes.size()], DomainePlein);
            lier(cours, G::Salle, Salles[alea() % Salles.size()], Semaines(1, 20));
            lier(cours, G::Salle, Salles[alea() % Salles.size()], Semaines(21, 62));
            lier(cours, G::Matiere, Matiere, DomainePlein);
            // Only the first-half teacher is kept, so each pair is known to have a relation that
            // overlaps Partiel, and the weeks lookup does not come back empty.
            CoursEtProfesseurs.push_back({cours, p1});
        }
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

// Draws with replacement from a fixed seed, so two calls on the same vector return the same
// sequence. AValeurs must not be empty, as its size is the modulus.
template <class T> std::vector<T> Tirages(const std::vector<T> &AValeurs) {
    std::mt19937 alea(11);
    std::vector<T> r;
    for (int i = 0; i < NombreRecherches; ++i) r.push_back(AValeurs[alea() % AValeurs.size()]);
    return r;
}

// The plainest form: the relation records in two hash multimaps, from the course and from
// the packed (genre, resource), with the course statuses in a vector by number.
struct TMultiMaps {
    struct TLigne {
        uint32_t Cours;
        G Genre;
        uint32_t Ressource;
        // The week set as a 64-bit mask, so that two domains share a week exactly when their
        // bitwise AND is not zero.
        uint64_t Domaine;
    };
    // Each relation is stored whole in both maps, so a lookup from either side reads its fields
    // without going through the other map.
    std::unordered_multimap<uint32_t, TLigne> ParCours;
    std::unordered_multimap<uint64_t, TLigne> ParRessource;
    std::vector<int> Statuts; // -1 for no course

    static uint64_t Cle(G AGenre, uint32_t ARessource) {
        // The genre fills the upper 32 bits and the resource number the lower 32, so equal numbers
        // of different genres get different keys: genre value 1 with resource 5 gives 4294967301.
        // The cast must come before the shift, which would not fit a 32-bit integer.
        return (uint64_t(AGenre) << 32) | ARessource;
    }
    // Takes a snapshot: relations or statuses changed in the base afterwards are not seen here.
    explicit TMultiMaps(const TJeu &AJeu) {
        const TXiRelationCoursRessource &r = *AJeu.Base->XiRelationCoursRessource;
        for (const uint32_t n : r.TousLesNumeros()) {
            const TypeRelationCoursRessource &l = *r.Get(n);
            const TLigne ligne{l.NumeroCours, l.GenreRessource, l.NumeroRessource,
                               uint64_t(l.DomaineRelation)};
            ParCours.insert({l.NumeroCours, ligne});
            ParRessource.insert({Cle(l.GenreRessource, l.NumeroRessource), ligne});
        }
        const TXiCours &c = *AJeu.Base->XiCours;
        // Indexed directly by course number, with one extra entry because slot 0 is counted too.
        // Entries that match no course keep -1.
        Statuts.assign(c.NombreEmplacements() + 1, -1);
        for (const uint32_t n : AJeu.Cours) Statuts[n] = c.Get(n)->StatutCours;
    }
    std::vector<uint32_t> RessourcesDuCours(uint32_t ACours, G AGenre, uint64_t ADomaine) const {
        std::vector<uint32_t> res;
        // The range holds the course's relations of all genres, six per course here, so genre and
        // weeks are tested row by row. An unknown course gives an empty range and an empty result.
        const auto [debut, fin] = ParCours.equal_range(ACours);
        for (auto it = debut; it != fin; ++it)
            if (it->second.Genre == AGenre && (it->second.Domaine & ADomaine))
                res.push_back(it->second.Ressource);
        // The table answers by resource number.
        std::sort(res.begin(), res.end());
        return res;
    }
    std::vector<uint32_t> CoursDeRessource(G AGenre, uint32_t ARessource, uint64_t ADomaine) const {
        std::vector<uint32_t> res;
        // The key already fixes genre and resource, leaving only the weeks and the course status
        // to test.
        const auto [debut, fin] = ParRessource.equal_range(Cle(AGenre, ARessource));
        for (auto it = debut; it != fin; ++it)
            if ((it->second.Domaine & ADomaine) && Statuts[it->second.Cours] == EnseignementNormal)
                res.push_back(it->second.Cours);
        std::sort(res.begin(), res.end());
        // A teacher drawn for both halves of a course brings that course in twice. unique removes
        // only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes 3, 7, 7 and
        // then 3, 7.
        res.erase(std::unique(res.begin(), res.end()), res.end());
        return res;
    }
    uint64_t DomaineDeRessourceDansCours(G AGenre, uint32_t ARessource, uint32_t ACours,
                                         uint64_t ADomaine) const {
        // Gathers weeks over all matching rows, since one resource may have several relations with
        // the course. Against weeks 10 to 40, a teacher of the first half gives 10 to 31, and one
        // drawn for both halves gives 10 to 40. No matching row leaves 0.
        uint64_t d = 0;
        const auto [debut, fin] = ParCours.equal_range(ACours);
        for (auto it = debut; it != fin; ++it)
            if (it->second.Genre == AGenre && it->second.Ressource == ARessource)
                d |= it->second.Domaine & ADomaine;
        return d;
    }
};

void BM_Relations_RessourcesDuCours(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    // Drawn before the loop so that random generation is not timed.
    const std::vector<uint32_t> cours = Tirages(j.Cours);
    for (auto _ : AEtat)
        for (const uint32_t c : cours)
            benchmark::DoNotOptimize(j.Base->XiRelationCoursRessource->RessourcesDuCours(
                c, G::Professeur, Partiel, false, false));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Relations_RessourcesDuCours);

void BM_MultiMap_RessourcesDuCours(benchmark::State &AEtat) {
    // Filling the maps reads every relation of the base, so it stays outside the timed loop, which
    // measures lookups only.
    const TMultiMaps m(Jeu());
    const std::vector<uint32_t> cours = Tirages(Jeu().Cours);
    for (auto _ : AEtat)
        for (const uint32_t c : cours)
            benchmark::DoNotOptimize(m.RessourcesDuCours(c, G::Professeur, uint64_t(Partiel)));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_MultiMap_RessourcesDuCours);

void BM_Relations_CoursDeRessource(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    const std::vector<uint32_t> professeurs = Tirages(j.Professeurs);
    for (auto _ : AEtat)
        for (const uint32_t p : professeurs)
            benchmark::DoNotOptimize(j.Base->XiRelationCoursRessource->CoursDeRessource(
                G::Professeur, p, Normaux, Partiel, {}, false));
    // Counts each of the 1,024 lookups as an item, which makes the rate comparable with the
    // multimap version.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Relations_CoursDeRessource);

void BM_MultiMap_CoursDeRessource(benchmark::State &AEtat) {
    const TMultiMaps m(Jeu());
    const std::vector<uint32_t> professeurs = Tirages(Jeu().Professeurs);
    for (auto _ : AEtat)
        for (const uint32_t p : professeurs)
            benchmark::DoNotOptimize(m.CoursDeRessource(G::Professeur, p, uint64_t(Partiel)));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_MultiMap_CoursDeRessource);

void BM_Relations_DomaineDeRessourceDansCours(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    // The pairs are (course, teacher), but the call takes the teacher before the course. Both are
    // plain 32-bit numbers, so swapping them would still compile.
    const auto paires = Tirages(j.CoursEtProfesseurs);
    for (auto _ : AEtat)
        for (const auto &[c, p] : paires)
            benchmark::DoNotOptimize(j.Base->XiRelationCoursRessource->DomaineDeRessourceDansCours(
                G::Professeur, p, c, Partiel));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Relations_DomaineDeRessourceDansCours);

void BM_MultiMap_DomaineDeRessourceDansCours(benchmark::State &AEtat) {
    const TMultiMaps m(Jeu());
    // Same seed and same source vector as the table version, hence the same pairs in the same
    // order.
    const auto paires = Tirages(Jeu().CoursEtProfesseurs);
    for (auto _ : AEtat)
        for (const auto &[c, p] : paires)
            benchmark::DoNotOptimize(
                m.DomaineDeRessourceDansCours(G::Professeur, p, c, uint64_t(Partiel)));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_MultiMap_DomaineDeRessourceDansCours);
} // namespace
