/*
 * Checks the per-type helpers that clear, compare, serialise and name strings, integers and
 * booleans. Comparisons give -1, 0 or 1, and a mode argument changes the order. Serialised values
 * carry no type tag, so each test reads them back in the order in which they were written. Type
 * descriptions are first declared, then looked up by name in a shared registry.
 */
#include "core/conteneurs/MethodesTypes.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/OutilsSerialisation.h"

#include <gtest/gtest.h>

TEST(MethodesTypes, ViderNulEtComparer) {
    QString s = QStringLiteral("x");
    TMethodesString::Vider(s, false);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
    EXPECT_FALSE(TMethodesString::EstValeurNulle(QStringLiteral(" ")));
    uint32_t c = 7;
    TMethodesCardinal::Vider(c, true);
    EXPECT_EQ(c, 0u);
    // Zero is an ordinary value for a cardinal, whereas TMethodesInteger and TMethodesInt64 treat
    // 0 as null.
    EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));

    struct Cas {
        const char *a, *b;
        uint32_t mode;
        int resultat;
    };
    // Mode 0 ignores case, so "abc" equals "ABC"; mode 1 reverses the result; mode 2 still ranks
    // "b" after "a". The "é" row needs a linguistic order, since by code point é (U+00E9) would
    // come after f (U+0066).
    const Cas textes[] = {
        {"abc", "ABC", 0, 0}, {"a", "b", 0, -1}, {"a", "b", 1, 1},
        {"é", "f", 0, -1},    {"b", "a", 2, 1},  {"", "a", 0, -1},
    };
    for (const Cas &t : textes)
        EXPECT_EQ(TMethodesString::Comparer(QString::fromUtf8(t.a), QString::fromUtf8(t.b), t.mode),
                  t.resultat)
            << t.a << " " << t.b << " " << t.mode;
    // The order must be unsigned: read as signed, 0xFFFFFFFF would be -1 and rank below 1.
    EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1, 0), 1);
    EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1, 1), -1);
    EXPECT_EQ(TMethodesCardinal::Comparer(4, 4, 1), 0);
}

TEST(MethodesTypes, FormesStockees) {
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        TMethodesString::Serialiser(QStringLiteral("é"), f, TFSTout::ClassType());
        TMethodesCardinal::Serialiser(0x01020304u, f, TFSTout::ClassType());
    });
    // The string's length prefix counts UTF-8 bytes, not characters: "é" is one character but
    // gives 2, then C3 A9. Numbers are little-endian.
    EXPECT_EQ(octets, Hex("02000000 C3A9 04030201"));
    const auto f = Lecteur(octets);
    QString s;
    TMethodesString::Deserialiser(s, f.get(), TFSTout::ClassType());
    EXPECT_EQ(s, QStringLiteral("é"));
    EXPECT_EQ(TMethodesCardinal::Deserialiser(f.get(), TFSTout::ClassType()), 0x01020304u);
}

TEST(MethodesTypes, MetaInformations) {
    const TPtr<IMetaInfo> chaine = TMethodesString::DeclarerMetaInfo();
    EXPECT_EQ(chaine->GetNom(), QStringLiteral("STRING"));
    // Declaring again returns the same object, so descriptions can be compared by pointer. The
    // lookup below also shows that names ignore case.
    EXPECT_EQ(TMethodesString::DeclarerMetaInfo(), chaine);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("string")), chaine);

    const TPtr<IMetaInfo> cardinal = TMethodesCardinal::DeclarerMetaInfo();
    EXPECT_EQ(cardinal->GetNom(), QStringLiteral("CARDINAL"));
    for (const char *nom : {"CARDINAL", "LONGWORD", "LONGCARD", "UINT32"})
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom)), cardinal) << nom;
}

TEST(MethodesTypes, NombresEtBooleens) {
    // Checked at compile time: a helper that loses a required operation stops the build instead of
    // failing a test.
    static_assert(MethodesValeur<TMethodesInteger, int32_t>);
    static_assert(MethodesValeur<TMethodesBooleen, bool>);
    static_assert(MethodesValeur<TMethodesInt64, int64_t>);
    EXPECT_TRUE(TMethodesInteger::EstValeurNulle(0));
    EXPECT_FALSE(TMethodesInteger::EstValeurNulle(-1));
    EXPECT_TRUE(TMethodesBooleen::EstValeurNulle(false));
    EXPECT_TRUE(TMethodesInt64::EstValeurNulle(0));
    // The low 32 bits of 1 << 40 are all zero, so a null test that narrowed the value to 32 bits
    // would wrongly succeed.
    EXPECT_FALSE(TMethodesInt64::EstValeurNulle(int64_t(1) << 40));
    // Signed order, reversed by mode 1.
    EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0), -1);
    EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 1), 1);
    // The difference of these two extremes does not fit in 64 bits, so a comparison made by
    // subtraction would fail here.
    EXPECT_EQ(TMethodesInt64::Comparer(INT64_MIN, INT64_MAX, 0), -1);
    EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0), -1);
    EXPECT_EQ(TMethodesBooleen::Comparer(true, true, 1), 0);

    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        TMethodesInteger::Serialiser(-2, f, TFSTout::ClassType());
        TMethodesBooleen::Serialiser(true, f, TFSTout::ClassType());
        TMethodesInt64::Serialiser(0x0102030405060708, f, TFSTout::ClassType());
    });
    // Four bytes for -2 in two's complement, one for the boolean, eight for the 64-bit integer,
    // with no padding between them.
    EXPECT_EQ(octets, Hex("FEFFFFFF 01 0807060504030201"));
    const auto f = Lecteur(octets);
    EXPECT_EQ(TMethodesInteger::Deserialiser(f.get(), TFSTout::ClassType()), -2);
    EXPECT_TRUE(TMethodesBooleen::Deserialiser(f.get(), TFSTout::ClassType()));
    EXPECT_EQ(TMethodesInt64::Deserialiser(f.get(), TFSTout::ClassType()), 0x0102030405060708);

    struct CasNom {
        TPtr<IMetaInfo> (*declarer)();
        const char *nom;
    };
    const CasNom noms[] = {{&TMethodesInteger::DeclarerMetaInfo, "INTEGER"},
                           {&TMethodesInteger::DeclarerMetaInfo, "LONGINT"},
                           {&TMethodesBooleen::DeclarerMetaInfo, "BOOLEAN"},
                           {&TMethodesInt64::DeclarerMetaInfo, "INT64"}};
    // Declared before the lookup: the order in which a call's arguments are evaluated is
    // the compiler's choice.
    for (const CasNom &c : noms) {
        const TPtr<IMetaInfo> declaree = c.declarer();
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.nom)), declaree)
            << c.nom;
    }
}
