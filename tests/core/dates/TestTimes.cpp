/*
 * Checks the conversions between times of day, durations and their text. Three scales meet here,
 * fractions of a day, whole minutes and hundredths of an hour, and the rounding differs from one
 * function to the next. Text in and out also depends on the separators of the locale settings in
 * force, which some tests replace through a local object before they call.
 */
#include "core/dates/Times.h"
#include "core/socle/Exceptions.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <gtest/gtest.h>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
constexpr double UneMinute = 1.0 / 1440;
} // namespace

TEST(Times, DureesEnMinutesEtEnCentiemes) {
    struct CasMinutes {
        int32_t minutes;
        bool grouper;
        const char16_t *texte;
        int32_t centiemes;
    };
    // The nearest hundredth is taken: -5 minutes are -8.33 and give -8, 1 minute is 1.67 and gives
    // 2. The sign is written apart from the hours, since the hour part of -5 minutes is 0 and
    // could not carry it.
    const CasMinutes minutes[] = {
        {0, false, u"0h00", 0},
        {90, false, u"1h30", 150},
        {-5, false, u"-0h05", -8},
        {125000, true, u"2 083h20", 208333},
        {125000, false, u"2083h20", 208333},
        {1, false, u"0h01", 2},
        {30, false, u"0h30", 50},
    };
    for (const auto &c : minutes) {
        EXPECT_EQ(TCustomTime::MinuteToString(c.minutes, c.grouper), T(c.texte)) << c.minutes;
        EXPECT_EQ(TCustomTime::MinuteToCentihour(c.minutes), c.centiemes) << c.minutes;
    }
    struct CasCentiemes {
        int32_t centiemes;
        bool sansZeros;
        const char16_t *texte;
    };
    // Without trailing zeros 1,50 becomes 1,5 and 1,00 loses its comma as well, while the zero
    // inside 1,05 stays, as dropping it would change the value.
    const CasCentiemes centiemes[] = {
        {150, false, u"1,50"}, {150, true, u"1,5"},  {100, false, u"1,00"}, {100, true, u"1"},
        {105, false, u"1,05"}, {105, true, u"1,05"}, {-7, true, u"-0,07"},  {0, true, u"0"},
    };
    for (const auto &c : centiemes)
        EXPECT_EQ(TCustomTime::CentihourToString(c.centiemes, c.sansZeros), T(c.texte))
            << c.centiemes;
}

TEST(Times, HeureEnChaine) {
    // separateur works both ways: left empty, it is filled with the one used, and a text set by
    // the caller is used as it is. The calls that give hundredths overwrite it whatever it held.
    QString separateur;
    EXPECT_EQ(TCustomTime::HeureEnChaine(150, false, true, separateur), T(u"1h30"));
    EXPECT_EQ(separateur, T(u"h"));
    separateur = T(u":");
    // 199 hundredths are 119.4 minutes; the fraction is dropped and 1:59 remains.
    EXPECT_EQ(TCustomTime::HeureEnChaine(-199, false, true, separateur), T(u"-1:59"));
    EXPECT_EQ(TCustomTime::HeureEnChaine(150, true, true, separateur), T(u"1,50"));
    EXPECT_EQ(separateur, T(u","));
    EXPECT_EQ(TCustomTime::HeureEnChaine(150, true, false, separateur), T(u"150"));
    EXPECT_TRUE(separateur.isEmpty());
}

