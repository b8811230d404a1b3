// The grids ask, for every course they draw and every session shown, whether the course
// hinders the session; the answer is kept per (session, course). The cache alone: 4
// sessions and 2,000 courses, the answers of a warm cache for every pair, the cache filled
// from empty (cold), beside a std::map keyed on the pair. Then EstCoursGenantSession over a
// base of one session of 20 councils (3 teachers each) and 2,000 evening courses of 80
// teachers: warm, cold (the cache emptied before each pass), beside a std::map lookup.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseGenereeRequetes.h"
#include "school/School.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CacheCoursGenantSession.h"
#include "school/requetes/RequetesSessionsConseil.h"

#include <vector>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The constructor runs the three initialisers in order, core, then data, then school, so a single
// object of this type is enough to set up the libraries.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Being at namespace scope, it is built during static initialisation, before the benchmark runner
// calls a function below. The base in Jeu() is created on first use, hence after these
// initialisers.
const TDemarrage Demarrage;

constexpr uint32_t NombreSessions = 4;
constexpr uint32_t NombreCours = 2000;

// Whether course c hinders session s: a fixed, irregular answer.
bool Genant(uint32_t s, uint32_t c) { return (c * 7 + s * 3) % 5 == 0; }

// The 4 x 2,000 pairs are stored before the timed loop, so each search inside it finds its pair
// and the result of Chercher need not be tested. Numbers start at 1 for both sessions and courses.
void CacheChaud(benchmark::State &AEtat) {
    TCacheCoursGenantSession cache;
    for (uint32_t s = 1; s <= NombreSessions; ++s)
        for (uint32_t c = 1; c <= NombreCours; ++c) cache.Stocker(s, c, Genant(s, c));
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                bool g = false;
                cache.Chercher(s, c, g);
                n += g;
            }
        // The sum depends on every answer read; handing it to DoNotOptimize keeps the compiler
        // from dropping the searches.
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(CacheChaud);

