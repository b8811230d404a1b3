/*
 * Exercises the maps from integer keys to integers or to sets of integers: reading and replacing
 * values, walking keys in several orders, copying, and the stored binary form. The flag given to
 * Create decides whether the map keeps an inverse lookup, which walking by value depends on.
 * ClesDe turns a walk into a vector for comparison, and AllerRetour writes a map and reads it back
 * through a memory stream. The last test feeds handmade bytes to the reader and expects a refusal.
 */
#include "core/conteneurs/MappingInteger.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using VI = std::vector<int32_t>;

template <class I> VI ClesDe(I AIterateur) {
    VI r;
    for (const int32_t c : AIterateur) r.push_back(c);
    return r;
}
TypeEnsembleInteger E(std::initializer_list<int32_t> AElements) {
    return TypeEnsembleInteger(AElements);
}

// The stored form written, then read into a fresh map.
template <class M> M AllerRetour(const M &AMapping) {
    TMemoryStream flux;
    {
        // The writing formatter lives in its own scope, so it is gone before the stream is rewound
        // for reading.
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        EcrireMapping(f.get(), AMapping);
    }
    flux.SetPosition(0);
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
    M lu;
    LireMapping(f.get(), lu);
    // The reader must consume exactly what was written; a byte left over would mean that the two
    // sides disagree on the format.
    EXPECT_EQ(flux.GetPosition(), flux.Octets().size());
    return lu;
}
} // namespace

TEST(MappingInteger, ValeursAbsentesEtRemplacement) {
    MappingIntegerInteger m = MappingIntegerInteger::Create(false);
    EXPECT_EQ(m.GetValue(4), 0);
    EXPECT_EQ(m.Count(), 0);
    m.SetValue(3, 7);
    m.SetValue(3, 9);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetValue(3), 9);
    EXPECT_FALSE(m.HasKey(4)); // reading an absent key added nothing

    MappingIntegerEnsembleInteger s = MappingIntegerEnsembleInteger::Create(true);
    EXPECT_EQ(s.GetValue(5).Count(), 0);
    // The first AddTo creates the entry for key 5, and adding 1 again changes nothing in the set.
    s.AddTo(5, 1);
    s.AddTo(5, 1);
    s.AddTo(5, 2);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.GetValue(5), E({1, 2}));
}

// Key order, descending order and value order (with and without the inverse lookup).
TEST(MappingInteger, OrdresDeParcours) {
    struct Cas {
        const char *nom;
        bool inverse, parValeur, descendant;
        VI attendu;
    };
    // The pairs are -5 to 9, 0 to 1, 2 to 5 and 8 to 1, so by value 0 and 8 tie and the smaller
    // key goes first. Without the inverse lookup a request for value order gives key order, as the
    // last case shows.
    const Cas cas[] = {
        {"par cle", true, false, false, {-5, 0, 2, 8}},
        {"par cle descendant", true, false, true, {8, 2, 0, -5}},
        {"par valeur, egalites par cle", true, true, false, {0, 8, 2, -5}},
        {"par valeur descendant", true, true, true, {-5, 2, 8, 0}},
        {"sans index inverse", false, true, false, {-5, 0, 2, 8}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        MappingIntegerInteger m = MappingIntegerInteger::Create(c.inverse);
        m.SetValue(2, 5);
        m.SetValue(-5, 9);
        m.SetValue(8, 1);
        m.SetValue(0, 1);
        EXPECT_EQ(ClesDe(m.Keys(c.parValeur, c.descendant)), c.attendu);
    }
    const MappingIntegerInteger vide = MappingIntegerInteger::Create(true);
    EXPECT_TRUE(ClesDe(vide.Keys(false, false)).empty());
    EXPECT_TRUE(ClesDe(vide.Keys(false, true)).empty());

    // Sets: the smaller first, then element by element.
    MappingIntegerEnsembleInteger s = MappingIntegerEnsembleInteger::Create(true);
    s.SetValue(1, E({1, 2, 3}));
    s.SetValue(2, E({4}));
    s.SetValue(3, E({1, 3}));
    s.SetValue(4, E({1, 2}));
    // {4} has one element and leads; {1, 2} comes before {1, 3} on the second element, and {1, 2,
    // 3} is last by size.
    EXPECT_EQ(ClesDe(s.Keys(true, false)), (VI{2, 4, 3, 1}));
    // Now of size two, the set stays first because 0 is below the 1 that starts the other pairs.
    s.AddTo(2, 0); // {0, 4} moves among the pairs
    EXPECT_EQ(ClesDe(s.Keys(true, false)), (VI{2, 4, 3, 1}));
    // {-1, 0, 4} passes behind both pairs by size, but stays ahead of {1, 2, 3} since -1 is below
    // 1.
    s.AddTo(2, -1);
    EXPECT_EQ(ClesDe(s.Keys(true, false)), (VI{4, 3, 2, 1}));
}

TEST(MappingInteger, CopiesIteratursEtStockage) {
    MappingIntegerInteger a = MappingIntegerInteger::Create(true);
    a.SetValue(1, 10);
    a.SetValue(2, 20);
    const MappingIntegerInteger b = a;
    // Taken before the two changes that follow, this walk must neither meet key 3 nor be upset by
    // the new value of key 1.
    auto cles = a.Keys(false, false);
    a.SetValue(3, 30);
    a.SetValue(1, 40);
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(b.GetValue(1), 10);
    EXPECT_EQ(ClesDe(cles), (VI{1, 2}));

    // Read before Clear, which brings the number down to 0 but keeps the inverse lookup setting.
    const int32_t emplacements = a.NombreEmplacements();
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.NombreEmplacements(), 0);
    EXPECT_TRUE(a.LookupInverse());
    for (int32_t i = 0; i < emplacements; ++i) a.SetValue(i, -i);
    // Values are 0, -1 and -2, so value order reverses the keys. Three keys are expected, so three
    // places were counted above.
    EXPECT_EQ(ClesDe(a.Keys(true, false)), (VI{2, 1, 0}));
    a.Init(false);
    EXPECT_FALSE(a.LookupInverse());
    EXPECT_EQ(a.Count(), 0);
}

