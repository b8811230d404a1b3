// The courses of a pupil and the pupils of a course over a whole 36-week year: 2,000 pupils
// in 80 classes, each halved, 5 % of them changing class in February; every class has 8
// courses of its own and each half 2, all placed. Each beside the same answer read from the
// memberships and the course relations kept in plain vectors.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCoursDEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/GAEV.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
// Measures two opposite questions on one generated school year: which courses a pupil has, and
// which pupils a course has. Jeu() builds the base once, and while doing so records the same
// memberships and course relations in plain vectors, so the queries and their baselines work on
// the same data. The baselines depend on the order of those vectors: memberships grouped by rising
// pupil number, relations sorted by resource. The benchmarks only read the shared data, and one
// iteration covers all the pupils or all the courses.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Its constructor runs before main, ahead of the first call to Jeu(), which needs the libraries
// initialised.
const TDemarrage Demarrage;

constexpr int NombreEleves = 2000;
constexpr int NombreClasses = 80;

// One membership, and one course relation, as plain records.
struct TLien {
    uint32_t Eleve;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    // Both ends are inclusive: a membership ending the day before another starts neither overlaps
    // it nor leaves a gap.
    TDateTime Debut, Fin;
};
struct TRelation {
    TypeGenreRessource Genre;
    uint32_t Ressource;
    uint32_t Cours;
};

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Runs from the Monday of the first week to the Friday of the thirty-sixth: 36 * 7 = 252 days
    // reach the next Monday, and taking 3 off gives the Friday. Fin is computed from Debut, so
    // Debut must be declared first.
    TDateTime Debut = TMethodesCalendrier::EncoderDate(2018, 9, 3), Fin = Debut + 36 * 7 - 3;
    // Also a Monday, 154 days or 22 whole weeks after the start, so no week is shared between the
    // old class and the new one.
    TDateTime Changement = TMethodesCalendrier::EncoderDate(2019, 2, 4);
    std::vector<uint32_t> Eleves, Cours;
    // Never sorted explicitly: it is filled pupil after pupil, and the binary search in the
    // baseline relies on the pupil numbers rising.
    std::vector<TLien> Liens;               // by pupil
    std::vector<TRelation> Relations;       // by resource
    std::vector<TypeDomaine> SemainesCours; // by course number

    // Creates classes, halves and courses first, then pupils, because memberships need the numbers
    // of existing classes and parts.
    TJeu() {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        // Comes after both year bounds are set and before the first week domain is requested, so
        // that the domain below is computed from the new dates.
        Base->RequetesDatesCycles->Invalider();
        const TypeDomaine annee = Base->RequetesDatesCycles->DomaineEntreDates(Debut, Fin);
        std::vector<uint32_t> classes;
        std::vector<std::array<uint32_t, 2>> moities;
        uint32_t place = 0;
        // Creates one course with its single relation and mirrors both in the vectors. It runs 12
        // times per class, which makes 960 courses in all.
        const auto cours = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
            TypeCours r;
            Base->XiCours->ValeursParDefautDe(r);
            r.Duree = 1;
            // Places follow creation order and wrap at 50: the fifth class starts at 48, so its
            // courses take 48, 49, then 0 to 9.
            r.Place = place++ % 50;
            // The pupil query accepts only Impose and Pose; since every course is Pose, the vector
            // baseline needs no state test.
            r.Etat = Pose;
            r.DomaineCours = r.DomainePotentiel = annee;
            const uint32_t c = Base->XiCours->Creer(r);
            TypeRelationCoursRessource l;
            Base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = c;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            // The relation sets no limit of its own, so the course's weeks alone decide, and they
            // are all that the baseline compares.
            l.DomaineRelation = DomainePlein;
            Base->XiRelationCoursRessource->Creer(l);
            Cours.push_back(c);
            Relations.push_back({AGenre, ARessource, c});
            // Grows the vector only when the course number falls outside it, so the number can
            // serve directly as index.
            if (SemainesCours.size() <= c) SemainesCours.resize(c + 1);
            SemainesCours[c] = annee;
        };
        for (int c = 0; c < NombreClasses; ++c) {
            classes.push_back(Base->CreerClasse(u"C%1"_s.arg(c)));
            TypePartition p;
            Base->XiPartition->ValeursParDefautDe(p);
            p.NumeroClasse = classes.back();
            p.Nom = u"Moitiés"_s;
            p.GenerationAutomatique = GAPDedoublement;
            // The partition must exist before its two parts, which store its number.
            const uint32_t partition = Base->XiPartition->Creer(p);
            std::array<uint32_t, 2> parties{};
            for (int i = 0; i < 2; ++i) {
                TypePartieDeClasse r;
                Base->XiPartieDeClasse->ValeursParDefautDe(r);
                r.NumeroClasse = classes.back();
                r.NumeroPartition = partition;
                r.Nom = u"M%1"_s.arg(i);
                parties[size_t(i)] = Base->XiPartieDeClasse->Creer(r);
            }
            moities.push_back(parties);
            // Eight courses for the whole class, then two for each half: a pupil who never moves
            // has 8 + 2 = 10 courses over the year.
            for (int k = 0; k < 8; ++k) cours(Classe, classes.back());
            for (const uint32_t partie : parties)
                for (int k = 0; k < 2; ++k) cours(PartieDivision, partie);
        }
        // The fixed seed makes the same pupils change class on every run, which keeps timings
        // comparable.
        std::mt19937 alea(7);
        for (int e = 0; e < NombreEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(u"E%1"_s.arg(e));
            Eleves.push_back(eleve);
            // Pupils are dealt to the classes in turn, 25 to each. The class to move to is the
            // next one, wrapping from the last to the first: pupil 79 starts in class 79 and would
            // go to class 0.
            const size_t c = size_t(e % NombreClasses), c2 = (c + 1) % NombreClasses;
            const bool change = alea() % 20 == 0;
            // Writes each membership to the base and to the vector together; adding one to the
            // base alone would make the two sides answer different questions.
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                  TDateTime AFin) {
                Base->XiRelationRessourceEleve->Creer(
                    TypeRelationRessourceEleve{0, AGenre, ARessource, eleve, ADebut, AFin});
                Liens.push_back({eleve, AGenre, ARessource, ADebut, AFin});
            };
            // A pupil who moves leaves on the day before the change, so the two periods never
            // overlap. That pupil has four memberships, the others two.
            const TDateTime finPremiere = change ? Changement - 1 : Fin;
            lier(Classe, classes[c], Debut, finPremiere);
            lier(PartieDivision, moities[c][size_t(e) % 2], Debut, finPremiere);
            if (change) {
                lier(Classe, classes[c2], Changement, Fin);
                lier(PartieDivision, moities[c2][size_t(e) % 2], Changement, Fin);
            }
        }
        // The pupil baseline finds a resource's courses by binary search, which needs this order.
        // Courses of the same resource come in no guaranteed order.
        std::sort(Relations.begin(), Relations.end(), [](const TRelation &A, const TRelation &B) {
            return std::pair(A.Genre, A.Ressource) < std::pair(B.Genre, B.Ressource);
        });
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void BM_CoursDEleveEntreDates(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TRequetesCoursDEleve &r = *jeu.Base->RequetesCoursDEleve;
    // Declared outside the loop, so the same output array is passed to every call.
    TCardinalDynArray cours;
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.Eleves) {
            r.CoursDEleveEntreDates(cours, e, jeu.Debut, jeu.Fin,
                                    TypeEnsembleStatut{EnseignementNormal}, {},
                                    TypeEtatsCours{Impose, Pose}, GAEV_SansImportance);
            benchmark::DoNotOptimize(cours);
        }
}
BENCHMARK(BM_CoursDEleveEntreDates)->Unit(benchmark::kMillisecond);

