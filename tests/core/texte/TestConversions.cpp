/*
 * Checks the conversions between text and numbers or booleans. Doubles go through one table in
 * both directions, while integers and booleans are only read, mostly at the limits of each type
 * and just past them. Refused input must raise EConvertError, and the message checks show that it
 * quotes the refused text.
 */
#include "core/texte/Conversions.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

TEST(Conversions, DoubleEnTexteSousLaFormeGenerale) {
    struct Cas {
        double valeur;
        const char *texte;
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004, so the expected "0.3" fixes the output at 15
    // significant digits. The exponent form starts at 1e15, whose 16 digits no longer fit, and on
    // the small side between 0.0001 and 0.00001.
    const Cas cas[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {-1.25e-100, "-1.25E-100"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(DoubleEnTexte(c.valeur), QString::fromLatin1(c.texte)) << c.texte;
        const double relu = TexteEnDouble(QString::fromLatin1(c.texte));
        // NaN differs from itself, so it needs its own test. The other values are compared as text
        // because rounding to 15 digits loses bits: "0.3" does not read back as 0.1 + 0.2.
        if (std::isnan(c.valeur))
            EXPECT_TRUE(std::isnan(relu));
        else
            EXPECT_EQ(DoubleEnTexte(relu), QString::fromLatin1(c.texte));
    }
}

TEST(Conversions, TexteEnDouble) {
    EXPECT_EQ(TexteEnDouble(u" 1.5 "_s), 1.5);
    EXPECT_EQ(TexteEnDouble(u"+2e3"_s), 2000);
    EXPECT_EQ(TexteEnDouble(u"1e999"_s), std::numeric_limits<double>::infinity());
    // An exponent too small gives zero and one too large gives infinity, neither being an error.
    // Negative zero equals 0 here, so the sign is not checked.
    EXPECT_EQ(TexteEnDouble(u"-1e-999"_s), 0);
    // The decimal comma is refused, and so is the Arabic-Indic digit one, although Unicode classes
    // it as a digit.
    for (const char16_t *mauvais : {u"", u"1,5", u"1.5x", u"+-1", u"١", u"--1"})
        EXPECT_THROW(TexteEnDouble(QString::fromUtf16(mauvais)), EConvertError)
            << QString::fromUtf16(mauvais).toStdString();
    try {
        TexteEnDouble(u"1,5"_s);
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), u"'1,5' n'est pas une valeur à virgule flottante correcte"_s);
    }
}

TEST(Conversions, EntiersDecimaux) {
    EXPECT_EQ(TexteEnInt64(u"-9223372036854775808"_s), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TexteEnInt64(u"+12"_s), 12);
    EXPECT_EQ(TexteEnUInt64(u"18446744073709551615"_s), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(TexteEnInt32(u"-2147483648"_s), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TexteEnUInt32(u"4294967295"_s), std::numeric_limits<uint32_t>::max());
    // Unlike doubles, integers refuse surrounding spaces. 9223372036854775808 is one more than the
    // largest int64_t.
    for (const char16_t *mauvais :
         {u"", u"-", u" 1", u"1 ", u"0x10", u"9223372036854775808", u"1.0"})
        EXPECT_THROW(TexteEnInt64(QString::fromUtf16(mauvais)), EConvertError);
    // A negative number must be refused, not wrapped round to 18446744073709551615.
    EXPECT_THROW(TexteEnUInt64(u"-1"_s), EConvertError);
    EXPECT_THROW(TexteEnUInt64(u"18446744073709551616"_s), EConvertError);
    EXPECT_THROW(TexteEnInt32(u"2147483648"_s), EConvertError);
    EXPECT_THROW(TexteEnUInt32(u"4294967296"_s), EConvertError);
    try {
        TexteEnInt32(u"1x"_s);
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), u"'1x' n'est pas une valeur entière correcte"_s);
    }
}

TEST(Conversions, TexteEnBooleen) {
    EXPECT_TRUE(TexteEnBooleen(u"-1"_s));
    EXPECT_FALSE(TexteEnBooleen(u"0"_s));
    EXPECT_TRUE(TexteEnBooleen(u"2"_s));
    EXPECT_TRUE(TexteEnBooleen(u"TRUE"_s));
    EXPECT_FALSE(TexteEnBooleen(u"false"_s));
    EXPECT_THROW(TexteEnBooleen(u"oui"_s), EConvertError);
    EXPECT_THROW(TexteEnBooleen(QString()), EConvertError);
}
