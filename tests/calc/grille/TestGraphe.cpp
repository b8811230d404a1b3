/*
 * Checks the undirected graph: its relations and masks, its split into groups, and the enumeration
 * of maximal cliques, also through a subgraph that views another graph. Graphe builds a graph from
 * pairs, and Cliques collects what the enumeration hands to its callback. Nodes exist by being
 * named in a relation, so a graph's size is its highest index plus one. Expected lists are
 * compared in order, so a change in the order of enumeration fails these tests even when the
 * cliques are the same.
 */
#include "calc/grille/Graphe.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <utility>
#include <vector>

namespace {

TGrapheNonOriente Graphe(std::initializer_list<std::pair<int32_t, int32_t>> ARelations) {
    TGrapheNonOriente g;
    for (const auto &[a, b] : ARelations) g.SetRelation(a, b, true);
    return g;
}

QList<QList<int32_t>> Cliques(const TGrapheAbstrait &AGraphe) {
    QList<QList<int32_t>> r;
    // Answering false lets the enumeration go on; true would stop it after the first clique.
    EnumererCliquesMaximales(AGraphe, [&](const QList<int32_t> &AClique) {
        r.append(AClique);
        return false;
    });
    return r;
}

} // namespace

TEST(Graphe, RelationsEtMasques) {
    TGrapheNonOriente g = Graphe({{0, 1}});
    EXPECT_EQ(g.GetIndiceMax(), 1);
    EXPECT_TRUE(g.EnRelation(1, 0));
    // An index past the last node is simply unrelated, whereas a negative one throws.
    EXPECT_FALSE(g.EnRelation(5, 0));
    EXPECT_FALSE(g.EnRelation(1, 1));
    // Relating a node to itself is ignored altogether: the graph does not even grow to index 3.
    g.SetRelation(3, 3, true);
    EXPECT_EQ(g.GetIndiceMax(), 1);
    EXPECT_THROW(g.SetRelation(-1, 2, true), ERangeError);
    EXPECT_THROW(g.EnRelation(0, -3), ERangeError);

    g.SetRelation(2, 0, true);
    g.SetRelation(2, 1, true);
    const std::vector<int32_t> masques{2};
    // Masking hides the relations of node 2 but leaves the one between 0 and 1 as it was.
    g.MasquerNoeuds(masques);
    EXPECT_TRUE(g.EstMasque(2));
    EXPECT_FALSE(g.EnRelation(2, 0));
    EXPECT_TRUE(g.EnRelation(0, 1));
    // The graph grows after a mask was set; the new relation must still be hidden when its other
    // end, node 1, is masked.
    g.SetRelation(4, 1, true);
    const std::vector<int32_t> un{1};
    g.MasquerNoeuds(un);
    EXPECT_FALSE(g.EnRelation(4, 1));
    EXPECT_FALSE(g.EnRelation(0, 1));
    g.Clear();
    EXPECT_EQ(g.GetIndiceMax(), -1);
    // Clear drops the masks with the nodes, so a number used again does not start out masked.
    EXPECT_FALSE(g.EstMasque(2));
}

TEST(Graphe, Partitionner) {
    struct TCas {
        const char *nom;
        TGrapheNonOriente graphe;
        // With -1 the groups follow the relations over the graph's own nodes. With 2 they follow
        // their absence over nodes 0 to 2, whether or not the graph knows them: if only 1 and 2
        // are related, 0 is unrelated to both and joins all three.
        int32_t borne;
        QList<int32_t> isoles;
        QList<QList<int32_t>> groupes;
    };
    TCas cas[] = {
        {"triangle, anti-relation", Graphe({{0, 1}, {1, 2}, {0, 2}}), 2, {0, 1, 2}, {}},
        {"sans relation, anti-relation", Graphe({}), 2, {}, {{0, 1, 2}}},
        {"0 seul, 1-2 liés, anti-relation", Graphe({{1, 2}}), 2, {}, {{0, 1, 2}}},
        {"relation", Graphe({{0, 3}, {1, 2}, {4, 2}}), -1, {}, {{0, 3}, {1, 2, 4}}},
        // 1 opens a group of its own, which the merge pass joins to 0, 2, 3.
        {"fusion",
         Graphe({{0, 2}, {1, 3}, {2, 3}, {5, 5}, {4, 6}}),
         -1,
         {5},
         {{0, 1, 2, 3}, {4, 6}}},
    };
    for (TCas &c : cas) {
        // The stray 99 shows that the call replaces what the list held.
        QList<int32_t> isoles{99};
        QList<QList<int32_t>> groupes;
        c.graphe.Partitionner(isoles, groupes, c.borne);
        EXPECT_EQ(isoles, c.isoles) << c.nom;
        EXPECT_EQ(groupes, c.groupes) << c.nom;
    }
}