// The baseline: the pupil's memberships found by halving, the courses of each resource by
// halving, kept when the membership's weeks meet the course's; one sort at the end.
void BM_CoursDEleveEntreDates_Vecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesDatesCycles &dates = *jeu.Base->RequetesDatesCycles;
    for (auto _ : AEtat)
        for (const uint32_t e : jeu.Eleves) {
            // A fresh vector per pupil, so its allocations are part of the measured time.
            std::vector<uint32_t> cours;
            auto i = std::lower_bound(jeu.Liens.begin(), jeu.Liens.end(), e,
                                      [](const TLien &A, uint32_t B) { return A.Eleve < B; });
            // The pupil's memberships are adjacent, so the walk stops at the first one of another
            // pupil.
            for (; i != jeu.Liens.end() && i->Eleve == e; ++i) {
                // Turned into weeks once per membership, then intersected with each course. A
                // course is kept when at least one week is common.
                const TypeDomaine semaines = dates.DomaineEntreDates(i->Debut, i->Fin);
                auto r = std::lower_bound(
                    jeu.Relations.begin(), jeu.Relations.end(), std::pair(i->Genre, i->Ressource),
                    [](const TRelation &A, std::pair<TypeGenreRessource, uint32_t> B) {
                        return std::pair(A.Genre, A.Ressource) < B;
                    });
                for (; r != jeu.Relations.end() && r->Genre == i->Genre &&
                       r->Ressource == i->Ressource;
                     ++r)
                    if (!(semaines * jeu.SemainesCours[r->Cours]).EstVide())
                        cours.push_back(r->Cours);
            }
            // The sort has to precede unique, which removes only neighbouring duplicates; it also
            // returns the courses in rising order.
            std::sort(cours.begin(), cours.end());
            cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
            benchmark::DoNotOptimize(cours);
        }
}
BENCHMARK(BM_CoursDEleveEntreDates_Vecteur)->Unit(benchmark::kMillisecond);

void BM_ElevesDuCoursEntreDates(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TRequetesCoursDEleve &r = *jeu.Base->RequetesCoursDEleve;
    TCardinalDynArray eleves;
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours) {
            r.ElevesDuCoursEntreDates(eleves, c, jeu.Debut, jeu.Fin, GAEV_SansImportance, false);
            benchmark::DoNotOptimize(eleves);
        }
}
BENCHMARK(BM_ElevesDuCoursEntreDates)->Unit(benchmark::kMillisecond);

// The baseline: the course's resources from the relations, then one pass over the
// memberships of the year.
void BM_ElevesDuCoursEntreDates_Vecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // Indexed by course number and filled before the timed loop, so the inversion of the relations
    // is not measured.
    std::vector<std::vector<std::pair<TypeGenreRessource, uint32_t>>> ressources(
        jeu.SemainesCours.size());
    for (const TRelation &r : jeu.Relations) ressources[r.Cours].push_back({r.Genre, r.Ressource});
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours) {
            std::vector<uint32_t> eleves;
            // Scans all the memberships for every course, unlike the pupil baseline. The two date
            // comparisons keep a membership that shares at least one day with the year, both ends
            // included.
            for (const TLien &l : jeu.Liens)
                if (l.Debut <= jeu.Fin && l.Fin >= jeu.Debut &&
                    std::ranges::find(ressources[c], std::pair(l.Genre, l.Ressource)) !=
                        ressources[c].end())
                    eleves.push_back(l.Eleve);
            // No sort is needed: memberships are grouped by pupil, so repeated pupils are already
            // neighbours.
            eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
            benchmark::DoNotOptimize(eleves);
        }
}
BENCHMARK(BM_ElevesDuCoursEntreDates_Vecteur)->Unit(benchmark::kMillisecond);
} // namespace
