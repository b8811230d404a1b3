/*
 * Covers the small containers used by the calculation: an array of week domains, mappings between
 * simple types, an ordered set of number pairs, helpers for sets of 0 to 255 and a value computed
 * on demand. The checks concentrate on the limits of each: unequal lengths, absent keys,
 * out-of-range indexes, empty sets and repeated reads.
 */
#include "calc/conteneurs/CardinalCardinal.h"
#include "calc/conteneurs/Ensemble256.h"
#include "calc/conteneurs/Lazy.h"
#include "calc/conteneurs/MappingsCalcul.h"
#include "calc/conteneurs/TableauDomaine.h"

#include "core/socle/Exceptions.h"
#include "school/types/SemainesEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TableauDomaine, EntreesEtLongueurCommune) {
    TTableauDomaine court(2), long_(4);
    long_.Initialiser(Semaines(1, 4));
    // A plain number adds that single week to the entry, here week 7 at index 0.
    court.Ajouter(7u, 0);
    court.Ajouter(Semaines(2, 3), 1);
    EXPECT_TRUE(court.Present(0, 7));
    EXPECT_EQ(court.GetDomaine(1), Semaines(2, 3));
    // Copied over the common length only.
    long_.Copier(court);
    EXPECT_EQ(long_.GetDomaine(0), Semaines(7, 7));
    // Entries 2 and 3 have no counterpart in the shorter array and keep weeks 1 to 4.
    EXPECT_EQ(long_.GetDomaine(3), Semaines(1, 4));
    long_.CalculerIntersection(court);
    EXPECT_EQ(long_.GetDomaine(1), Semaines(2, 3));
    // The same limit holds for the intersection: a missing counterpart leaves the entry alone
    // instead of emptying it.
    EXPECT_EQ(long_.GetDomaine(2), Semaines(1, 4));
    court.Vider();
    EXPECT_TRUE(court.GetDomaine(0).EstVide());
    // Vider empties the domains but keeps the length: index 0 is still readable, and index 2 was
    // never valid.
    EXPECT_THROW(court.GetDomaine(2), ERangeError);
    EXPECT_THROW(court.SetDomaine(-1, Semaines(1, 1)), ERangeError);
    EXPECT_THROW(court.Ajouter(3u, 5), ERangeError);
}

TEST(MappingsCalcul, LesAliasDesModelesDuCoeur) {
    MappingCardinalString m(true);
    m.SetValue(3, u"b"_s);
    m.SetValue(1, u"c"_s);
    m.SetValue(2, u"a"_s);
    // Reading an absent key gives the type's default value, here an empty string, and does not
    // throw.
    EXPECT_EQ(m.GetValue(9), QString());
    EXPECT_TRUE(m.HasKey(1));
    uint32_t cle = 0;
    EXPECT_TRUE(m.HasValue(u"c"_s, cle));
    EXPECT_EQ(cle, 1u);
    QList<uint32_t> parValeur;
    for (uint32_t k : m.Keys(true)) parValeur << k;
    // Sorted by value: a, b, c belong to keys 2, 3, 1.
    EXPECT_EQ(parValeur, (QList<uint32_t>{2, 3, 1}));

    // By value then key when asked.
    MappingIntegerInteger e = MappingIntegerInteger::Create(0, true);
    e.SetValue(5, 2);
    e.SetValue(-1, 2);
    e.SetValue(3, 1);
    // Overwrites the 2 stored for key 5, so three keys remain with values 0, 1 and 2, giving the
    // order 5, 3, -1.
    e.SetValue(5, 0);
    QList<int32_t> cles;
    for (const auto &p : e.GetEnumerator(true)) cles << p.Cle;
    EXPECT_EQ(cles, (QList<int32_t>{5, 3, -1}));
    EXPECT_EQ(e.Count(), 3);

    MappingCardinalDouble d = MappingCardinalDouble::CreateSimple();
    d.SetValue(4, 1.5);
    EXPECT_EQ(d.GetValue(4), 1.5);
    EXPECT_EQ(d.GetValue(5), 0.0);
}

TEST(CardinalCardinal, OrdreParPremierPuisSecond) {
    TypeEnsembleCardinalCardinal e;
    EXPECT_TRUE(e.Add(TypeCardinalCardinal::Create(2, 1)));
    EXPECT_TRUE(e.Add(TypeCardinalCardinal::Create(1, 9)));
    EXPECT_TRUE(e.Add(TypeCardinalCardinal::Create(2, 0)));
    EXPECT_FALSE(e.Add(TypeCardinalCardinal::Create(1, 9)));
    EXPECT_EQ(e.Items(), (QList<TypeCardinalCardinal>{{1, 9}, {2, 0}, {2, 1}}));
}

TEST(Ensemble256, AideDesEnsemblesDe256) {
    TypeEnsemble256 a, b;
    int32_t premier, dernier;
    // An empty set has no bounds; -1 marks both, as it cannot be a member.
    Bornes(a, premier, dernier);
    EXPECT_EQ(premier, -1);
    EXPECT_EQ(dernier, -1);
    Inclure(a, 3);
    Inclure(a, 200);
    // 256 is just past the last possible member and is ignored, hence a count of 2.
    Inclure(a, 256);
    Inclure(b, 200);
    Inclure(b, 255);
    EXPECT_EQ(Nombre(a), 2);
    UnionEnsemble256(a, b);
    Bornes(a, premier, dernier);
    EXPECT_EQ(premier, 3);
    EXPECT_EQ(dernier, 255);
    // The union left 3, 200 and 255 in a; taking away 200 and 255 leaves 3.
    DifferenceEnsemble256(a, b);
    EXPECT_EQ(Nombre(a), 1);
    EXPECT_TRUE(a.Contient(3));
}

TEST(Lazy, CalculeUneFoisALaPremiereLecture) {
    int32_t appels = 0;
    // The function counts its own calls, so the single call asserted below shows that both reads
    // share one result.
    TLazy<QList<int32_t>> l([&] {
        ++appels;
        return QList<int32_t>{1, 2};
    });
    EXPECT_FALSE(l.EstCalculee());
    EXPECT_EQ(l->size(), 2);
    EXPECT_EQ((*l).front(), 1);
    EXPECT_EQ(appels, 1);
}
