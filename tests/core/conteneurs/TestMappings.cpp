/*
 * Exercises two families of key-sorted containers: the MappingCardinal ones, keyed by uint32_t and
 * built with a flag that turns on the lookup by value, and the TMapping template, built by
 * CreateSimple, CreateDouble or CreateCopie. The tests fill a mapping, change it, and read the
 * order back through Parcours, which drains an iterator into a vector. Copies and iterators are
 * often taken before a change and read after it, to show that they keep the earlier content. Value
 * order breaks ties by ascending key, and several expected lists depend on that.
 */
#include "core/conteneurs/Mapping.h"
#include "core/conteneurs/MappingCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using V = std::vector<uint32_t>;

// Each element is converted to uint32_t so that one vector type serves all the key and value
// types; a negative int32_t would come out wrapped, -1 as 4294967295.
template <class I> V Parcours(I AIterateur) {
    V r;
    for (const auto &x : AIterateur) r.push_back(uint32_t(x));
    return r;
}

TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(MappingCardinal, ValeursNullesEtEmplacements) {
    MappingCardinalCardinal m(false);
    EXPECT_EQ(m.GetValue(5), 0u);
    // Storing zero still creates an entry. GetValue gives 0 for an absent key as well, so only
    // HasKey and Count tell the two states apart.
    m.SetValue(5, 0);
    EXPECT_TRUE(m.HasKey(5));
    EXPECT_EQ(m.Count(), 1);
    MappingCardinalInteger i(false);
    int32_t v = 42;
    // On failure this integer mapping leaves the output as it was; the set mapping and TMapping
    // below overwrite it with an empty or default value instead.
    EXPECT_FALSE(i.TryGetValue(1, v));
    EXPECT_EQ(v, 42);
    i.SetValue(1, -3);
    i.SetValue(2, 8);
    i.DelKey(1);
    i.SetValue(7, 1); // reuses the freed slot
    EXPECT_EQ(i.NombreEmplacements(), 2);
    // Key 7 sits in the slot that key 1 left, yet it is listed after 2: iteration follows the
    // keys, not the slots.
    EXPECT_EQ(Parcours(i.Keys()), (V{2, 7}));
    // The first argument asks for value order, the second for a backward walk.
    EXPECT_EQ(Parcours(i.Keys(false, true)), (V{7, 2}));
    EXPECT_EQ(Parcours(i.Keys(true, false)), (V{2, 7})); // no inverse lookup: key order
    i.Clear();
    EXPECT_EQ(i.Count(), 0);
    EXPECT_FALSE(i.HasKey(2));
    EXPECT_TRUE(Parcours(MappingCardinalCardinal().Keys(false, true)).empty());
}

TEST(MappingCardinal, CopiesEtIterateursIsoles) {
    MappingCardinalCardinal a(true);
    a.SetValue(1, 10);
    a.SetValue(2, 20);
    MappingCardinalCardinal b = a;
    auto cles = a.Keys();
    // An insertion, a replacement and a deletion follow the copy and the iterator, so neither may
    // share later changes with a.
    a.SetValue(3, 5);
    a.SetValue(1, 30);
    a.DelKey(2);
    EXPECT_EQ(b.GetValue(1), 10u);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(Parcours(cles), (V{1, 2}));
    // a now holds 1 -> 30 and 3 -> 5, so value order puts key 3 first, although key order would
    // put it last.
    EXPECT_EQ(Parcours(a.Values(true)), (V{5, 30}));
    uint32_t cle;
    EXPECT_TRUE(b.HasValue(20, cle));
    EXPECT_EQ(cle, 2u);
    // The value index must follow the changes: 20 went away with key 2, and key 1 is now found
    // under 30, no longer under 10.
    EXPECT_FALSE(a.HasValue(20));
    EXPECT_TRUE(a.HasValue(30, cle));
    EXPECT_EQ(cle, 1u);
    EXPECT_EQ(a.KeyOfIndex(0, true), 3u);
}

