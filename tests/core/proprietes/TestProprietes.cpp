/*
 * Stores values in a bag under their names and reads them back by name or by position, checking
 * what happens when a name is absent or holds another kind. Sets go in and out as raw bytes of a
 * given size, and integer arrays are kept as a nested bag.
 */
#include "core/proprietes/Proprietes.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

TEST(Proprietes, LesOperationsDuSacParNom) {
    TProprietes p;
    p.SetValeur(u"n"_s, TValeurProp::Create(int32_t(4)));
    p.SetValeur(u"b"_s, TValeurProp::Create(false));

    EXPECT_TRUE(p.ProprieteExiste(u"n"_s));
    EXPECT_FALSE(p.ProprieteExiste(u"N"_s)); // names are compared exactly
    EXPECT_EQ(p.Get(u"n"_s, 7), 4);
    EXPECT_EQ(p.Get(u"x"_s, 7), 7);
    EXPECT_FALSE(p.Get(u"b"_s, true));
    EXPECT_TRUE(p.Get(u"x"_s, true));
    // The default covers an absent name only; a value of another kind raises an error.
    EXPECT_THROW(p.Get(u"b"_s, 0), EInvalidCast);
    EXPECT_EQ(p.GetAvecException(u"n"_s).Entier(), 4);
    try {
        p.GetAvecException(u"x"_s);
        FAIL();
    } catch (const EExceptionProprieteInexistante &e) {
        EXPECT_EQ(e.Message(), u"Propriété non trouvée : x"_s);
    }

    EXPECT_TRUE(p.Supprimer(u"n"_s));
    EXPECT_FALSE(p.Supprimer(u"n"_s));
    EXPECT_EQ(p.NbProprietes(), 1);
}

TEST(Proprietes, EnsemblesDeTailleDonnee) {
    TProprietes p;
    // Bits count from the lowest of each byte: 0x15 gives members 0, 2 and 4, and 0x80 in the
    // second byte gives 15.
    const std::array<uint8_t, 2> jours{0x15, 0x80};
    p.AffecterSet(u"s"_s, jours.data(), 2);
    EXPECT_TRUE(p.Chercher(u"s"_s)->Ensemble().Contient(0));
    EXPECT_TRUE(p.Chercher(u"s"_s)->Ensemble().Contient(15));
    EXPECT_FALSE(p.Chercher(u"s"_s)->Ensemble().Contient(16));

    std::array<uint8_t, 3> lu{0xAA, 0xAA, 0xAA};
    EXPECT_TRUE(p.GetSet(u"s"_s, lu.data(), 2));
    // The third byte keeps 0xAA: no more than the requested size is written.
    EXPECT_EQ(lu, (std::array<uint8_t, 3>{0x15, 0x80, 0xAA}));
    EXPECT_FALSE(p.GetSet(u"absent"_s, lu.data(), 2));
}

TEST(Proprietes, TableauxDEntiersEnSacImbrique) {
    TProprietes p;
    const std::array<int32_t, 3> valeurs{10, 20, -30};
    p.AffecterIntegers(u"T"_s, valeurs);
    EXPECT_EQ(p.NbProprietes(), 1);
    const TProprietes &t = p.Chercher(u"T"_s)->Proprietes();
    ASSERT_EQ(t.NbProprietes(), 3);
    QString nom;
    EXPECT_EQ(t.GetPropNumero(2, nom).Entier(), -30);
    // Elements are named by their position on five digits.
    EXPECT_EQ(nom, u"_00002"_s);
    EXPECT_EQ(p.GetIntegers(u"T"_s), (QList<int32_t>{10, 20, -30}));

    const std::array<int32_t, 2> defaut{1, 2};
    EXPECT_EQ(p.GetIntegers(u"X"_s, defaut), (QList<int32_t>{1, 2}));
    p.AffecterIntegers(u"T"_s, {});
    // An empty array counts as present, so the default is not used.
    EXPECT_TRUE(p.GetIntegers(u"T"_s, defaut).isEmpty());
    p.SetValeur(u"i"_s, TValeurProp::Create(int32_t(1)));
    EXPECT_THROW(p.GetIntegers(u"i"_s), EInvalidCast);
}
