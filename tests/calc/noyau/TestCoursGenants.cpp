/*
 * Tests the lists of blocking courses kept for each place, and the selections read from them.
 * AjouterGenant files a course under a place with its cycles and a flag saying whether it blocks
 * directly; a selection then walks the list from its head and lets through the courses that match
 * a domain, a cycle or the direct flag. Copies between containers and reuse after Vider are
 * covered as well.
 */
#include "calc/noyau/CoursGenants.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TypeDomaine DomG(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }

std::vector<uint32_t> Enumerer(const TGenants &ASelection) {
    std::vector<uint32_t> r;
    TEnumerateurGenants e = ASelection.GetEnumerator();
    while (e.MoveNext()) r.push_back(e.Current());
    return r;
}

} // namespace

TEST(CoursGenants, ListesTrieesEtDomainesUnis) {
    TGenantsParPlace g(4);
    g.AjouterGenant(9, 1, DomG({1}), false);
    g.AjouterGenant(3, 1, DomG({1}), false);
    g.AjouterGenant(5, 1, DomG({2}), true);
    g.AjouterGenant(7, 2, 1u, false);
    // The same course at the same place is merged into one node: its cycles become 1 and 2, while
    // the direct domain takes just 2, the cycle added with the flag.
    g.AjouterGenant(7, 2, 2u, true);
    EXPECT_EQ(Enumerer(g.GetTGenants(1, 0)), (std::vector<uint32_t>{}));
    EXPECT_EQ(Enumerer(TGenants::CreateDomaine(g.Tete(1), DomG({1, 2}), false)),
              (std::vector<uint32_t>{3, 5, 9}));
    ASSERT_NE(g.Tete(2), nullptr);
    EXPECT_EQ(g.Tete(2)->FGenantSuivant, nullptr);
    EXPECT_EQ(g.Tete(2)->Domaine, DomG({1, 2}));
    EXPECT_EQ(g.Tete(2)->DomaineOuDirect, DomG({2}));
    EXPECT_EQ(g.GetGenants(1, DomG({2})), TypeEnsembleCardinal({5}));

    // Cycles 0 and above 63, and places outside the lists, add nothing.
    g.AjouterGenant(4, 3, 0u, true);
    g.AjouterGenant(4, 3, 64u, true);
    g.AjouterGenant(4, 4, DomG({1}), true);
    g.AjouterGenant(4, -1, DomG({1}), true);
    EXPECT_EQ(g.Tete(3), nullptr);
}

TEST(CoursGenants, Selections) {
    TGenantsParPlace g(2);
    g.AjouterGenant(3, 0, DomG({1}), false);
    g.AjouterGenant(5, 0, DomG({1, 2}), true);
    g.AjouterGenant(8, 0, DomG({2}), false);

    // Courses in the way only indirectly are not direct.
    EXPECT_EQ(Enumerer(g.GetGenantsDirects(0, DomG({1, 2}))), (std::vector<uint32_t>{5}));
    EXPECT_EQ(Enumerer(g.GetTGenants(0, 2)), (std::vector<uint32_t>{5, 8}));

    // Unique is the course number when the selection lets exactly one course through, and 0 both
    // for none and for several.
    struct Cas {
        TGenants Selection;
        uint32_t Unique;
    };
    const Cas cas[] = {
        {g.GetTGenants(0, 1), 0}, // 3 and 5
        {g.GetTGenants(0, 3), 0}, // none
        {g.GetGenantsDirects(0, DomG({2})), 5},
        {TGenants::CreateDomaine(g.Tete(0), DomG({1}), true), 5},
        {TGenants::CreateSolo(12), 12},
    };
    for (const Cas &c : cas) {
        TGenants s = c.Selection;
        EXPECT_EQ(s.GetUnique(), c.Unique);
        EXPECT_EQ(s.FSolo, c.Unique);
        if (c.Unique) {
            EXPECT_EQ(Enumerer(s), (std::vector<uint32_t>{c.Unique}));
        }
    }
    // The head counts, whatever the filter.
    EXPECT_TRUE(g.GetTGenants(0, 3).NonVide());
    EXPECT_FALSE(g.GetTGenants(1, 1).NonVide());
    EXPECT_EQ(Enumerer(TGenants::CreateSolo(12)), (std::vector<uint32_t>{12}));
}

TEST(CoursGenants, CopiesEtRecyclage) {
    TGenantsParPlace g(3);
    g.AjouterGenant(3, 0, DomG({1}), true);
    g.AjouterGenant(4, 2, DomG({2}), true);
    // Starts with one place and must grow to the three of g. The copy keeps the courses but loses
    // the direct flag, so GetGenantsDirects finds nothing.
    TGenantsCollectifsParPlace copie(1);
    copie.Copier(g);
    EXPECT_EQ(copie.NombrePlaces(), 3);
    EXPECT_EQ(copie.GetGenants(0, DomG({1})), TypeEnsembleCardinal({3}));
    EXPECT_EQ(Enumerer(copie.GetGenantsDirects(0, DomG({1}))), (std::vector<uint32_t>{}));

    TGenantsParPlace h(3);
    h.AjouterGenant(9, 2, DomG({1}), false);
    // Replaces the list at place 2: course 9 goes, course 4 comes.
    h.CopierALaPlace(g, 2);
    EXPECT_EQ(h.GetGenants(2, DomG({1, 2})), TypeEnsembleCardinal({4}));
    h.CopierALaPlace(g, 5);

    g.Vider();
    for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(g.Tete(p), nullptr);
    // Nodes given back are handed out again after a Vider.
    for (int tour = 0; tour < 3; ++tour) {
        for (uint32_t n = 1; n <= 50; ++n) g.AjouterGenant(n, int32_t(n % 3), DomG({1}), true);
        // Numbers 1, 4 and so on up to 49 leave remainder 1: 17 courses.
        EXPECT_EQ(g.GetGenants(1, DomG({1})).Count(), 17);
        g.Vider();
    }
}
