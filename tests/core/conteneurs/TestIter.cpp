#include "core/conteneurs/Iter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

template <class T> std::vector<T> Tout(const TIter<T> &A) {
    std::vector<T> r;
    for (const T &e : A) r.push_back(e);
    return r;
}

} // namespace

// The ranges, their ends and their restart: a reversed range is empty, the last number does
// not wrap, and an exhausted range starts again by itself.
TEST(Iter, Intervalles) {
    const struct {
        uint32_t Min, Max;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {0, 0, {0}},
        {2, 5, {2, 3, 4, 5}},
        {5, 2, {}},
        {std::numeric_limits<uint32_t>::max() - 1,
         std::numeric_limits<uint32_t>::max(),
         {std::numeric_limits<uint32_t>::max() - 1, std::numeric_limits<uint32_t>::max()}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Min);
        const TIter<uint32_t> r = TIterUtil::FromRange(k.Min, k.Max);
        EXPECT_EQ(Tout(r), k.Attendu);
        EXPECT_EQ(Tout(r), k.Attendu);
    }
    const TIter<uint32_t> r = TIterUtil::FromRange(1, 3);
    uint32_t e = 0;
    ASSERT_TRUE(r.Suivant(e));
    r.Reinit();
    EXPECT_EQ(Tout(r), (std::vector<uint32_t>{1, 2, 3}));
}

// Nothing is computed before it is asked for; a chain restarts through every step, the
// stop of TakeWhile included.
TEST(Iter, EvaluationParesseuseEtRedemarrage) {
    int appels = 0;
    const TIter<int> carres = TIter<int>::Create({1, 2, 3, 4, 5, 6})
                                  .Filter([](const int &A) { return A % 2 == 0; })
                                  .Map([&appels](const int &A) {
                                      ++appels;
                                      return A * A;
                                  });
    EXPECT_EQ(appels, 0);
    int premier = 0;
    ASSERT_TRUE(carres.Suivant(premier));
    EXPECT_EQ(premier, 4);
    EXPECT_EQ(appels, 1);
    carres.Reinit();
    EXPECT_EQ(Tout(carres), (std::vector<int>{4, 16, 36}));

    const TIter<int> debut =
        TIter<int>::Create({3, 1, 4, 1, 5}).TakeWhile([](const int &A) { return A < 5; });
    EXPECT_EQ(Tout(debut), (std::vector<int>{3, 1, 4, 1}));
    EXPECT_TRUE(Tout(debut).empty());
    debut.Reinit();
    EXPECT_EQ(Tout(debut), (std::vector<int>{3, 1, 4, 1}));
}

// IsEmpty gives back the element it looked at when the sequence can restart; ForEach and
// Flatten go through everything, empty inner sequences included.
TEST(Iter, VideAccumulationEtAplatissement) {
    EXPECT_TRUE(TIter<int>().IsEmpty());
    EXPECT_TRUE(TIter<int>::Create({}).IsEmpty());
    const TIter<int> s = TIter<int>::Create({7, 8});
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(Tout(s), (std::vector<int>{7, 8}));

    int somme = 0;
    TIterUtil::FromRange(1, 4).ForEach(somme, [](int &A, const uint32_t &E) { A += int(E); });
    EXPECT_EQ(somme, 10);

    const TIter<int> plat = TIterUtil::Flatten(TIter<TIter<int>>::Create(
        {TIter<int>::Create({1, 2}), TIter<int>::Create({}), TIter<int>::Create({3})}));
    EXPECT_EQ(Tout(plat), (std::vector<int>{1, 2, 3}));
}
