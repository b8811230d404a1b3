// The linked-part queries on the generated school (BaseGenereeRequetes.h): the pair answer and
// the per-part sets, cached and not, the cliques of a class on a day, and what a rolled-back
// transaction costs once the day caches of every class are filled; each beside the plainest
// code doing the same work or the landed transaction levels.
#include "school/BaseGenereeRequetes.h"
#include "school/cours/Cours.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/CachePartiesLiees.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using enum TypeGenreRessource;

// Everything the benchmarks here share: a generated base, its query object and fixed random draws.
// Member order matters, since Generee and Q are initialised from Base, so Base must stay declared
// first.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesPartiesLiees &Q = *Base->RequetesPartiesLiees;
    // Pairs of parts of one class, drawn at random.
    std::vector<std::pair<uint32_t, uint32_t>> Paires;
    std::vector<uint32_t> Parties;

    TJeu() {
        std::mt19937 alea(7);
        for (int i = 0; i < 1024; ++i) {
            // The class is drawn first and both parts then come from it, so a pair never spans two
            // classes but may name the same part twice. The indexes run from 0 to 4, which
            // requires at least five parts in each class.
            const auto &parties = Generee.PartiesDeClasse[alea() % Generee.PartiesDeClasse.size()];
            Paires.push_back({parties[alea() % 5], parties[alea() % 5]});
            Parties.push_back(parties[alea() % 5]);
        }
        // Drops whatever filling the base may have cached, so the first benchmark starts from
        // empty caches.
        Q.ToutInvalider();
    }
    // The day caches of every class, for every day.
    void RemplirJours() {
        // Five days for each class: with 40 classes that makes 200 queries, one cached answer per
        // class and day.
        for (uint32_t j = 0; j < 5; ++j)
            for (const uint32_t c : Generee.Classes)
                Q.CliquesDeRessource(Classe, c, j, TypeDateEffet::MakeAnnuel);
    }
};

// Built on the first call and then shared, so a benchmark inherits the caches its predecessors
// left. That is why each one fills or empties what it depends on before or inside its timed loop.
TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

const TypeDateEffet Annuel = TypeDateEffet::MakeAnnuel;

void BM_SontLieesParEleves_EnCache(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // One untimed pass asks for every pair, so that the timed loop measures repeated questions
    // rather than first answers.
    for (const auto &[p, q] : jeu.Paires) jeu.Q.SontLieesParEleves(Annuel, p, q);
    for (auto _ : AEtat)
        for (const auto &[p, q] : jeu.Paires)
            benchmark::DoNotOptimize(jeu.Q.SontLieesParEleves(Annuel, p, q));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Paires.size()));
}
BENCHMARK(BM_SontLieesParEleves_EnCache);

void BM_SontLieesParEleves_Reference(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // Only linked pairs are inserted, so a count of 1 or 0 is the same yes or no as the query's.
    // The key is rebuilt inside the timed loop, and its cost is therefore part of the figure.
    std::unordered_set<uint64_t> liees;
    for (const auto &[p, q] : jeu.Paires)
        if (jeu.Q.SontLieesParEleves(Annuel, p, q))
            liees.insert(TCachePartiesLiees::ClePaire(p, q));
    for (auto _ : AEtat)
        for (const auto &[p, q] : jeu.Paires)
            benchmark::DoNotOptimize(liees.count(TCachePartiesLiees::ClePaire(p, q)));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Paires.size()));
}
BENCHMARK(BM_SontLieesParEleves_Reference);

// Without the pair cache every answer is computed from the pupils' memberships.
void BM_SontLieesParEleves_HorsCache(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // The option is global: it is saved here and put back after the loop, otherwise the benchmarks
    // that run later would also work without the pair cache.
    const TypeModeCachePartiesLiees avant = OptionsDizudo.evaluateur.avec_cache_parties_liees;
    OptionsDizudo.evaluateur.avec_cache_parties_liees = {cCacheListePartiesLiees};
    for (auto _ : AEtat)
        for (const auto &[p, q] : jeu.Paires)
            benchmark::DoNotOptimize(jeu.Q.SontLieesParEleves(Annuel, p, q));
    OptionsDizudo.evaluateur.avec_cache_parties_liees = avant;
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Paires.size()));
}
BENCHMARK(BM_SontLieesParEleves_HorsCache)->Unit(benchmark::kMicrosecond);

