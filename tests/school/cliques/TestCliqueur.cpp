/*
 * Checks the enumerator of maximal cliques, first on small graphs whose exact order of visit is
 * written down, then against an exhaustive search on random graphs. The enumerator knows the graph
 * through a function that adds the neighbours of a vertex to a set. It hands each clique to a
 * visitor, whose answer says whether to stop. The order is part of what is tested: a change of
 * pivot or of branching breaks the first test even if the cliques stay right.
 */
#include "school/cliques/Cliqueur.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using TCliques = std::vector<std::vector<uint32_t>>;

// An undirected graph given by its edges.
TFonctionVoisins<uint32_t> Graphe(const std::vector<std::pair<uint32_t, uint32_t>> &AAretes) {
    // The map is shared because the returned function outlives this call and may be copied.
    auto voisins = std::make_shared<std::map<uint32_t, std::set<uint32_t>>>();
    for (const auto &[a, b] : AAretes) {
        (*voisins)[a].insert(b);
        (*voisins)[b].insert(a);
    }
    return [voisins](uint32_t ASommet, TypeEnsembleCardinal &AEnsemble) {
        // Looking up with find leaves the map unchanged for a vertex without edges, which simply
        // adds no neighbour.
        if (const auto it = voisins->find(ASommet); it != voisins->end())
            for (const uint32_t v : it->second) AEnsemble.Add(v);
    };
}

// The visitor never stops, so the walk must return false. Each clique is copied out as it is
// visited, in the order received.
TCliques Enumerer(const TFonctionVoisins<uint32_t> &AVoisins, const QList<uint32_t> &ASommets) {
    TCliques cliques;
    TCliqueur<uint32_t> cliqueur(AVoisins);
    const bool arrete = cliqueur.ParcourirCliques(ASommets, [&cliques](auto AClique) {
        cliques.emplace_back(AClique.begin(), AClique.end());
        return false;
    });
    EXPECT_FALSE(arrete);
    return cliques;
}

struct CasCliques {
    const char *nom;
    QList<uint32_t> sommets;
    std::vector<std::pair<uint32_t, uint32_t>> aretes;
    // In enumeration order, each in the order its vertices were added.
    TCliques attendues;
};

} // namespace

TEST(Cliqueur, CliquesMaximalesDansLOrdreDuParcours) {
    // The orders fit a walk that branches on the vertices not linked to the pivot, last one first.
    // On the path 1-2-3 the pivot is 2, linked to both others, so it is the only branch: it comes
    // first in each clique, giving {2, 3} then {2, 1}.
    const CasCliques cas[] = {
        {"trois parties liées deux à deux", {1, 2, 3}, {{1, 2}, {2, 3}, {1, 3}}, {{1, 2, 3}}},
        {"moitiés {1, 2} et options {3, 4}",
         {1, 2, 3, 4},
         {{1, 3}, {1, 4}, {2, 3}, {2, 4}},
         {{2, 4}, {2, 3}, {1, 4}, {1, 3}}},
        {"une partie liée à rien", {1, 2, 3}, {{1, 2}}, {{3}, {1, 2}}},
        {"chemin: le pivot est le sommet du milieu", {1, 2, 3}, {{1, 2}, {2, 3}}, {{2, 3}, {2, 1}}},
        {"voisins hors des sommets ignorés", {1, 2}, {{1, 2}, {1, 9}, {2, 9}}, {{1, 2}}},
        {"sommets répétés et désordonnés", {3, 1, 3, 2}, {{1, 2}, {2, 3}, {1, 3}}, {{1, 2, 3}}},
        {"un sommet seul", {7}, {}, {{7}}},
        {"aucun sommet: aucune visite", {}, {{1, 2}}, {}},
    };
    for (const CasCliques &c : cas)
        EXPECT_EQ(Enumerer(Graphe(c.aretes), c.sommets), c.attendues) << c.nom;
}