TEST(MappingCardinal, DomainesAvecLookupInverse) {
    // The value index needs a real order of domains: each one is found again.
    MappingCardinalDomaine m(true);
    // {2} appears twice, under keys 10 and 13, to cover equal values in the index.
    const TypeDomaine domaines[] = {D({2}), D({3, 4}), D({1, 5}), D({2}), D({9}), D({1})};
    for (uint32_t k = 0; k < 6; ++k) m.SetValue(k + 10, domaines[k]);
    MappingCardinalDomaine copie = m;
    // Replaces {9} by {3, 4} under key 14 in the copy only; the checks on {9} below tell the two
    // mappings apart.
    copie.SetValue(14, D({3, 4}));
    for (uint32_t k = 0; k < 6; ++k) {
        uint32_t cle;
        ASSERT_TRUE(m.HasValue(domaines[k], cle)) << k;
        // Compares values and not keys, because a repeated value is found under its first key: for
        // k = 3 the lookup gives 10, not 13.
        EXPECT_EQ(m.GetValue(cle), domaines[k]);
    }
    uint32_t cle;
    EXPECT_TRUE(m.HasValue(D({2}), cle));
    EXPECT_EQ(cle, 10u); // the first key of the value
    EXPECT_FALSE(m.HasValue(D({7})));
    EXPECT_TRUE(m.HasValue(D({9})));
    EXPECT_FALSE(copie.HasValue(D({9})));
    // Value order: the first cycle held by only one decides.
    V parValeur;
    for (const TypeDomaine &d : m.Values(true)) parValeur.push_back(uint32_t(d.PremierCycle()));
    EXPECT_EQ(parValeur, (V{1, 1, 2, 2, 3, 9}));
    EXPECT_EQ(m.KeyOfIndex(0, true), 12u); // {1, 5} before {1}
}

TEST(MappingCardinal, ListesDeNombres) {
    MappingCardinalListeCardinal m(true);
    m.AddTo(7, 3);
    // A list keeps the duplicate, giving {3, 3}; the set mapping in the next test absorbs it.
    m.AddTo(7, 3);
    m.AddTo(2, 8);
    EXPECT_TRUE(m.GetValue(7).IsEqual({3, 3}));
    EXPECT_TRUE(m.GetValue(1).IsEmpty());
    uint32_t cle;
    EXPECT_TRUE(m.HasValue(TypeListeCardinal{8}, cle));
    EXPECT_EQ(cle, 2u);
    EXPECT_EQ(m.KeyOfIndex(0, true), 2u); // fewer elements first
}

// The set instance: AddTo and RemoveOf keep the key, slots are reused, copies and iterators
// keep the content they were made on, value order is size, then content, then key.
TEST(MappingCardinal, EnsemblesDeNombres) {
    using E = TypeEnsembleCardinal;
    MappingCardinalEnsembleCardinal m(true);
    m.AddTo(4, 9);
    m.AddTo(4, 9);
    EXPECT_EQ(m.GetItems(4), QList<uint32_t>{9});
    m.RemoveOf(4, 9);
    EXPECT_TRUE(m.HasKey(4));
    EXPECT_TRUE(m.GetItems(4).isEmpty());
    m.RemoveOf(5, 1); // absent key: nothing inserted
    EXPECT_FALSE(m.HasKey(5));
    EXPECT_TRUE(m.GetValue(6).IsEmpty());
    EXPECT_FALSE(m.HasKey(6));
    // Starts with content so that the reset to an empty set on a failed lookup is visible.
    E sortie{1, 2};
    EXPECT_FALSE(m.TryGetValue(6, sortie));
    EXPECT_TRUE(sortie.IsEmpty());
    EXPECT_FALSE(m.Contains(6, 1));

    // Keys compare unsigned; 0xFFFFFFFF is the largest.
    m.AddTo(0xFFFFFFFFu, 1);
    m.AddTo(2, 7);
    m.AddTo(2, 3);
    m.AddTo(3, 5);
    m.AddTo(8, 3);
    EXPECT_TRUE(m.Contains(2, 3));
    EXPECT_FALSE(m.Contains(2, 5));
    EXPECT_EQ(m.GetItems(2), (QList<uint32_t>{3, 7}));
    EXPECT_EQ(Parcours(m.Keys()), (V{2, 3, 4, 8, 0xFFFFFFFFu}));
    EXPECT_EQ(Parcours(m.Keys(false, true)), (V{0xFFFFFFFFu, 8, 4, 3, 2}));
    // {} (4), then {1} (max), {3} (8), {5} (3), then {3, 7} (2).
    EXPECT_EQ(Parcours(m.Keys(true)), (V{4, 0xFFFFFFFFu, 8, 3, 2}));
    EXPECT_EQ(Parcours(m.Keys(true, true)), (V{2, 3, 8, 0xFFFFFFFFu, 4}));
    V tailles;
    for (const E &e : m.Values(true)) tailles.push_back(uint32_t(e.Count()));
    EXPECT_EQ(tailles, (V{0, 1, 1, 1, 2}));

    // A copy and an iterator taken before a change keep the old content.
    MappingCardinalEnsembleCardinal copie = m;
    auto cles = m.Keys(true);
    m.AddTo(4, 1);
    m.AddTo(4, 2);
    m.AddTo(4, 0);
    EXPECT_TRUE(copie.GetValue(4).IsEmpty());
    EXPECT_EQ(Parcours(cles), (V{4, 0xFFFFFFFFu, 8, 3, 2}));
    // Key 4 grew from {} to {0, 1, 2}. Size is compared first, so it moves from the first place to
    // the last.
    EXPECT_EQ(Parcours(m.Keys(true)), (V{0xFFFFFFFFu, 8, 3, 2, 4}));

    // A freed slot is taken again: the slot table does not grow.
    const int32_t emplacements = m.NombreEmplacements();
    m.DelKey(3);
    m.AddTo(11, 1);
    EXPECT_EQ(m.NombreEmplacements(), emplacements);
    // Five keys as before: 3 left and 11 came in.
    EXPECT_EQ(m.Count(), 5);
    uint32_t cle;
    EXPECT_TRUE(m.HasValue(E{1}, cle));
    EXPECT_EQ(cle, 11u); // before 0xFFFFFFFF of the same value

    MappingCardinalEnsembleCardinal vide(true);
    EXPECT_TRUE(Parcours(vide.Keys(true, true)).empty());
    EXPECT_TRUE(Parcours(vide.Keys()).empty());
}