void BM_PartiesLieesDePartie_EnCache(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (const uint32_t p : jeu.Parties) jeu.Q.PartiesLieesDePartie(Annuel, p);
    for (auto _ : AEtat)
        for (const uint32_t p : jeu.Parties)
            benchmark::DoNotOptimize(jeu.Q.PartiesLieesDePartie(Annuel, p));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Parties.size()));
}
BENCHMARK(BM_PartiesLieesDePartie_EnCache);

void BM_PartiesLieesDePartie_Reference(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    uint32_t plusGrande = 0;
    for (const uint32_t p : jeu.Parties) plusGrande = std::max(plusGrande, p);
    // Indexed directly by part number, hence the size of the largest number plus one: if the
    // largest is 37, there are 38 slots. Slots of parts that were not drawn stay empty, and a part
    // drawn twice just overwrites its own slot.
    std::vector<TypeEnsembleCardinal> parPartie(plusGrande + 1);
    for (const uint32_t p : jeu.Parties) parPartie[p] = jeu.Q.PartiesLieesDePartie(Annuel, p);
    for (auto _ : AEtat)
        for (const uint32_t p : jeu.Parties) {
            // The copy of the set is timed along with the array access.
            TypeEnsembleCardinal copie = parPartie[p];
            benchmark::DoNotOptimize(copie);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Parties.size()));
}
BENCHMARK(BM_PartiesLieesDePartie_Reference);

void BM_CliquesDeRessource_EnCache(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const uint32_t c = jeu.Generee.Classes[0];
    jeu.Q.CliquesDeRessource(Classe, c, 1, Annuel);
    for (auto _ : AEtat) benchmark::DoNotOptimize(jeu.Q.CliquesDeRessource(Classe, c, 1, Annuel));
}
BENCHMARK(BM_CliquesDeRessource_EnCache);

void BM_CliquesDeRessource_ApresInvaliderPresence(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const uint32_t c = jeu.Generee.Classes[0];
    for (auto _ : AEtat) {
        // Discarding the day inside the loop makes each round pay for the invalidation and for the
        // query that follows it, whereas the cached variant above repeats the query alone.
        jeu.Q.InvaliderPresence(1, c, 0);
        benchmark::DoNotOptimize(jeu.Q.CliquesDeRessource(Classe, c, 1, Annuel));
    }
}
BENCHMARK(BM_CliquesDeRessource_ApresInvaliderPresence)->Unit(benchmark::kMicrosecond);

// Every cache emptied, then the cliques of each of the 40 classes on one day.
void BM_CliquesDeRessource_HorsCacheToutesClasses(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat) {
        // Emptying is inside the timed loop too, so one iteration is a full clear plus one query
        // per class, not the cost of a single class.
        jeu.Q.ToutInvalider();
        for (const uint32_t c : jeu.Generee.Classes)
            benchmark::DoNotOptimize(jeu.Q.CliquesDeRessource(Classe, c, 1, Annuel));
    }
}
BENCHMARK(BM_CliquesDeRessource_HorsCacheToutesClasses)->Unit(benchmark::kMicrosecond);

// A base transaction that invalidates one class's day and rolls back: the snapshot of both
// caches with every day cache of every class filled.
void BM_Transaction_InvaliderPresence(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // Clearing and then refilling gives the same cache content whichever benchmarks ran before.
    // Both steps happen once, outside the timing.
    jeu.Q.ToutInvalider();
    jeu.RemplirJours();
    const uint32_t c = jeu.Generee.Classes[0];
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = jeu.Base->DebuterTransaction(false);
        jeu.Q.InvaliderPresence(1, c, 0);
        t->Rollback();
    }
}
BENCHMARK(BM_Transaction_InvaliderPresence)->Unit(benchmark::kMicrosecond);

void BM_Transaction_NiveauVide(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    // Opens a transaction and rolls it back with nothing in between: the fixed cost to subtract
    // when reading the two other transaction figures.
    for (auto _ : AEtat) jeu.Base->DebuterTransaction(false)->Rollback();
}
BENCHMARK(BM_Transaction_NiveauVide)->Unit(benchmark::kMicrosecond);

void BM_Transaction_UneLigne(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const uint32_t cours = jeu.Generee.Cours[0];
    TypeCours c = *jeu.Base->XiCours->Get(cours);
    // Moves the course by one place and wraps at 50, so 49 becomes 0. The new value always differs
    // from the one read, and since each round rolls back, the same change can be written again in
    // the next.
    c.Place = (c.Place + 1) % 50;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = jeu.Base->DebuterTransaction(false);
        jeu.Base->XiCours->Modifier(cours, c);
        t->Rollback();
    }
}
BENCHMARK(BM_Transaction_UneLigne)->Unit(benchmark::kMicrosecond);

} // namespace