TEST(Graphe, CliquesMaximales) {
    struct TCas {
        const char *nom;
        TGrapheNonOriente graphe;
        QList<QList<int32_t>> cliques;
    };
    // Relations set and then removed leave nodes 0 to 2 known, so each is a clique by itself. A
    // graph that never had a relation has no node and reports none.
    TGrapheNonOriente vides = Graphe({{0, 2}, {1, 2}});
    vides.SetRelation(0, 2, false);
    vides.SetRelation(1, 2, false);
    TCas cas[] = {
        {"triangle", Graphe({{0, 1}, {1, 2}, {0, 2}}), {{0, 1, 2}}},
        {"rangées sans relation", std::move(vides), {{0}, {1}, {2}}},
        {"jamais de relation", Graphe({}), {}},
        // Nodes in the order they joined: without 0, pivot 2 takes 1.
        {"chemin", Graphe({{0, 1}, {1, 2}, {2, 3}}), {{0, 1}, {2, 1}, {2, 3}}},
        {"ordre d'entrée", Graphe({{0, 3}, {3, 1}, {0, 1}, {2, 1}}), {{0, 1, 3}, {2, 1}}},
    };
    for (const TCas &c : cas) EXPECT_EQ(Cliques(c.graphe), c.cliques) << c.nom;

    // A masked node alone is not reported.
    TGrapheNonOriente g = Graphe({{0, 1}, {1, 2}});
    const std::vector<int32_t> masques{2};
    g.MasquerNoeuds(masques);
    EXPECT_EQ(Cliques(g), (QList<QList<int32_t>>{{0, 1}}));

    // A subgraph reports the viewed graph's numbers and masks through it.
    TGrapheNonOriente grand = Graphe({{4, 7}, {7, 9}});
    TSousGraphe sous(grand);
    // The position in this list is the subgraph's own index: 0 stands for 9, 1 for 7 and 2 for 4.
    const std::vector<int32_t> noeuds{9, 7, 4};
    sous.Constituer(noeuds);
    EXPECT_EQ(sous.GetIndiceMax(), 2);
    // Asks about 9 and 7 through their local indices, while the cliques below come out with the
    // viewed graph's numbers.
    EXPECT_TRUE(sous.EnRelation(0, 1));
    EXPECT_EQ(Cliques(sous), (QList<QList<int32_t>>{{9, 7}, {4, 7}}));
    const std::vector<int32_t> premier{0};
    sous.MasquerNoeuds(premier);
    EXPECT_TRUE(grand.EstMasque(9));
    EXPECT_TRUE(sous.EstMasque(0));

    // A callback answering true stops the enumeration.
    int32_t appels = 0;
    EXPECT_TRUE(EnumererCliquesMaximales(Graphe({{0, 1}, {2, 3}}), [&](const QList<int32_t> &) {
        ++appels;
        return true;
    }));
    // The graph has two cliques, so a single call proves that the second was not visited.
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(
        EnumererCliquesMaximales(Graphe({{0, 1}}), [](const QList<int32_t> &) { return false; }));
}

namespace {

// Thread body: builds a path of 5000 nodes and counts its cliques in the int32_t the caller points
// to.
void *EnumererChemin(void *AResultat) {
    TGrapheNonOriente chemin;
    for (int32_t i = 0; i + 1 < 5000; ++i) chemin.SetRelation(i, i + 1, true);
    int32_t &nombre = *static_cast<int32_t *>(AResultat);
    EnumererCliquesMaximales(chemin, [&](const QList<int32_t> &AClique) {
        // Each clique of a path is a pair. A clique of another size adds a million, more than the
        // whole expected total, so it cannot pass unnoticed.
        nombre += AClique.size() == 2 ? 1 : 1000000;
        return false;
    });
    return nullptr;
}

} // namespace

// One decision per node: a deep graph must not depend on the thread's stack.
TEST(Graphe, CliquesDUnCheminProfondSurUnePetitePile) {
    pthread_attr_t attributs;
    pthread_attr_init(&attributs);
    // Must be set before the thread is created. Recursing once per node over 5000 nodes would have
    // only about 52 bytes a level in 256 KiB.
    pthread_attr_setstacksize(&attributs, 256 * 1024);
    int32_t nombre = 0;
    pthread_t fil;
    // Stops the test on failure, since fil would then hold no thread to join.
    ASSERT_EQ(pthread_create(&fil, &attributs, &EnumererChemin, &nombre), 0);
    // The thread writes to a local variable of this function, so it must have ended before the
    // count is read and before the function returns.
    pthread_join(fil, nullptr);
    pthread_attr_destroy(&attributs);
    // A path of 5000 nodes has 4999 links, each a maximal clique.
    EXPECT_EQ(nombre, 4999);
}
