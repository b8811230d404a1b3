#include "school/previsionnel/ListeCompositionCoursPrev.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double Heure = 1.0 / 24;

TypeCompositionCoursPrev Ligne(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                               bool ADedoublement = false) {
    return TypeCompositionCoursPrev{ANombre, {AHeures * Heure}, AQuinzaine, ADedoublement};
}

} // namespace

// Only the count may differ; lengths compare exactly, so an undefined length matches nothing.
TEST(CompositionCoursPrev, Compatible) {
    struct Cas {
        TypeCompositionCoursPrev a, b;
        bool compatible;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Cas cas[] = {
        {Ligne(2, 1), Ligne(3, 1), true},
        {Ligne(0, 1), Ligne(7, 1), true},
        {Ligne(1, 1), Ligne(1, 1, true), false},
        {Ligne(1, 1), Ligne(1, 1, false, true), false},
        {Ligne(1, 1), Ligne(1, 2), false},
        {Ligne(1, 1), TypeCompositionCoursPrev{1, {Heure + 1e-15}, false, false}, false},
        {TypeCompositionCoursPrev{1, {nan}, false, false},
         TypeCompositionCoursPrev{1, {nan}, false, false}, false},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(c.a.Compatible(c.b), c.compatible);
        EXPECT_EQ(c.b.Compatible(c.a), c.compatible);
    }
}

// Growth to 8, then by half; a 9th line in a storage of 8 gives 12.
TEST(ListeCompositionCoursPrev, Croissance) {
    TypeListeCompositionCoursPrev l;
    EXPECT_EQ(l.Capacite(), 0);
    l.Append(Ligne(1, 1));
    EXPECT_EQ(l.Capacite(), 8);
    for (uint32_t i = 2; i <= 8; ++i) l.Append(Ligne(i, 1));
    EXPECT_EQ(l.Capacite(), 8);
    l.Append(Ligne(9, 1));
    EXPECT_EQ(l.Capacite(), 12);
    EXPECT_EQ(l.Count(), 9);
    EXPECT_EQ(l[8].NombreCours, 9u);
}

// Negative positions count from the end; the others out of range raise the range error,
// reading and writing alike, and a refused write changes nothing.
TEST(ListeCompositionCoursPrev, Positions) {
    TypeListeCompositionCoursPrev l{Ligne(1, 1), Ligne(2, 1), Ligne(3, 2)};
    EXPECT_EQ(l[-1].NombreCours, 3u);
    EXPECT_EQ(l.GetVal(-3).NombreCours, 1u);
    l.SetItem(-2, Ligne(5, 1, true));
    EXPECT_EQ(l[1], Ligne(5, 1, true));
    for (const int32_t pos : {3, -4, 100}) {
        try {
            (void)l[pos];
            ADD_FAILURE() << pos;
        } catch (const ERangeError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
        }
        EXPECT_THROW(l.SetItem(pos, Ligne(9, 9)), ERangeError);
    }
    EXPECT_TRUE(l.IsEqual({Ligne(1, 1), Ligne(5, 1, true), Ligne(3, 2)}));
}

// A copy shares the lines until one of them writes: the other keeps what it had, and so
// does an enumeration started before the write.
TEST(ListeCompositionCoursPrev, CopieSurEcriture) {
    TypeListeCompositionCoursPrev original{Ligne(1, 1), Ligne(2, 2)};
    TypeListeCompositionCoursPrev copie = original;
    auto it = original.GetEnumerator();
    copie.SetItem(0, Ligne(4, 1));
    copie.Append(Ligne(6, 3));
    original.SetItem(1, Ligne(7, 7));
    EXPECT_TRUE(copie.IsEqual({Ligne(4, 1), Ligne(2, 2), Ligne(6, 3)}));
    EXPECT_TRUE(original.IsEqual({Ligne(1, 1), Ligne(7, 7)}));
    QList<uint32_t> vus;
    while (it.MoveNext()) vus.append(it.GetCurrent().NombreCours);
    EXPECT_EQ(vus, (QList<uint32_t>{1, 2}));
}

// Searches and equality compare every field, the count included.
TEST(ListeCompositionCoursPrev, RechercheEtEgalite) {
    const TypeListeCompositionCoursPrev l{Ligne(1, 1), Ligne(2, 1), Ligne(1, 1)};
    EXPECT_TRUE(l.Contains(Ligne(2, 1)));
    EXPECT_FALSE(l.Contains(Ligne(3, 1)));
    EXPECT_EQ(l.IndexOf(Ligne(1, 1)), 0);
    EXPECT_EQ(l.LastIndexOf(Ligne(1, 1)), 2);
    EXPECT_LT(l.IndexOf(Ligne(1, 1, false, true)), 0);
    EXPECT_TRUE(l == (TypeListeCompositionCoursPrev{Ligne(1, 1), Ligne(2, 1), Ligne(1, 1)}));
    EXPECT_FALSE(l == (TypeListeCompositionCoursPrev{Ligne(1, 1), Ligne(2, 1)}));
}

// Grow sets the storage's length; below the count it drops the lines past it.
TEST(ListeCompositionCoursPrev, Grow) {
    TypeListeCompositionCoursPrev l{Ligne(1, 1), Ligne(2, 1), Ligne(3, 1)};
    const TypeListeCompositionCoursPrev copie = l;
    Grow(l, 20);
    EXPECT_EQ(l.Capacite(), 20);
    EXPECT_EQ(l.Count(), 3);
    Grow(l, 2);
    EXPECT_EQ(l.Capacite(), 2);
    EXPECT_TRUE(l.IsEqual({Ligne(1, 1), Ligne(2, 1)}));
    l.Append(Ligne(4, 1));
    EXPECT_EQ(l.Capacite(), 8);
    EXPECT_EQ(copie.Count(), 3);
    EXPECT_EQ(copie[2].NombreCours, 3u);
    EXPECT_THROW(Grow(l, -1), ERangeError);
    EXPECT_EQ(l.Count(), 3);
}