// The cache is local to the iteration, so the time covers its construction, 8,000 failed searches,
// 8,000 stores and its destruction.
void CacheFroid(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        TCacheCoursGenantSession cache;
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                bool g = false;
                // A false return means that the pair is not stored yet; the answer is then
                // computed and kept, as a caller of the cache would do.
                if (!cache.Chercher(s, c, g)) {
                    g = Genant(s, c);
                    cache.Stocker(s, c, g);
                }
                n += g;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(CacheFroid);

void MapChaude(benchmark::State &AEtat) {
    std::map<std::pair<uint32_t, uint32_t>, bool> map;
    for (uint32_t s = 1; s <= NombreSessions; ++s)
        for (uint32_t c = 1; c <= NombreCours; ++c) map[{s, c}] = Genant(s, c);
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                const auto i = map.find({s, c});
                // The end test must come first, since an end iterator cannot be dereferenced. The
                // whole condition is added as 0 or 1, as g is in the cache version.
                n += i != map.end() && i->second;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(MapChaude);

void MapFroide(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::map<std::pair<uint32_t, uint32_t>, bool> map;
        uint32_t n = 0;
        for (uint32_t s = 1; s <= NombreSessions; ++s)
            for (uint32_t c = 1; c <= NombreCours; ++c) {
                // One descent of the tree both searches and inserts. The false is only a
                // placeholder: nouveau tells that the pair was absent, and the real answer then
                // replaces it before it is read.
                auto [i, nouveau] = map.try_emplace({s, c}, false);
                if (nouveau) i->second = Genant(s, c);
                n += i->second;
            }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(MapFroide);

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Session = 0;
    std::vector<uint32_t> Cours;

    uint32_t Lier(uint32_t ACours, uint32_t AProf) {
        return LierProfesseurAuCours(*Base, ACours, AProf);
    }
    uint32_t NouveauCours(TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ADomaine) {
        return CreerCoursDeStatut(*Base, AStatut, APlace, ADomaine);
    }
    TJeu() {
        TypeSessionConseil s = Base->XiSessionConseil->Defaut();
        s.Libelle = u"Session"_s;
        // 35 days are five whole weeks, so the session opens on the same weekday as the year's
        // first date; its end falls 11 days later, in the week after.
        s.DateDebut = Base->ParametresAnnee->GetPremiereDate() + 35;
        s.DateFin = s.DateDebut + 11;
        s.PlaceRelativeATav = 8;
        s.PlacesParSequence = 2;
        s.DureeParJour = 4;
        s.PlacesDansSession = 40;
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        Session = Base->XiSessionConseil->Creer(s);
        std::vector<uint32_t> profs;
        for (int i = 0; i < 80; ++i)
            profs.push_back(
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Prof %1"_s.arg(i), u"P"_s)));
        // Council k takes teachers 3k to 3k + 2: council 0 has 0, 1 and 2, council 19 has 57, 58
        // and 59. Teachers 60 to 79 therefore sit on no council.
        for (int k = 0; k < 20; ++k) {
            // The course is created before the council row because the row refers to it by number.
            const uint32_t c = NouveauCours(ConseilDeClasse, 0, DomainePlein);
            TypeConseilDeClasse conseil = Base->XiConseilDeClasse->Defaut();
            conseil.NumeroSession = Session;
            conseil.NumeroCours = c;
            Base->XiConseilDeClasse->Creer(conseil);
            for (int j = 0; j < 3; ++j) Lier(c, profs[size_t(k * 3 + j)]);
        }
        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 30);
        for (uint32_t i = 0; i < 2000; ++i) {
            // The tens give one of five days and the units are 7 or 8: i = 0 gives place 7, i = 1
            // gives 18, i = 4 gives 47 and i = 5 gives 8.
            const uint32_t c = NouveauCours(EnseignementNormal, (i % 5) * 10 + 7 + i % 2, semaines);
            // Each teacher gets 25 courses. As 80 is a multiple of 10, they all have the same
            // place: teacher 3 has courses 3, 83, 163 and so on, each at place 38.
            Lier(c, profs[i % 80]);
            Cours.push_back(c);
        }
    }
};
// Built at the first call, outside the timed loops, then shared by the three benchmarks below.
// What one of them leaves in the query cache is thus still there for the next.
TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void GenantCacheChaud(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesSessionsConseil &q = *jeu.Base->RequetesSessionsConseil;
    TypeListePlaceEtDuree placements;
    // This untimed pass asks for every course once, so the timed passes repeat questions already
    // answered, whichever benchmark ran before.
    for (const uint32_t c : jeu.Cours) q.EstCoursGenantSession(c, jeu.Session, placements);
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const uint32_t c : jeu.Cours) n += q.EstCoursGenantSession(c, jeu.Session, placements);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(GenantCacheChaud);

void GenantCacheFroid(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesSessionsConseil &q = *jeu.Base->RequetesSessionsConseil;
    TypeListePlaceEtDuree placements;
    for (auto _ : AEtat) {
        // Emptying happens inside the timed loop, so its cost is part of the result; without it
        // only the first pass would be cold.
        q.ViderCache();
        uint32_t n = 0;
        for (const uint32_t c : jeu.Cours) n += q.EstCoursGenantSession(c, jeu.Session, placements);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(GenantCacheFroid);

void GenantEnMap(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesSessionsConseil &q = *jeu.Base->RequetesSessionsConseil;
    std::map<std::pair<uint32_t, uint32_t>, bool> map;
    // The answers come from the query itself, before timing. With a single session the first half
    // of the key is constant and the map holds one entry per course.
    for (const uint32_t c : jeu.Cours)
        map[{jeu.Session, c}] = q.EstCoursGenantSession(c, jeu.Session);
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const uint32_t c : jeu.Cours) {
            const auto i = map.find({jeu.Session, c});
            n += i != map.end() && i->second;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(GenantEnMap);
} // namespace
