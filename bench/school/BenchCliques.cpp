// The cliques of one class cut into halves {1, 2} and thirds {3, 4, 5}, each half sharing
// pupils with each third (six cliques of two): Tomita's enumeration beside a brute-force
// walk over every subset of the parts; then the clique cache asked again for a class, and
// cloned with the cliques of 40 classes in it.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cliques/CacheCliquesClasses.h"
#include "school/cliques/Cliqueur.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

// Parts 1..5 of one class: halves 1, 2 and thirds 3, 4, 5 of another partition.
bool Lies(uint32_t AP, uint32_t AQ) { return (AP <= 2) != (AQ <= 2); }

void Voisins(uint32_t APartie, TypeEnsembleCardinal &AEnsemble) {
    for (uint32_t q = 1; q <= 5; ++q)
        if (q != APartie && Lies(APartie, q)) AEnsemble.Add(q);
}

void Cliqueur(benchmark::State &AEtat) {
    TCliqueur<uint32_t> cliqueur(Voisins);
    const QList<uint32_t> parties{1, 2, 3, 4, 5};
    for (auto _ : AEtat) {
        int cliques = 0;
        cliqueur.ParcourirCliques(parties, [&cliques](auto) { return ++cliques, false; });
        benchmark::DoNotOptimize(cliques);
    }
}
BENCHMARK(Cliqueur);

// Every subset that is a clique and cannot grow, by bit masks.
void SousEnsembles(benchmark::State &AEtat) {
    std::array<uint32_t, 6> voisins{};
    for (uint32_t p = 1; p <= 5; ++p)
        for (uint32_t q = 1; q <= 5; ++q)
            if (p != q && Lies(p, q)) voisins[p] |= 1u << q;
    for (auto _ : AEtat) {
        int cliques = 0;
        for (uint32_t masque = 2; masque < 64; masque += 2) {
            bool clique = true, maximale = true;
            for (uint32_t p = 1; p <= 5 && clique; ++p)
                if (masque & (1u << p)) clique = (masque & ~(1u << p) & ~voisins[p]) == 0;
            for (uint32_t p = 1; p <= 5 && clique && maximale; ++p)
                if (!(masque & (1u << p))) maximale = (masque & ~voisins[p]) != 0;
            cliques += clique && maximale;
        }
        benchmark::DoNotOptimize(cliques);
    }
}
BENCHMARK(SousEnsembles);

// 40 classes of five parts linked as above.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Classes;
    QList<uint32_t> Parties;
    std::unique_ptr<TCacheCliquesClasses> Cache;

    TJeu() {
        for (int c = 0; c < 40; ++c) {
            Classes.push_back(Base->CreerClasse(u"C%1"_s.arg(c)));
            for (int p = 0; p < 5; ++p) {
                TypePartieDeClasse partie;
                Base->XiPartieDeClasse->ValeursParDefautDe(partie);
                partie.NumeroClasse = Classes.back();
                partie.Nom = u"C%1 P%2"_s.arg(c).arg(p);
                Parties.append(Base->XiPartieDeClasse->Creer(partie));
            }
        }
        const uint32_t premiere = Parties[0];
        Cache = std::make_unique<TCacheCliquesClasses>(
            u"Jour 0, annuel"_s, *Base->XiPartieDeClasse,
            [premiere](uint32_t APartie, TypeEnsembleCardinal &AEnsemble) {
                const uint32_t rang = (APartie - premiere) % 5 + 1;
                const uint32_t debut = APartie - rang + 1;
                for (uint32_t q = 1; q <= 5; ++q)
                    if (q != rang && Lies(rang, q)) AEnsemble.Add(debut + q - 1);
            });
        Cache->CliquerParties(Parties, 0);
        for (const uint32_t classe : Classes)
            Cache->ToutesCliques(TypeGenreRessource::Classe, classe);
        for (const uint32_t partie : Parties)
            Cache->ToutesCliques(TypeGenreRessource::PartieDivision, partie);
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void CliquesDePartieEnCache(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const uint32_t partie = jeu.Parties[7];
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            jeu.Cache->ToutesCliques(TypeGenreRessource::PartieDivision, partie));
}
BENCHMARK(CliquesDePartieEnCache);

// The clone of a filled cache, then one class invalidated in it: what a transaction pays.
void ClonerPuisInvaliderUneClasse(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat) {
        auto clone = jeu.Cache->Cloner(u"Assign"_s);
        clone->InvaliderPresenceClasse(jeu.Classes[3], 0);
        benchmark::DoNotOptimize(clone);
    }
}
BENCHMARK(ClonerPuisInvaliderUneClasse);

// Baseline: copying the same cliques deeply, a vector per clique.
void CopieProfondeDesCliques(benchmark::State &AEtat) {
    std::vector<std::vector<std::vector<uint32_t>>> cliques(
        40 + 200, std::vector<std::vector<uint32_t>>(6, {1, 3}));
    for (auto _ : AEtat) {
        auto copie = cliques;
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(CopieProfondeDesCliques);

} // namespace
