/*
 * Exercises the collections keyed or ordered by occupations, an occupation being a place, a
 * duration, a period and a domain of weeks. It covers a sorted set, a mapping from numbers to such
 * sets, a single and a multiple association, and a list of option rectangles searched by point or
 * by overlap. The multiple association is the subtle one, because adding an occupation may merge
 * with or replace one already stored under the same key.
 */
#include "calc/conteneurs/CollectionsPlaceEtDuree.h"

#include "core/socle/Exceptions.h"
#include "school/types/SemainesEssai.h"

#include <gtest/gtest.h>

namespace {
constexpr TypeGenrePeriode AB = TypeGenrePeriode::SemaineAB;
// With the defaults, two calls giving the same place and duration build equal occupations, which
// the duplicate and lookup checks rely on.
TypePlaceEtDuree PD(uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine = Semaines(1, 4),
                    TypeGenrePeriode APeriode = AB) {
    return TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine);
}
} // namespace

TEST(CollectionsPlaceEtDuree, EnsembleTrie) {
    TypeEnsemblePlaceEtDuree e;
    EXPECT_TRUE(e.Add(PD(3, 1)));
    EXPECT_TRUE(e.Add(PD(5, 2)));
    EXPECT_FALSE(e.Add(PD(3, 1)));
    EXPECT_TRUE(e.Add(PD(1, 1)));
    EXPECT_EQ(e.Count(), 3);
    // The set is now 1, 3, 5 by place: index -1 reads the last element, while an index equal to
    // Count() throws.
    EXPECT_EQ(e.GetVal(-1), PD(5, 2));
    EXPECT_EQ(e.GetVal(0), PD(1, 1));
    EXPECT_THROW(e.GetVal(e.Count()), ERangeError);
}

TEST(CollectionsPlaceEtDuree, MappingDesEnsembles) {
    MappingCardinalEnsemblePlaceEtDuree m(true);
    m.AddTo(7, PD(3, 1));
    m.AddTo(8, PD(1, 1));
    m.AddTo(8, PD(2, 1));
    EXPECT_EQ(m.GetValue(7).Count(), 1);
    // An absent key reads as an empty set without being created: Count() is still 2 at the end.
    EXPECT_EQ(m.GetValue(9).Count(), 0);
    // Fewer elements sort first: 7 then 8; growing 7 past 8 moves it.
    QList<uint32_t> cles;
    for (uint32_t k : m.Keys(true, true)) cles << k;
    // The larger set comes first with these arguments: 8 holds two occupations and 7 holds one.
    // Two more additions give 7 three, and the order turns round.
    EXPECT_EQ(cles, (QList<uint32_t>{8, 7}));
    m.AddTo(7, PD(4, 1));
    m.AddTo(7, PD(5, 1));
    cles.clear();
    for (uint32_t k : m.Keys(true, true)) cles << k;
    EXPECT_EQ(cles, (QList<uint32_t>{7, 8}));
    EXPECT_EQ(m.Count(), 2);
}

TEST(CollectionsPlaceEtDuree, Associations) {
    TPtr<TAssociationCardinalPlaceEtDuree> a = Creer<TAssociationCardinalPlaceEtDuree>();
    a->SetValeur(4, PD(3, 1));
    EXPECT_TRUE(a->HasKey(4));
    uint32_t cle = 0;
    EXPECT_TRUE(a->HasValue(PD(3, 1), cle));
    EXPECT_EQ(cle, 4u);
    // The empty occupation removes the key.
    a->SetValeur(4, TypePlaceEtDuree());
    EXPECT_FALSE(a->HasKey(4));

    TPtr<TMultiAssociationCardinalPlaceEtDuree> m =
        Creer<TMultiAssociationCardinalPlaceEtDuree>(true);
    m->AjouterOuRetirer(1, PD(3, 2, Semaines(1, 2)), true);
    m->AjouterOuRetirer(1, PD(6, 1), true);
    m->AjouterOuRetirer(2, PD(6, 1), true);
    // Count() gives the number of keys: three pairs are stored, under two keys.
    EXPECT_EQ(m->Count(), 2);
    // Same place, period and duration: the domains are joined.
    EXPECT_EQ(m->AjouterPlaceEtDuree(1, 3, 2, AB, Semaines(3, 4)), Semaines(1, 4));
    // A shorter stored occupation over the same weeks gives way to the longer one.
    EXPECT_EQ(m->AjouterPlaceEtDuree(2, 6, 3, AB, Semaines(1, 4)), Semaines(1, 4));
    QList<TypePlaceEtDuree> de1, de2;
    TypePlaceEtDuree v;
    // The walk starts with PremiereValeurDeCle and goes on with ValeurSuivanteDeCle until one
    // returns false; v carries the current value from call to call.
    for (bool ok = m->PremiereValeurDeCle(1, v); ok; ok = m->ValeurSuivanteDeCle(1, v)) de1 << v;
    for (bool ok = m->PremiereValeurDeCle(2, v); ok; ok = m->ValeurSuivanteDeCle(2, v)) de2 << v;
    // Key 1 keeps its own PD(6, 1): the replacement made under key 2 does not reach it.
    EXPECT_EQ(de1, (QList<TypePlaceEtDuree>{PD(3, 2, Semaines(1, 4)), PD(6, 1)}));
    EXPECT_EQ(de2, (QList<TypePlaceEtDuree>{PD(6, 3, Semaines(1, 4))}));
    // The answer is the number of pairs removed, not of keys. Removing the last pair of key 2 then
    // removes that key too.
    EXPECT_EQ(m->RetirerCle(1), 2);
    EXPECT_TRUE(m->RetirerCouple(2, PD(6, 3, Semaines(1, 4))));
    EXPECT_EQ(m->Count(), 0);
}

TEST(CollectionsPlaceEtDuree, RectanglesDesOptionsSpeciales) {
    TypeListeRectOptionSpeciale l;
    l.insert(ROS_LettreConseilProfsLibres, {10, 10, 10, 50}); // no width
    l.insert(ROS_LettreAuxRespsDelegues, {0, 0, 20, 20});
    TypePaireRectOptionSpeciale p;
    EXPECT_TRUE(l.EstRectDePoint({10, 10}, p));
    EXPECT_EQ(p.Cle, ROS_LettreAuxRespsDelegues);
    // Right and bottom edges are outside: a rectangle from 0 to 20 holds 0 to 19.
    EXPECT_FALSE(l.EstRectDePoint({20, 5}, p));
    EXPECT_FALSE(l.EstRectDePoint({5, 20}, p));
    TypeOptionSpeciale cle;
    EXPECT_TRUE(l.EstSuperposition({15, 15, 30, 30}, cle));
    // Rectangles that merely touch at x = 20 share no area, so they do not overlap.
    EXPECT_FALSE(l.EstSuperposition({20, 0, 30, 30}, cle));
}
