/*
 * Pins down what Format produces from a template and its arguments: text, integers, hexadecimals,
 * reals and pointers, then the templates it refuses with EConvertError. The expected texts are
 * exact, so padding, rounding and separators all count. Real numbers depend on the program-wide
 * locale settings, which the rest of the tests expect to be the French ones; the one test that
 * changes them does it through an object that restores them.
 */
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Format, GabaritsDesMessages) {
    EXPECT_EQ(Format(QStringLiteral("Extension non recensée %s"), QStringLiteral("{X}")),
              QStringLiteral("Extension non recensée {X}"));
    // Indices count from 0 and may come in any order: %2:s takes "Ouvrir", %0:.8x takes 0x1F and
    // pads it to 0000001F, %1:s takes "Accès refusé".
    EXPECT_EQ(Format(QStringLiteral("Erreur interne (%2:s, 0x%0:.8x) : %1:s"), 0x1F,
                     QStringLiteral("Accès refusé"), QStringLiteral("Ouvrir")),
              QStringLiteral("Erreur interne (Ouvrir, 0x0000001F) : Accès refusé"));
    // A width counts the sign and a precision does not: -42 on 5 gets two spaces, while -5 with .3
    // becomes -005, four characters.
    EXPECT_EQ(Format(QStringLiteral("[%5d|%-4s|%.3d|%u%%]"), -42, QStringLiteral("ab"), -5, 7u),
              QStringLiteral("[  -42|ab  |-005|7%]"));
    EXPECT_EQ(Format(QStringLiteral("%.2s"), QStringLiteral("abc")), QStringLiteral("ab"));
    // The runtime has no "0" flag: %02d is a width of 2.
    EXPECT_EQ(Format(QStringLiteral("%02d|%.2d"), 5, 5), QStringLiteral(" 5|05"));
    // An index moves the next unindexed argument on.
    EXPECT_EQ(Format(QStringLiteral("%1:s %s %0:s"), QStringLiteral("a"), QStringLiteral("b"),
                     QStringLiteral("c")),
              QStringLiteral("b c a"));
    // Each star takes the next argument before the value itself does: 5 then 42, 3 then "a", 3
    // then 3.14159. A minus before the star still aligns left.
    EXPECT_EQ(Format(QStringLiteral("%*d|%-*s|%.*f"), 5, 42, 3, QStringLiteral("a"), 3, 3.14159),
              QStringLiteral("   42|a  |3,142"));
}

