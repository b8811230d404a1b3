/*
 * Checks an array of unsigned numbers whose positions start at 1 and whose capacity grows and
 * shrinks by a fixed step. Ajouter keeps it sorted and without duplicates, which the search and
 * the set operations build on; AjouterEnFin and Concatener append instead, so the order then
 * depends on what is appended. The last test writes the array to bytes, reads it back and feeds
 * damaged counts to the reader.
 */
#include "calc/conteneurs/TableauIndices.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {
// Values go through Ajouter, so they may be given in any order and repeats are dropped. The step
// is 16.
TPtr<TTableauIndices> Tableau(std::initializer_list<uint32_t> AValeurs) {
    TPtr<TTableauIndices> t = Creer<TTableauIndices>(16, true);
    for (uint32_t v : AValeurs) t->Ajouter(v);
    return t;
}
QList<uint32_t> Valeurs(const TTableauIndices &ATableau) { return ATableau.EnTableau(); }
} // namespace

TEST(TableauIndices, AjouterTrieEtRefuseLesDoublons) {
    TPtr<TTableauIndices> t = Creer<TTableauIndices>(16, true);
    EXPECT_TRUE(t->Ajouter(5));
    EXPECT_TRUE(t->Ajouter(3));
    EXPECT_FALSE(t->Ajouter(5));
    EXPECT_TRUE(t->Ajouter(9));
    EXPECT_EQ(Valeurs(*t), (QList<uint32_t>{3, 5, 9}));
    // The first allocation takes a whole step, although three values are stored.
    EXPECT_EQ(t->Capacite(), 16);

    int32_t pos = 0;
    EXPECT_FALSE(t->Chercher(4, pos));
    // After a failed search pos is where the value would be inserted: 4 belongs between 3 and 5,
    // at position 2; 10 goes after the last of three, at position 4; in an empty array it is 1.
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(t->Chercher(10, pos));
    EXPECT_EQ(pos, 4);
    EXPECT_TRUE(t->Chercher(9, pos));
    EXPECT_EQ(pos, 3);
    TPtr<TTableauIndices> vide = Tableau({});
    EXPECT_FALSE(vide->Chercher(1, pos));
    EXPECT_EQ(pos, 1);

    // The last position only shortens the array; growth and shrink go by the step.
    t->Supprimer(3);
    EXPECT_EQ(Valeurs(*t), (QList<uint32_t>{3, 5}));
    // Appends 10 to 26, all above the last value, so the array stays sorted. 2 + 17 = 19 values
    // need two steps of 16, hence 32.
    for (uint32_t v = 10; v < 27; ++v) t->AjouterEnFin(v);
    EXPECT_EQ(t->Nombre(), 19);
    EXPECT_EQ(t->Capacite(), 32);
    // Removing position 1 moves the rest down, so three calls drop the first three values. The 16
    // left fit one step again.
    t->Supprimer(1);
    t->Supprimer(1);
    t->Supprimer(1);
    EXPECT_EQ(t->Nombre(), 16);
    EXPECT_EQ(t->Capacite(), 16);
}

TEST(TableauIndices, UnePositionHorsDuTableauLeve) {
    TPtr<TTableauIndices> t = Tableau({3, 5});
    EXPECT_EQ(t->Items(1), 3u);
    EXPECT_EQ(t->Items(2), 5u);
    // 0 and 3 are the positions just outside a two-value array; 0 is refused because counting
    // starts at 1.
    for (int32_t p : {0, 3, -1}) {
        EXPECT_THROW(t->Items(p), ERangeError) << p;
        EXPECT_THROW(t->Supprimer(p), ERangeError) << p;
    }
    try {
        t->Items(7);
        // Reached only if Items(7) did not throw.
        FAIL();
    } catch (const ERangeError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("7"))) << e.Message().toStdString();
    }
}

TEST(TableauIndices, OperationsEnsemblistes) {
    TPtr<TTableauIndices> a = Tableau({3, 5}), b = Tableau({1, 5, 7});
    a->Union(*b);
    EXPECT_EQ(Valeurs(*a), (QList<uint32_t>{1, 3, 5, 7}));
    EXPECT_TRUE(b->EstInclusDans(*a));
    EXPECT_FALSE(a->EstInclusDans(*b));
    EXPECT_TRUE(Tableau({})->EstInclusDans(*b));
    // The empty array is included in every other one yet intersects none.
    EXPECT_FALSE(Tableau({})->Intersecte(*b));
    EXPECT_TRUE(Tableau({2, 7})->Intersecte(*b));
    EXPECT_FALSE(Tableau({2, 8})->Intersecte(*b));
    a->Difference(*b);
    EXPECT_EQ(Valeurs(*a), (QList<uint32_t>{3}));

    // A never-allocated array takes the source's entries and capacity.
    TPtr<TTableauIndices> neuf = Creer<TTableauIndices>(4, true);
    neuf->Concatener(*b);
    EXPECT_EQ(Valeurs(*neuf), (QList<uint32_t>{1, 5, 7}));
    // The source's capacity of 16 is taken over, not a multiple of the step of 4 given at
    // creation.
    EXPECT_EQ(neuf->Capacite(), 16);
    // Appending the same source again repeats each value, since Concatener does not refuse
    // duplicates; SupprimerDoublons brings the array back to three.
    neuf->Concatener(*b);
    neuf->SupprimerDoublons();
    EXPECT_EQ(Valeurs(*neuf), (QList<uint32_t>{1, 5, 7}));
    int32_t pos;
    EXPECT_TRUE(neuf->ChercherNonTrie(7, pos));
    EXPECT_EQ(pos, 3);
    EXPECT_TRUE(neuf->Enlever(5));
    EXPECT_FALSE(neuf->Enlever(5));
}

// The stored form: the count, then the values; a stored array of 17 values reads back with a
// capacity of 32; a count the bytes cannot hold is refused before anything is allocated.
TEST(TableauIndices, FormeStockee) {
    TPtr<TTableauIndices> t = Creer<TTableauIndices>(16, true);
    for (uint32_t v = 1; v <= 17; ++v) t->Ajouter(v * 2);
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) { t->Serialiser(f, nullptr); });
    // A four-byte count and 17 values of four bytes: 72 bytes, with neither step nor capacity
    // among them.
    EXPECT_EQ(octets.size(), 4 + 17 * 4);
    // Created with a step of 0, which reading replaces by 16.
    TPtr<TTableauIndices> lu = Creer<TTableauIndices>(0, true);
    lu->Deserialiser(Lecteur(octets).get(), nullptr);
    EXPECT_EQ(lu->EnTableau(), t->EnTableau());
    EXPECT_EQ(lu->Capacite(), 32);
    EXPECT_EQ(lu->Pas(), 16);

    // Three bad counts: a huge one followed by a single value, 3 followed by two values, and one
    // with all bits set and nothing after it.
    EXPECT_THROW(lu->Deserialiser(Lecteur(Hex("FFFFFF7F 01000000")).get(), nullptr), EReadError);
    EXPECT_THROW(lu->Deserialiser(Lecteur(Hex("03000000 01000000 02000000")).get(), nullptr),
                 EReadError);
    EXPECT_THROW(lu->Deserialiser(Lecteur(Hex("FFFFFFFF")).get(), nullptr), EReadError);
}