TEST(MappingInteger, FormeStockee) {
    MappingIntegerInteger m = MappingIntegerInteger::Create(true);
    // The values are 2, -3, 0 and 0, which covers a negative value and a tie between keys 0 and
    // 100000.
    for (const int32_t k : {7, -3, 100000, 0}) m.SetValue(k, k % 5);
    const MappingIntegerInteger lu = AllerRetour(m);
    EXPECT_TRUE(lu.LookupInverse());
    EXPECT_EQ(ClesDe(lu.Keys(false, false)), ClesDe(m.Keys(false, false)));
    EXPECT_EQ(ClesDe(lu.Keys(true, false)), ClesDe(m.Keys(true, false)));
    for (const int32_t k : {7, -3, 100000, 0}) EXPECT_EQ(lu.GetValue(k), m.GetValue(k));
    EXPECT_EQ(AllerRetour(MappingIntegerInteger::Create(false)).Count(), 0);

    MappingIntegerEnsembleInteger s = MappingIntegerEnsembleInteger::Create(false);
    // An empty set is a value like another: its key must still be there after reading.
    s.SetValue(-1, E({}));
    s.SetValue(4, E({3, 9, -2}));
    const MappingIntegerEnsembleInteger sl = AllerRetour(s);
    EXPECT_EQ(sl.Count(), 2);
    EXPECT_TRUE(sl.HasKey(-1));
    EXPECT_EQ(sl.GetValue(4), E({-2, 3, 9}));
}

// Damaged streams: refused with the map left as it was, and nothing sized from a count the
// bytes cannot hold.
TEST(MappingInteger, FormeStockeeEndommagee) {
    struct Cas {
        const char *nom;
        QByteArray octets;
    };
    // Builds a stream by hand: one zero byte, then each number as four bytes in the machine's own
    // order.
    const auto octets = [](std::initializer_list<int32_t> AValeurs) {
        QByteArray r(1, '\0');
        for (const int32_t v : AValeurs) r.append(reinterpret_cast<const char *>(&v), 4);
        return r;
    };
    // After the first byte come the number of pairs, then each key followed by its value. The
    // third case thus holds key 5 before key 3, and the last one stops after key 6 without its
    // value.
    const Cas cas[] = {
        {"nombre au-dela des octets", octets({0x7FFFFFFF, 1, 2})},
        {"nombre negatif", octets({-1})},
        {"cles dans le desordre", octets({2, 5, 1, 3, 1})},
        {"cle en double", octets({2, 5, 1, 5, 2})},
        {"paire tronquee", octets({2, 5, 1, 6})},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TBytesStream flux(c.octets);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        MappingIntegerInteger m = MappingIntegerInteger::Create(false);
        // An entry put in beforehand shows whether a refused read has touched the map.
        m.SetValue(42, 1);
        EXPECT_THROW(LireMapping(f.get(), m), EReadError);
        EXPECT_EQ(m.Count(), 1);
        EXPECT_EQ(m.GetValue(42), 1);
    }
    // A set is stored as its size and then its elements: the first case announces 0x10000000
    // elements and supplies one, the second gives 5 before 4.
    const Cas ensembles[] = {
        {"ensemble trop grand", octets({1, 3, 0x10000000, 1})},
        {"ensemble non croissant", octets({1, 3, 2, 5, 4})},
    };
    for (const Cas &c : ensembles) {
        SCOPED_TRACE(c.nom);
        TBytesStream flux(c.octets);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        MappingIntegerEnsembleInteger s;
        EXPECT_THROW(LireMapping(f.get(), s), EReadError);
        EXPECT_EQ(s.Count(), 0);
    }
}