TEST(Mapping, DefautEtConcatenation) {
    TMapping<uint32_t, QString> a = TMapping<uint32_t, QString>::CreateSimple(QStringLiteral("?"));
    QString v;
    // A failed lookup writes the default given to CreateSimple into the output.
    EXPECT_FALSE(a.TryGetValue(1, v));
    EXPECT_EQ(v, QStringLiteral("?"));
    a.SetValue(3, QStringLiteral("c"));
    a.SetValue(1, QStringLiteral("a"));
    TMapping<uint32_t, QString> b = TMapping<uint32_t, QString>::CreateSimple();
    b.SetValue(2, QStringLiteral("b"));
    b.SetValue(3, QStringLiteral("C"));
    TMapping<uint32_t, QString> c = a;
    // The combiner runs for key 3, held by both sides, with the mapping's own value first: "c" +
    // "C" gives "cC". Keys held by one side are taken as they are.
    c.Concat(b, [](const QString &A, const QString &B) { return A + B; });
    QStringList paires;
    for (const auto &p : c) paires << QString::number(p.Cle) + p.Valeur;
    EXPECT_EQ(paires,
              (QStringList{QStringLiteral("1a"), QStringLiteral("2b"), QStringLiteral("3cC")}));
    EXPECT_EQ(a.Count(), 2);
    try {
        // Without a combiner, the shared key 3 makes the merge throw. Earlier insertions are not
        // undone, so a caller who catches the exception holds a partly merged mapping.
        a.Concat(b);
        FAIL();
    } catch (const EInvalidInsert &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Combineur non fourni, doublons interdits"));
    }
    EXPECT_EQ(a.GetValue(2), QStringLiteral("b")); // added before the refusal
    EXPECT_EQ(a.GetValue(3), QStringLiteral("c"));
}