TEST(Times, HeuresDuJour) {
    // 24:00 is accepted as the end of the day, a full 1.0, while TexteEnHeure refuses the same
    // time as text.
    EXPECT_EQ(TCustomTime::EncoderHeures(24, 0), 1.0);
    EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(8, 5), 485 * UneMinute);
    EXPECT_THROW(TCustomTime::EncoderHeures(8, 60), EConvertError);
    EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnDateTime(485), 485 * UneMinute);
    // The date part is dropped, and 59 seconds do not round the minute up.
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(45000 + 485 * UneMinute + 59.0 / 86400), 485);
    EXPECT_EQ(TCustomTime::FormatHeure(485 * UneMinute), T(u"08h05"));
    EXPECT_EQ(FormatHeureLocale(485 * UneMinute), T(u"08:05"));
    // Rounded to the millisecond first: a hair before midnight is midnight.
    EXPECT_EQ(TCustomTime::FormatHeure(1 - 1e-10), T(u"00h00"));

    const double a = 45000.25;
    const double b = a + (3600 + 2.5) / 86400;
    // The unit is the hundredth of a second: 3602.5 s give 360250 and a day 8640000. The gap comes
    // without a sign, so the order of the two dates does not matter.
    EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(a, b), 360250u);
    EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(b, a), 360250u);
    EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(a, a + 2), 2u * 8640000u);
}

TEST(Times, TexteEnHeure) {
    struct CasTexte {
        const char16_t *texte;
        int32_t minutes; // -1: 0 as the result
    };
    // Surrounding spaces and the seconds are ignored, and an hour alone is enough: 10 gives 600
    // minutes. A refused text yields 0.0, which is also midnight, so the result alone does not
    // tell the two apart.
    const CasTexte cas[] = {
        {u"08:05", 485}, {u" 8:05:59 ", 485}, {u"23:59", 1439}, {u"10", 600}, {u"", -1},
        {u"24:00", -1},  {u"8:60", -1},       {u"8h05", -1},    {u"abc", -1},
    };
    for (const auto &c : cas) {
        const TDateTime h = TexteEnHeure(T(c.texte));
        if (c.minutes < 0)
            EXPECT_EQ(h, 0.0) << QString::fromUtf16(c.texte).toStdString();
        else
            EXPECT_EQ(TCustomTime::DateTimeEnMinutes(h), c.minutes)
                << QString::fromUtf16(c.texte).toStdString();
    }
    // The program's separator first, then the default one.
    TParametresLocale p = ParametresLocale();
    p.SeparateurHeure = u'.';
    TParametresLocaleTemporaires temporaires(p);
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TexteEnHeure(T(u"8.05"))), 485);
    EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TexteEnHeure(T(u"8:05"))), 485);
}

TEST(Times, Milliers) {
    EXPECT_EQ(EntierAvecSeparateurMilliers(1234567), T(u"1 234 567"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(1000), T(u"1 000"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(999), T(u"999"));
    // The sign stands outside the groups of three, so -1000 gets one separator, like 1000.
    EXPECT_EQ(EntierAvecSeparateurMilliers(-1000), T(u"-1 000"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(0), T(u"0"));
}

TEST(Times, MasquesSaisieDate) {
    struct CasMasque {
        const char16_t *format;
        QChar separateur;
        const char16_t *affichage;
        const char16_t *masque;
        const char16_t *vide;
    };
    // The order of the parts and the separator follow the locale's format, but d and M are widened
    // to two places. In the mask a backslash precedes each separator, and the empty text is the
    // display text with its letters turned to 0.
    const CasMasque cas[] = {
        {u"d/M/yyyy", u'/', u"dd/mm/yyyy", u"!90\\/90\\/0000;1;0", u"00/00/0000"},
        {u"yyyy-MM-dd", u'-', u"yyyy-mm-dd", u"!0000\\-90\\-90;1;0", u"0000-00-00"},
        {u"M/d/yyyy", u'/', u"mm/dd/yyyy", u"!90\\/90\\/0000;1;0", u"00/00/0000"},
    };
    for (const auto &c : cas) {
        TParametresLocale p = ParametresLocale();
        p.FormatDateCourt = T(c.format);
        p.SeparateurDate = c.separateur;
        // The settings must be in force before the call, since MasquesSaisieDate takes no format
        // as an argument.
        TParametresLocaleTemporaires temporaires(p);
        QString affichage, masque, vide;
        MasquesSaisieDate(affichage, masque, vide);
        EXPECT_EQ(affichage, T(c.affichage));
        EXPECT_EQ(masque, T(c.masque));
        EXPECT_EQ(vide, T(c.vide));
    }
}
