#include "calc/coherence/RessourcesVerificateur.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TParties = std::vector<std::pair<uint32_t, uint32_t>>;

} // namespace

TEST(RessourcesVerificateur, CliqueDePartiesDeClasse) {
    auto toutes = [](uint32_t, uint32_t) { return true; };
    // 1-2, 1-3, 2-3 in conflict, 4 with nobody: the triangle wins over the heavy lone part
    // only when it weighs more.
    auto triangle = [](uint32_t A, uint32_t B) { return A != 4 && B != 4; };
    const struct {
        TParties parties;
        std::function<bool(uint32_t, uint32_t)> conflit;
        uint32_t poids;
        QList<uint32_t> meilleur;
    } cas[] = {
        {{{3, 1}, {2, 2}, {4, 3}}, toutes, 9, {1, 2, 3}},
        {{{3, 1}, {2, 2}, {4, 3}, {5, 4}}, triangle, 9, {1, 2, 3}},
        {{{3, 1}, {2, 2}, {4, 3}, {10, 4}}, triangle, 10, {4}},
        {{{1, 7}}, toutes, 1, {7}},
    };
    for (const auto &k : cas) {
        TypeEnsembleCardinal meilleur{99};
        EXPECT_EQ(TVClasse::CliqueMaximum(k.parties, k.conflit, meilleur), k.poids) << k.poids;
        EXPECT_EQ(meilleur.Items(), k.meilleur) << k.poids;
    }
    // No part: 0, and the best set is left as it was.
    TypeEnsembleCardinal meilleur{99};
    uint32_t appels = 7;
    EXPECT_EQ(TVClasse::CliqueMaximum({}, toutes, meilleur, &appels), 0u);
    EXPECT_EQ(meilleur.Items(), (QList<uint32_t>{99}));
    EXPECT_EQ(appels, 0u);
}

TEST(RessourcesVerificateur, CliqueBorneeDesLePremierAppel) {
    // Thirty parts of equal weight in a dense graph with no large clique: the cut on the
    // remaining weight hardly helps, and the search must still stop within its budget.
    TParties parties;
    for (uint32_t k = 1; k <= 30; ++k) parties.push_back({1, k});
    auto dense = [](uint32_t A, uint32_t B) { return (A + B) % 3 != 0 && (A * B) % 7 != 1; };
    TypeEnsembleCardinal meilleur;
    uint32_t appels = 0;
    const uint32_t poids = TVClasse::CliqueMaximum(parties, dense, meilleur, &appels);
    EXPECT_LE(appels, TVClasse::BudgetCliqueMaximum);
    EXPECT_EQ(poids, uint32_t(meilleur.Count()));
    // Whatever was found is a clique.
    for (int32_t i = 0; i < meilleur.Count(); ++i)
        for (int32_t j = i + 1; j < meilleur.Count(); ++j)
            EXPECT_TRUE(dense(meilleur.GetVal(i), meilleur.GetVal(j)));
    // Weights that never allow a cut: an empty relation still ends within the budget.
    TypeEnsembleCardinal aucun;
    EXPECT_EQ(TVClasse::CliqueMaximum(
                  parties, [](uint32_t, uint32_t) { return false; }, aucun, &appels),
              1u);
    EXPECT_LE(appels, TVClasse::BudgetCliqueMaximum);
}