// A negative value held on 32 bits shows as 32 bits in hexadecimal or unsigned; a 64-bit
// one as 64 bits.
TEST(Format, EntiersNaturelsEtHexadecimaux) {
    EXPECT_EQ(Format(QStringLiteral("%x"), -1), QStringLiteral("FFFFFFFF"));
    // The precision is a minimum of digits and cuts nothing: the eight digits of -1 stay whole
    // under .6, while 80FF is filled up to 0080FF.
    EXPECT_EQ(Format(QStringLiteral("%.6x"), -1), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(Format(QStringLiteral("%.6x"), 0xFF8000), QStringLiteral("FF8000"));
    EXPECT_EQ(Format(QStringLiteral("%.6x"), 0x80FF), QStringLiteral("0080FF"));
    EXPECT_EQ(Format(QStringLiteral("%u"), -1), QStringLiteral("4294967295"));
    EXPECT_EQ(Format(QStringLiteral("%x"), qint64(-1)), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(Format(QStringLiteral("%d"), std::numeric_limits<qint64>::min()),
              QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(Format(QStringLiteral("%d/%u"), uint8_t(200), uint16_t(65535)),
              QStringLiteral("200/65535"));
    const void *p = reinterpret_cast<const void *>(quintptr(0x1234ABCD));
    // A pointer takes sixteen digits, zeros in front, without any precision in the template.
    EXPECT_EQ(Format(QStringLiteral("%p"), p), QStringLiteral("000000001234ABCD"));
}

TEST(Format, Reels) {
    struct CasReel {
        const char16_t *format;
        double valeur;
        const char16_t *texte;
    };
    // Without a precision, %f gives two decimals and %e fifteen significant digits. For %e the
    // precision counts the digit before the comma too: .3 gives 1,23. Grouping comes after
    // rounding, so -999.5 under %.0n first becomes -1000 and then gains its no-break space.
    const CasReel cas[] = {
        {u"%f", 2.5, u"2,50"},
        {u"%.2f", 0.125, u"0,13"}, // halves away from zero on the decimal digits
        {u"%.2f", 1.005, u"1,00"}, // 1.005 is 1.00499999... as a double
        {u"%.0f", 2.5, u"3"},
        {u"%.0f", -2.5, u"-3"},
        {u"%.1f", 0.96, u"1,0"},
        {u"%.3f", 1e-7, u"0,000"},
        {u"%8.1f|", 3.14159, u"     3,1|"},
        {u"%-6.2f|", 2.0, u"2,00  |"},
        {u"%.2f", 123456789.0, u"123456789,00"},
        {u"%n", 1234567.891, u"1\u00A0234\u00A0567,89"},
        {u"%.0n", -999.5, u"-1\u00A0000"},
        {u"%e", 1234.5, u"1,23450000000000E+003"},
        {u"%.3e", -0.000123456, u"-1,23E-004"},
        {u"%.2e", 0.0, u"0,0E+000"},
        {u"%f", std::nan(""), u"NAN"},
        {u"%f", -INFINITY, u"-INF"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Format(QString::fromUtf16(c.format), c.valeur), QString::fromUtf16(c.texte))
            << QString::fromUtf16(c.format).toStdString() << " " << c.valeur;
    EXPECT_EQ(Format(QStringLiteral("%.1f"), 3), QStringLiteral("3,0"));
    TParametresLocale p = ParametresLocale();
    p.SeparateurDecimal = u'.';
    // Lives until the end of the test, so the comma is back for the tests that follow.
    TParametresLocaleTemporaires temporaires(p);
    EXPECT_EQ(Format(QStringLiteral("%.1f"), 1.25), QStringLiteral("1.3"));
}

// No argument is converted to suit its letter: %s refuses an integer and %f refuses the text "1".
// A missing argument, an unknown letter, a text given for a star and a lone final % fail the same
// way.
TEST(Format, ArgumentsQuiNeConviennentPas) {
    EXPECT_THROW(Format(QStringLiteral("%s %s"), QStringLiteral("un")), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d"), QStringLiteral("abc")), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d"), 2.5), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%f"), QStringLiteral("1")), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%p"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%*d"), QStringLiteral("a"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("abc%"), 1), EConvertError);
}

// Widths and precisions, written or taken from an argument, stop at 4096: beyond, a
// template asks for a text no message needs, or for digits that overflow.
TEST(Format, LargeursBornees) {
    EXPECT_EQ(Format(QStringLiteral("%4096d"), 1).size(), 4096);
    EXPECT_EQ(Format(QStringLiteral("%.4096d"), 1).size(), 4096);
    // 4096 characters for the padded text, plus the bar.
    EXPECT_EQ(Format(QStringLiteral("%-*s|"), 4096u, QStringLiteral("a")).size(), 4097);
    // A negative width from an argument pads nothing: a width of 3 would have added a space to
    // "42".
    EXPECT_EQ(Format(QStringLiteral("%*d"), -3, 42), QStringLiteral("42"));

    EXPECT_THROW(Format(QStringLiteral("%4097d"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%.4097d"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%2147483648d"), 1), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%.99999999999s"), QStringLiteral("a")), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%4294967296:s"), QStringLiteral("a")), EConvertError);
    // Values that would look harmless once narrowed: 2^32 cut to 32 bits is 0, and 2^63 read as
    // signed is negative. The bound has to be checked on the full value.
    const QVariant largeurs[] = {4097, qint64(1) << 32, quint64(1) << 63, 1000000000};
    for (const QVariant &largeur : largeurs) {
        EXPECT_THROW(Format(QStringLiteral("%*d"), QVariantList{largeur, 1}), EConvertError)
            << largeur.toString().toStdString();
        EXPECT_THROW(Format(QStringLiteral("%.*f"), QVariantList{largeur, 1.5}), EConvertError)
            << largeur.toString().toStdString();
    }
}