TEST(Cliqueur, BoucleSurUnSommetIgnoree) {
    // A vertex among its own neighbours would be its own candidate forever.
    const TFonctionVoisins<uint32_t> voisins = [](uint32_t ASommet, TypeEnsembleCardinal &AEns) {
        AEns.Add(ASommet);
        if (ASommet == 1) AEns.Add(2);
        if (ASommet == 2) AEns.Add(1);
    };
    EXPECT_EQ(Enumerer(voisins, {1, 2, 3}), (TCliques{{3}, {1, 2}}));
}

TEST(Cliqueur, LeVisiteurArreteLeParcours) {
    // One enumerator serves the four walks, so a stopped walk must leave nothing behind for the
    // next.
    TCliqueur<uint32_t> cliqueur(Graphe({{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    // The graph has four cliques. Stopping at the fourth still returns true: the result tells what
    // the visitor answered, not whether any clique was left.
    for (int arret = 1; arret <= 4; ++arret) {
        int visites = 0;
        const bool arrete = cliqueur.ParcourirCliques(QList<uint32_t>{1, 2, 3, 4},
                                                      [&](auto) { return ++visites == arret; });
        EXPECT_TRUE(arrete) << arret;
        EXPECT_EQ(visites, arret);
    }
    // The same enumerator walks again from the start.
    EXPECT_EQ(Enumerer(Graphe({{1, 2}}), {1, 2}), (TCliques{{1, 2}}));
}

TEST(Cliqueur, CommeLaRechercheExhaustive) {
    // The seed is fixed and the numbers are used without a distribution, so a failing trial gives
    // the same graph on every platform.
    std::mt19937 aleas(20261219);
    for (int essai = 0; essai < 200; ++essai) {
        // From 1 to 8 vertices, hence at most 255 subsets to try for each graph.
        const uint32_t n = 1 + aleas() % 8;
        std::vector<std::pair<uint32_t, uint32_t>> aretes;
        // Vertices are numbered from 1; row and column 0 are unused.
        std::vector<std::vector<bool>> lie(n + 1, std::vector<bool>(n + 1, false));
        for (uint32_t a = 1; a <= n; ++a)
            for (uint32_t b = a + 1; b <= n; ++b)
                if (aleas() % 100 < 45) {
                    aretes.emplace_back(a, b);
                    lie[a][b] = lie[b][a] = true;
                }
        // Every subset that is a clique and to which no vertex can be added.
        std::set<std::vector<uint32_t>> maximales;
        // Bit v - 1 stands for vertex v: mask 5, binary 101, is {1, 3}. Starting at 1 skips the
        // empty set, which the enumerator never visits.
        for (uint32_t masque = 1; masque < (1u << n); ++masque) {
            std::vector<uint32_t> s;
            for (uint32_t v = 1; v <= n; ++v)
                if (masque & (1u << (v - 1))) s.push_back(v);
            bool clique = true;
            for (size_t i = 0; i < s.size() && clique; ++i)
                for (size_t j = i + 1; j < s.size() && clique; ++j) clique = lie[s[i]][s[j]];
            if (!clique) continue;
            bool maximale = true;
            // A vertex outside the subset that is linked to all its members could be added, so the
            // subset is not maximal.
            for (uint32_t v = 1; v <= n && maximale; ++v)
                if (!(masque & (1u << (v - 1))))
                    maximale =
                        !std::all_of(s.begin(), s.end(), [&](uint32_t w) { return lie[v][w]; });
            if (maximale) maximales.insert(s);
        }
        QList<uint32_t> sommets;
        for (uint32_t v = 1; v <= n; ++v) sommets.append(v);
        std::set<std::vector<uint32_t>> trouvees;
        for (std::vector<uint32_t> c : Enumerer(Graphe(aretes), sommets)) {
            // The enumerator gives vertices in the order added, the search in rising order:
            // sorting makes them comparable, and makes a clique seen twice collide in the set.
            std::sort(c.begin(), c.end());
            EXPECT_TRUE(trouvees.insert(c).second) << "clique vue deux fois, essai " << essai;
        }
        EXPECT_EQ(trouvees, maximales) << "essai " << essai;
    }
}
