/*
 * Checks maps that gather a domain of cycles under each key, and lists that hold numbered domains
 * or placements. Adding to a map unites the new cycles with those already stored, while removing
 * subtracts them and leaves the key in place. The lists behave as values, so a copy keeps its
 * content when the source changes afterwards.
 */
#include "school/cours/DomainePar.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/cours/ListePlaceEtDuree.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {
TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
TypeCardinalDomaine P(uint32_t ANumero, std::initializer_list<int32_t> ACycles) {
    return {ANumero, D(ACycles)};
}
} // namespace

TEST(DomainePar, UnionEtRetrait) {
    TDomaineParCardinal m(10);
    // Adding an empty domain under a new key creates no entry.
    m.AddDomaine(4, TypeDomaine());
    EXPECT_EQ(m.Count(), 0);
    m.AddDomaine(4, D({1, 2}));
    m.AddDomaine(4, D({2, 5}));
    EXPECT_EQ(m.GetDomaine(4), D({1, 2, 5}));
    // Taken to empty, the key stays.
    m.RemoveDomaine(4, D({1, 2, 5}));
    EXPECT_EQ(m.Count(), 1);
    EXPECT_TRUE(m.Contient(4));
    EXPECT_TRUE(m.GetDomaine(4).EstVide());
    // An absent key gets an entry with the empty domain.
    m.RemoveDomaine(9, D({3}));
    EXPECT_EQ(m.Count(), 2);
    // Removing nothing from an absent key creates no entry, unlike the removal of {3} just before.
    m.RemoveDomaine(12, TypeDomaine());
    EXPECT_EQ(m.Count(), 2);
    int32_t vus = 0;
    for (auto [cle, domaine] : m) {
        // Accepts the keys in either order, so the test does not depend on how the map iterates.
        EXPECT_TRUE(cle == 4 || cle == 9);
        EXPECT_TRUE(domaine.EstVide());
        ++vus;
    }
    EXPECT_EQ(vus, 2);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_TRUE(m.GetDomaine(4).EstVide());
}

TEST(DomainePar, AutresCles) {
    using enum TypeGenreRessource;
    TDomaineParDeuxRessources deux(10);
    deux.AddDomaine({Classe, Salle, 1, 2}, D({1}));
    // The order inside this key counts: swapping the two genres makes a second entry, while the
    // third call reuses the first key and gives {1, 3}.
    deux.AddDomaine({Salle, Classe, 1, 2}, D({2}));
    deux.AddDomaine({Classe, Salle, 1, 2}, D({3}));
    EXPECT_EQ(deux.Count(), 2);
    EXPECT_EQ(deux.GetDomaine({Classe, Salle, 1, 2}), D({1, 3}));

    TDomaineParEnsembleRessources ens(10);
    ens.AddDomaine({{Salle, 7}, {Classe, 2}}, D({1}));
    // A set key ignores the order in which its resources are listed, so both calls feed one entry.
    ens.AddDomaine({{Classe, 2}, {Salle, 7}}, D({4}));
    EXPECT_EQ(ens.ListeDomaines(), QList<TypeDomaine>({D({1, 4})}));

    TDomaineParGenreRessourceEtNumero un(10);
    un.AddDomaine({Salle, 7}, D({6}));
    const auto paires = un.ToArray();
    ASSERT_EQ(paires.size(), 1);
    EXPECT_EQ(paires[0].first, TypeGenreRessourceEtNumero(Salle, 7));
    EXPECT_EQ(paires[0].second, D({6}));
}

TEST(ListeCardinalDomaine, PositionsEtCroissance) {
    TypeListeCardinalDomaine l{P(1, {1}), P(2, {2}), P(3, {3})};
    // A failed search returns the complement of the count: ~3 = -4. The number 9 is absent
    // although its domain matches the first item.
    EXPECT_EQ(l.IndexOf(P(9, {1})), -4);
    EXPECT_EQ(l.GetItem(-1), P(3, {3}));
    EXPECT_THROW(l.GetItem(3), ERangeError);
    // A negative start examines only the end of the list.
    l.Append(P(1, {1}));
    l.Append(P(5, {5}));
    // Equal items now sit at 0 and 3 in a list of five. Starting at -1 looks at index 4 alone and
    // fails, while -2 starts at index 3 and succeeds.
    EXPECT_EQ(l.IndexOf(P(1, {1}), -1), ~l.Count());
    EXPECT_EQ(l.IndexOf(P(1, {1}), -2), 3);
    EXPECT_EQ(l.LastIndexOf(P(1, {1}), 0), 3);

    TypeListeCardinalDomaine c;
    for (uint32_t i = 0; i < 8; ++i) c.Append(P(i, {1}));
    EXPECT_EQ(c.Capacite(), 8);
    // The ninth item finds the eight slots full, and capacity goes from 8 to 12.
    c.Append(P(8, {1}));
    EXPECT_EQ(c.Capacite(), 12);
}

TEST(ListeCardinalDomaine, CopieEtTri) {
    TypeListeCardinalDomaine l{P(2, {3}), P(1, {4}), P(2, {1})};
    const TypeListeCardinalDomaine copie = l;
    l.SortInPlace();
    // Items sort by number first, then by domain, so the two items numbered 2 end as {1}, {3}.
    EXPECT_TRUE(l.IsEqual({P(1, {4}), P(2, {1}), P(2, {3})}));
    EXPECT_TRUE(copie.IsEqual({P(2, {3}), P(1, {4}), P(2, {1})}));
    l.Delete(0);
    EXPECT_EQ(copie.Count(), 3);

    TypeListeCardinalDomaine a{P(5, {1})};
    // A list that already has items skips values it holds and keeps the order of arrival.
    a.AddNoDup({P(5, {1}), P(2, {1}), P(5, {1})});
    EXPECT_TRUE(a.IsEqual({P(5, {1}), P(2, {1})}));
    TypeListeCardinalDomaine vide;
    // An empty list takes the values whole: they end up sorted and the repeated one stays.
    vide.AddNoDup({P(5, {1}), P(2, {1}), P(5, {1})});
    EXPECT_TRUE(vide.IsEqual({P(2, {1}), P(5, {1}), P(5, {1})}));
}

TEST(ListePlaceEtDuree, AjoutEtLecture) {
    TypeListePlaceEtDuree l;
    const TypePlaceEtDuree a = TypePlaceEtDuree::Create(3, 2, TypeGenrePeriode::SemaineAB, D({1}));
    l.Append(a);
    const TypeListePlaceEtDuree copie = l;
    // Appending the same placement twice is allowed, and the copy taken in between still holds
    // one.
    l.Append(a);
    EXPECT_EQ(copie.Count(), 1);
    EXPECT_EQ(l.GetItem(-1), a);
    EXPECT_EQ(l._ItemsByRef().size(), 2);
}