TEST(Mapping, DomainesDesCours) {
    using M = TMapping<uint32_t, TypeDomaine>;
    M m = M::CreateSimple();
    TypeDomaine d = D({4});
    EXPECT_FALSE(m.TryGetValue(9, d));
    EXPECT_EQ(d, TypeDomaine());
    for (const bool arriere : {false, true}) EXPECT_FALSE(m.Paires(false, arriere).MoveNext());

    m.SetValue(30, D({1, 2}));
    m.SetValue(10, D({3}));
    m.SetValue(20, D({5}));
    const auto avant = m.GetEnumerator();
    const auto avantArriere = m.Keys(false, true);
    // Changes after the iterators were made: a deletion, a replacement, an insertion into
    // the freed position.
    EXPECT_TRUE(m.DelKey(20));
    // The result tells whether the key was there, so a second deletion is harmless and returns
    // false.
    EXPECT_FALSE(m.DelKey(20));
    m.SetValue(10, D({7}));
    m.SetValue(15, D({8}));
    EXPECT_EQ(m.NombreEmplacements(), 3);
    QStringList vus;
    for (const auto &p : avant) vus << QString::number(p.Cle) + ':' + p.Valeur.ToString();
    EXPECT_EQ(vus, (QStringList{"10:" + D({3}).ToString(), "20:" + D({5}).ToString(),
                                "30:" + D({1, 2}).ToString()}));
    EXPECT_EQ(Parcours(avantArriere), (V{30, 20, 10}));
    EXPECT_EQ(Parcours(m.Keys()), (V{10, 15, 30}));
    // IndexOf is the rank in key order, not the storage position: among 10, 15, 30, key 15 has
    // rank 1. An absent key gives -1.
    EXPECT_EQ(m.IndexOf(15), 1);
    EXPECT_EQ(m.IndexOf(20), -1);
    EXPECT_EQ(m.ValueOfIndex(2), D({1, 2}));

    // HasValue also works on a mapping made by CreateSimple. It writes the key only when it finds
    // the value, which is why 15 survives the failed search for {5}.
    uint32_t cle = 99;
    EXPECT_TRUE(m.HasValue(D({8}), cle));
    EXPECT_EQ(cle, 15u);
    EXPECT_FALSE(m.HasValue(D({5}), cle));
    EXPECT_EQ(cle, 15u);

    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    m.SetValue(1, D({1}));
    EXPECT_EQ(m.NombreEmplacements(), 1); // positions start again at 0
}

TEST(Mapping, OrdreDesValeursEtCombinaisons) {
    using M = TMapping<int32_t, int32_t, TOrdreParDefaut<int32_t>, TOrdreParDefaut<int32_t>>;
    M m = M::CreateDouble(-1);
    for (const auto &[k, v] : {std::pair{1, 30}, {2, 10}, {3, 20}, {4, 10}}) m.SetValue(k, v);
    const auto parValeur = m.Keys(true);
    m.Update(2, 5, [](int32_t A, int32_t B) { return A + B; }); // 15
    // Updating an absent key simply inserts it, and no combiner is needed.
    m.Update(5, 1);
    EXPECT_EQ(Parcours(parValeur), (V{2, 4, 3, 1}));
    // Values are now 1 (key 5), 10 (4), 15 (2), 20 (3) and 30 (1). Key 2 had to move within the
    // value order when its value rose from 10 to 15.
    EXPECT_EQ(Parcours(m.Keys(true)), (V{5, 4, 2, 3, 1}));
    EXPECT_EQ(Parcours(m.Values(true, true)), (V{30, 20, 15, 10, 1}));
    int32_t cle = 0;
    EXPECT_TRUE(m.HasValue(10, cle));
    EXPECT_EQ(cle, 4);
    EXPECT_FALSE(m.HasValue(11));

    M autre = M::CreateSimple();
    autre.SetValue(2, 100);
    autre.SetValue(3, 200);
    autre.SetValue(9, 1);
    M garde = M::CreateCopie(m);
    // Only the keys held by both sides remain, 2 and 3, and the combiner joins own and other
    // values: 15 + 100 = 115, 20 + 200 = 220.
    m.Intersect(autre, [](int32_t A, int32_t B) { return A + B; });
    EXPECT_EQ(Parcours(m.Keys()), (V{2, 3}));
    EXPECT_EQ(Parcours(m.Values(true)), (V{115, 220}));
    // Without a combiner the mapping keeps its own values and uses the other side only to filter
    // keys.
    garde.Intersect(autre);
    EXPECT_EQ(Parcours(garde.Values()), (V{15, 20}));
    // Key 1 was filtered out, and the default -1 came along with CreateCopie.
    EXPECT_EQ(garde.GetValue(1), -1);
    M copie;
    copie.Assign(garde);
    // Assign also carries over the lookup by value, not just the entries.
    EXPECT_TRUE(copie.LookupInverse());
    EXPECT_EQ(Parcours(copie.Keys(true)), (V{2, 3}));
}
