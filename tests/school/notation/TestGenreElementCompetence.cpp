/*
 * Checks how nodes, each a kind paired with a number, are compared and kept in a sorted set. The
 * set and the comparison have to agree on one order, in which the number matters only between
 * nodes of the same kind.
 */
#include "school/notation/GenreElementCompetence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using TNoeud = TypeGenreElementCompetenceEtNumero;

// By kind in the enumeration's order, then by number.
TEST(GenresElementCompetence, EnsembleOrdonne) {
    TypeEnsembleGenreElementCompetenceEtNumero e;
    EXPECT_TRUE(e.Add(TNoeud::Create(tGEC_SousItem, 3)));
    EXPECT_TRUE(e.Add(TNoeud::Create(tGEC_Competence, 7)));
    EXPECT_TRUE(e.Add(TNoeud::Create(tGEC_Competence, 2)));
    // A pair already present is refused by returning false, and the set keeps a single copy.
    EXPECT_FALSE(e.Add(TNoeud::Create(tGEC_Competence, 7)));
    std::vector<TNoeud> vus;
    for (const TNoeud &n : e) vus.push_back(n);
    // Sub-item 3 comes after competence 7: the kind outweighs the smaller number.
    const std::vector<TNoeud> attendu{TNoeud::Create(tGEC_Competence, 2),
                                      TNoeud::Create(tGEC_Competence, 7),
                                      TNoeud::Create(tGEC_SousItem, 3)};
    EXPECT_EQ(vus, attendu);
    EXPECT_TRUE(e.Contains(TNoeud::Create(tGEC_SousItem, 3)));
    EXPECT_FALSE(e.Contains(TNoeud::Create(tGEC_Competence, 3)));
    // Number 2 is present, but as a competence; both halves must match.
    EXPECT_FALSE(e.Contains(TNoeud::Create(tGEC_Palier, 2)));
}

TEST(GenresElementCompetence, Comparaison) {
    const struct {
        TNoeud a, b;
        int32_t attendu;
    } cas[] = {
        {TNoeud::Create(tGEC_Palier, 9), TNoeud::Create(tGEC_Pilier, 1), -1},
        {TNoeud::Create(tGEC_SousItem, 1), TNoeud::Create(tGEC_ElementPilier, 9), 1},
        {TNoeud::Create(tGEC_Competence, 4), TNoeud::Create(tGEC_Competence, 5), -1},
        {TNoeud::Create(tGEC_Competence, 4), TNoeud::Create(tGEC_Competence, 4), 0},
    };
    for (const auto &c : cas) {
        // Compare must give exactly -1, 0 or 1, and both operators must agree with its sign.
        EXPECT_EQ(TCompareTypeGenreEltCompetenceEtNumero::Compare(c.a, c.b), c.attendu);
        EXPECT_EQ(c.a < c.b, c.attendu < 0);
        EXPECT_EQ(c.a == c.b, c.attendu == 0);
    }
}
} // namespace
