#include "services/nomenclatures/RandomObjet.h"

#include "services/responsables/ServicesResponsablesEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct CasInterdits {
    uint32_t Max;
    std::vector<uint32_t> Interdits;
    std::set<uint32_t> Autorisees;
};

const CasInterdits CasTirage[] = {
    {5, {1, 2, 3, 4}, {5}},
    {5, {2, 3, 4, 5}, {1}},
    {5, {}, {1, 2, 3, 4, 5}},
    {6, {2, 4, 4, 6}, {1, 3, 5}},
    // Outside the range: 0 and values above the maximum forbid nothing.
    {3, {0, 7, 3}, {1, 2}},
    {1, {}, {1}},
};

// Words 0 .. n - 1 are the n ranks of the draw among the allowed values: each allowed value
// must come once, and no forbidden one ever.
TEST(RandomObjet, ChaqueRangDonneUneValeurAutoriseeDistincte) {
    for (const auto &c : CasTirage) {
        QList<uint32_t> mots;
        for (uint32_t i = 0; i < uint32_t(c.Autorisees.size()); ++i) mots << i;
        TSourceAleatoireSuite source(mots);
        TSourceAleatoireImposee imposee(source);
        std::multiset<uint32_t> tirees;
        for (qsizetype i = 0; i < mots.size(); ++i)
            tirees.insert(TRandomObjet::GetCardinal(c.Max, c.Interdits));
        EXPECT_EQ(std::set<uint32_t>(tirees.begin(), tirees.end()), c.Autorisees) << c.Max;
        EXPECT_EQ(tirees.size(), c.Autorisees.size()) << c.Max;
    }
}

TEST(RandomObjet, SansValeurAutoriseeRefuseAuLieuDeBoucler) {
    const std::vector<uint32_t> tous{3, 1, 2};
    EXPECT_THROW(TRandomObjet::GetCardinal(3, tous), EArgumentInvalide);
    EXPECT_THROW(TRandomObjet::GetCardinal(0, {}), EArgumentInvalide);
    try {
        TRandomObjet::GetCardinal(2, std::vector<uint32_t>{1, 2, 2});
        ADD_FAILURE();
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral(u"aucune valeur autorisée"));
    }
}

TEST(RandomObjet, MaximumCinqQuatrePremiersInterditsToujoursCinq) {
    const std::vector<uint32_t> interdits{1, 2, 3, 4};
    for (int i = 0; i < 200; ++i) ASSERT_EQ(TRandomObjet::GetCardinal(5, interdits), 5u);
}

// Beyond the signed range the draw is made of two halves; the last allowed value is
// reachable and the forbidden top value is never given.
TEST(RandomObjet, GrandMaximumAtteintLaDerniereValeurAutorisee) {
    const uint32_t max = 0xFFFFFFFFu;
    const std::vector<uint32_t> interdits{max};
    // Rank max - 2 (the last of max - 1 allowed values), as two 16-bit halves.
    const uint32_t rang = max - 2;
    TSourceAleatoireSuite source({rang >> 16, rang & 0xFFFFu});
    TSourceAleatoireImposee imposee(source);
    EXPECT_EQ(TRandomObjet::GetCardinal(max, interdits), max - 1);
}

} // namespace
