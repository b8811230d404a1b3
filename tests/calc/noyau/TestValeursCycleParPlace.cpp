#include "calc/noyau/ValeursCycleParPlace.h"
#include "calc/noyau/ValeursCycleParPlacePlus.h"

#include <gtest/gtest.h>

namespace {
TypeDomaine DomV(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(ValeursCycleParPlace, IncrementSaturant) {
    struct Cas {
        int32_t Valeur, Increment, Attendu;
    };
    const Cas cas[] = {
        {ValeurPlace::Max - 999, 1000, ValeurPlace::Max},
        {ValeurPlace::Max - 1000, 1000, ValeurPlace::Max},
        {ValeurPlace::Max - 1001, 1000, ValeurPlace::Max - 1},
        {ValeurPlace::Marque + 999, -1000, ValeurPlace::Min},
        {ValeurPlace::Marque + 1001, -1000, ValeurPlace::Marque + 1},
        {ValeurPlace::Marque, 1000, ValeurPlace::Marque},
        {ValeurPlace::Marque, -1000, ValeurPlace::Marque},
        {5, 0, 5},
        {5, -7, -2},
    };
    for (const Cas &c : cas) {
        TValeursCycleParPlace v(2);
        v.SetValeur(3, 1, c.Valeur);
        v.IncrementerValeur(3u, 1, c.Increment);
        EXPECT_EQ(v.GetValeur(3, 1), c.Attendu) << c.Valeur << " + " << c.Increment;
        v.SetValeur(3, 1, c.Valeur);
        v.IncrementerValeur(DomV({3}), 1, c.Increment);
        EXPECT_EQ(v.GetValeur(3, 1), c.Attendu) << c.Valeur << " + " << c.Increment;
    }
}

// The decrement's short form answers what the general increment answers, at every edge of
// the saturation and of the mark.
TEST(ValeursCycleParPlace, DecrementCommeIncrementNegatif) {
    using namespace ValeurPlace;
    const int32_t valeurs[] = {INT32_MIN, Marque, Min,     Min + 1, Min + 2,       -1,
                               0,         1,      Max - 1, Max,     Marque + 1000, Marque + 1001};
    const int32_t decrements[] = {1, 2, 1000, 1001, Max - 1, Max};
    for (const int32_t v : valeurs)
        for (const int32_t d : decrements)
            EXPECT_EQ(Decrementer(v, d), Incrementer(v, -d)) << v << " - " << d;
}

TEST(ValeursCycleParPlace, MoyenneEtMaximum) {
    TValeursCycleParPlace v(1);
    EXPECT_EQ(v.GetValeurMoyenneSurDomaine(TypeDomaine(), 0), 0);
    EXPECT_EQ(v.GetValeurMaxSurDomaine(TypeDomaine(), 0), INT32_MIN);
    v.SetValeur(1, 0, 3);
    v.SetValeur(2, 0, -6);
    EXPECT_EQ(v.GetValeurMoyenneSurDomaine(DomV({1, 2}), 0), -1);
    EXPECT_EQ(v.GetValeurMaxSurDomaine(DomV({1, 2}), 0), 3);
    v.SetValeur(1, 0, ValeurPlace::Max);
    v.SetValeur(2, 0, -1000);
    EXPECT_EQ(v.GetValeurMoyenneSurDomaine(DomV({1, 2}), 0), ValeurPlace::Max);
    EXPECT_EQ(v.GetValeurMaxSurDomaine(DomV({1, 2}), 0), ValeurPlace::Max);
}

// An evaluation on one cycle after another leaves nothing of the first, and clears only the
// cycles written since.
TEST(ValeursCycleParPlace, EffacementDesCyclesSalis) {
    TValeursCycleParPlace v(40);
    v.InitialiserValeurs(7, DomV({1}));
    v.IncrementerValeur(1u, 5, 3);
    EXPECT_EQ(v.GetValeur(1, 5), 10);
    EXPECT_EQ(v.GetValeur(2, 5), 0);
    v.InitialiserValeurs(0, DomV({2}));
    EXPECT_EQ(v.CyclesSales(), TypeDomaine());
    v.IncrementerValeur(2u, 6, -4);
    for (int32_t p = 0; p < 40; ++p) EXPECT_EQ(v.GetValeur(1, p), 0) << p;
    EXPECT_EQ(v.GetValeur(2, 6), -4);
    EXPECT_EQ(v.CyclesSales(), DomV({2}));
    v.Vider();
    EXPECT_EQ(v.GetValeur(2, 6), 0);
    // Cycles outside 1..62 and places outside the table are neither written nor read.
    v.SetValeur(0, 1, 9);
    v.SetValeur(63, 1, 9);
    v.SetValeur(1, 40, 9);
    EXPECT_EQ(v.CyclesSales(), TypeDomaine());
    EXPECT_EQ(v.GetValeur(63, 1), 0);
}

// The day of a place is found by a multiplication: for every day length, a course filling
// the day starts at its first place only, and a place's own window is itself.
TEST(ValeursCycleParPlacePlus, JourDeChaquePlace) {
    for (uint32_t ppj : {1u, 2u, 3u, 7u, 8u, 10u, 13u, 24u}) {
        TypeInfoGrilleCalcul g;
        g.PlacesParJour = ppj;
        g.JoursOuvresParCycle = 3;
        g.PlacesParCycle = 3 * ppj;
        const TValeursCycleParPlacePlus v(g);
        for (uint32_t p = 0; p < g.PlacesParCycle; ++p) {
            const auto jour = v.Fenetre(p, p, ppj);
            EXPECT_EQ(jour.Premiere, int32_t(p / ppj * ppj)) << ppj << " place " << p;
            EXPECT_EQ(jour.Derniere, int32_t(p / ppj * ppj)) << ppj << " place " << p;
            const auto seule = v.Fenetre(p, p, 1);
            EXPECT_EQ(seule.Premiere, int32_t(p)) << ppj << " place " << p;
            EXPECT_EQ(seule.Derniere, int32_t(p)) << ppj << " place " << p;
        }
    }
}
