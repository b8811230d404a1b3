/*
 * Checks a heap of signed keys with unsigned values, extracted by greatest or smallest key
 * according to the constructor's flag. Equal keys come out by increasing value whichever way the
 * keys run. Storage is held in blocks that follow the number of entries, and an empty heap answers
 * 0 instead of failing. The last test compares the whole extraction order with a full sort.
 */
#include "calc/conteneurs/Tas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Empties the heap as it reads it, so the result is the extraction order and the heap cannot be
// read twice.
std::vector<uint32_t> Vider(TTas &ATas) {
    std::vector<uint32_t> r;
    while (ATas.Encore()) r.push_back(ATas.Extraire());
    return r;
}

} // namespace

TEST(Tas, OrdreDesClesEtDesValeurs) {
    struct Cas {
        bool supEnTete;
        std::vector<std::pair<int32_t, uint32_t>> paires;
        // Holds the values, not the keys, in extraction order. In the first case key 7 gives 1,
        // then the two keys 5 give 2 before 9.
        std::vector<uint32_t> attendu;
    };
    const Cas cas[] = {
        {true, {{5, 9}, {5, 2}, {7, 1}}, {1, 2, 9}},
        {false, {{5, 9}, {5, 2}, {7, 1}}, {2, 9, 1}},
        // Signed keys: a negative key is below every positive one.
        {true, {{-3, 1}, {2, 2}, {-1, 3}}, {2, 3, 1}},
        {false, {{-3, 1}, {2, 2}, {-1, 3}}, {1, 3, 2}},
        // Equal keys, unsigned values: the greatest value comes last in both orders.
        {true, {{0, 0xFFFFFFFFu}, {0, 7}, {0, 0}}, {0, 7, 0xFFFFFFFFu}},
    };
    for (const Cas &c : cas) {
        TTas tas(c.supEnTete);
        for (auto [cle, val] : c.paires) tas.Inserer(cle, val);
        EXPECT_EQ(Vider(tas), c.attendu);
    }
}

TEST(Tas, VideRendZeroSansRienChanger) {
    TTas tas(true);
    EXPECT_FALSE(tas.Encore());
    // 0 can also be a stored value, so Encore or Nombre is needed to tell an empty heap from a
    // real 0.
    EXPECT_EQ(tas.Top(), 0u);
    EXPECT_EQ(tas.TopCle(), 0);
    EXPECT_EQ(tas.Extraire(), 0u);
    EXPECT_EQ(tas.Nombre(), 0u);
    EXPECT_EQ(tas.NombreBlocs(), 0u);
    // Inserting after the failed extraction shows that it left the count intact.
    tas.Inserer(-4, 8);
    EXPECT_EQ(tas.Top(), 8u);
    EXPECT_EQ(tas.TopCle(), -4);
}

TEST(Tas, LeStockageSuitLeNombreParBlocs) {
    TTas tas(false);
    // A block holds 64 entries: these fill the first exactly, and the next insertion opens a
    // second.
    for (uint32_t i = 0; i < 64; ++i) tas.Inserer(int32_t(i), i);
    EXPECT_EQ(tas.NombreBlocs(), 1u);
    tas.Inserer(100, 100);
    EXPECT_EQ(tas.NombreBlocs(), 2u);
    EXPECT_EQ(tas.Extraire(), 0u);
    EXPECT_EQ(tas.Nombre(), 64u);
    // Back at 64 entries, the second block is released at once. The first one goes only with the
    // last entry.
    EXPECT_EQ(tas.NombreBlocs(), 1u);
    while (tas.Nombre() > 1) tas.Extraire();
    EXPECT_EQ(tas.NombreBlocs(), 1u);
    EXPECT_EQ(tas.Extraire(), 100u);
    EXPECT_EQ(tas.NombreBlocs(), 0u);
}

TEST(Tas, InitVideEtPermetDeRemplirAussitot) {
    TTas tas(true);
    for (int32_t i = 0; i < 200; ++i) tas.Inserer(i, uint32_t(i));
    tas.Init();
    EXPECT_FALSE(tas.Encore());
    EXPECT_EQ(tas.NombreBlocs(), 0u);
    tas.Inserer(1, 11);
    tas.Inserer(3, 33);
    // Init keeps the direction chosen at construction: key 3 still comes before key 1.
    EXPECT_EQ(Vider(tas), (std::vector<uint32_t>{33, 11}));
}

TEST(Tas, SuitUnTriCompletSurDesPairesAuHasard) {
    // A fixed seed makes every run use the same pairs.
    std::mt19937 gen(42);
    // 101 possible keys for 1000 draws force equal keys, so the order among values is tested as
    // well.
    std::uniform_int_distribution<int32_t> cles(-50, 50);
    std::vector<std::pair<int32_t, uint32_t>> paires;
    TTas tas(true);
    for (uint32_t i = 0; i < 1000; ++i) {
        paires.push_back({cles(gen), gen()});
        tas.Inserer(paires.back().first, paires.back().second);
    }
    // Restates the heap's order: decreasing key, then increasing value.
    std::sort(paires.begin(), paires.end(), [](const auto &A, const auto &B) {
        return A.first != B.first ? A.first > B.first : A.second < B.second;
    });
    std::vector<uint32_t> attendu;
    for (const auto &p : paires) attendu.push_back(p.second);
    EXPECT_EQ(Vider(tas), attendu);
}
