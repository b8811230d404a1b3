/*
 * Checks the notations that turn a duration, held as a fraction of a day, into text and back. Most
 * tests write known durations first, then pass tables of texts to a shared checker that expects
 * either a value or an exact error message. A reading returns a null pointer when it succeeds and
 * an error object otherwise, with the duration delivered through an output argument. Decimal
 * notations also depend on the current locale, which the tests replace for the length of a scope.
 */
#include "school/types/FormateurDuree.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/ParametresLocaleTemporaires.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <span>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
// A duration counts days, so 90 minutes are stored as 90 / 1440 = 0.0625.
TypeDuree Minutes(double AMinutes) { return {AMinutes / 1440}; }
TypeDuree Secondes(double ASecondes) { return {ASecondes / 86400}; }
constexpr double Infini = std::numeric_limits<double>::infinity();
const QString General = QStringLiteral("Impossible de convertir en durée la chaîne \"%1\".");

// The locale with a point as decimal separator, as in the examples.
TParametresLocale LocalePoint() {
    TParametresLocale p = TParametresLocale::Francais();
    p.SeparateurDecimal = u'.';
    return p;
}

// One text to read, with the outcome expected from it.
struct CasLecture {
    const char16_t *texte;
    // Ignored when an error is expected.
    double valeur;          // in the formatter's smallest unit when read
    const char16_t *detail; // nullptr: read; empty: the general message alone
};

// Reads each case and checks the value or the whole message and the undefined duration.
void VerifierLectures(const TCustomFormateurDuree &AFormateur, std::span<const CasLecture> ACas,
                      double AUnitesParJour) {
    for (const CasLecture &c : ACas) {
        // Starts from a value that no case expects, so a reading that leaves its output untouched
        // is caught on success as well as on failure.
        TypeDuree d{123.0};
        const TPtr<TErreurChaineEnDuree> erreur = AFormateur.TryChaineEnDuree(T(c.texte), d);
        if (!c.detail) {
            // The streamed message is evaluated only when the expectation fails, that is when the
            // error exists, so a null pointer is not dereferenced here.
            EXPECT_FALSE(erreur) << T(c.texte).toStdString() << " : "
                                 << erreur->GetMessage().toStdString();
            // Brings days back to the unit of the table: with 1440 units per day, 0.0625 becomes
            // 90.
            EXPECT_DOUBLE_EQ(d.Valeur * AUnitesParJour, c.valeur) << T(c.texte).toStdString();
            continue;
        }
        // Stops this helper at once if no error came back, because the message is read from it
        // below.
        ASSERT_TRUE(erreur) << T(c.texte).toStdString();
        QString attendu = General.arg(T(c.texte));
        // The detail follows the general message after one blank; without a detail there must be
        // no trailing blank.
        if (*c.detail) attendu += u' ' + T(c.detail);
        EXPECT_EQ(erreur->GetMessage(), attendu);
        // Compares bits because a NaN is not equal even to itself, so an ordinary comparison could
        // not confirm the undefined duration.
        EXPECT_EQ(std::bit_cast<uint64_t>(d.Valeur),
                  std::bit_cast<uint64_t>(DureeIndefinie.Valeur));
    }
}

} // namespace

TEST(FormateurDuree, HeuresEtMinutes) {
    // The arguments are the hour mark, the minute mark, empty here, and the separator between
    // thousands of hours.
    const TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QString(), QStringLiteral(" "));
    // Writing rounds to the nearest minute: 100 seconds are 1.67 minutes and give 0h02. The
    // rounding comes before the split into hours, so 23h and 59.6 minutes give 24h00, not 23h60.
    // Ten seconds below zero keep their sign although they round to 0h00, while -1e-13 day counts
    // as zero and has none. Undefined and infinite durations give an empty text.
    const struct {
        TypeDuree duree;
        const char16_t *texte;
    } ecritures[] = {
        {Minutes(0), u"0h00"},
        {Minutes(1), u"0h01"},
        {Secondes(40), u"0h01"},
        {Secondes(20), u"0h00"},
        {Minutes(60000), u"1 000h00"},
        {Minutes(-90), u"- 1h30"},
        {Minutes(90), u"1h30"},
        {Secondes(100), u"0h02"},
        {Minutes(23 * 60 + 59.6), u"24h00"},
        {Secondes(-10), u"- 0h00"},
        {TypeDuree{-1e-13}, u"0h00"},
        {DureeIndefinie, u""},
        {TypeDuree{Infini}, u""},
        {TypeDuree{-Infini}, u""},
        {Minutes(74074080), u"1 234 568h00"},
    };
    for (const auto &c : ecritures)
        EXPECT_EQ(f.DureeEnChaine(c.duree), T(c.texte)) << c.duree.Valeur;

    // As the duration tool makes it: the French no-break space between thousands.
    const TFormateurDureeEnHeuresEtMinutes lecteur(QStringLiteral("h"), QString(),
                                                   QStringLiteral("\u00A0"));

    // A number without an hour mark is read as minutes and must stay below 60, hence 45 is read
    // and 90 refused. Signs multiply, so two minus signs cancel out. A closing bracket is
    // tolerated at the end but not between the hours and the minutes. The largest hour count kept
    // is 2147483647; 3000000000 exceeds it. Texts with misplaced or repeated parts get the general
    // message alone, the others name what was wrong.
    const CasLecture lectures[] = {
        {u"1h30", 90, nullptr},
        {u" 1h30 ", 90, nullptr},
        {u"(1h30)", 90, nullptr},
        {u"1h 30", 90, nullptr},
        {u"+1h30", 90, nullptr},
        {u"-1h30", -90, nullptr},
        {u"-(1h30)", -90, nullptr},
        {u"--1h30", 90, nullptr},
        {u"1h30)", 90, nullptr},
        {u"1H30", 90, nullptr},
        {u"45", 45, nullptr},
        {u"h", 0, nullptr},
        {u"1\u00A0234h", 1234 * 60, nullptr},
        {u"3000000000h", 0, nullptr}, // hours that do not fit count as 0
        {u"2147483647h59", 2147483647.0 * 60 + 59, nullptr},
        {u"1h60", 0, u"Nombre de minutes incorrect \"60\"."},
        {u"90", 0, u"Nombre de minutes incorrect \"90\"."},
        {u"1hh30", 0, u"Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
        {u"1h)30", 0, u"Caractère inattendu \")\" après \"1h\"."},
        {u"1\u00A030", 0, u"Caractère inattendu \"\u00A0\" après \"1\"."},
        {u"", 0, u""},
        {u"   ", 0, u""},
        {u"x", 0, u""},
        {u"30 1h", 0, u""},
        {u"1h2h", 0, u""},
    };
    VerifierLectures(lecteur, lectures, 1440);

    // A blank separator is read inside the hours, and also after the minutes.
    const CasLecture blanc[] = {
        {u"1 234h", 1234 * 60, nullptr},
        {u"1h 30", 90, nullptr},
        {u"1h30 ", 0, u"Caractère inattendu \" \" après \"1h30\"."},
    };
    VerifierLectures(f, blanc, 1440);

    // With a minute mark defined, the unknown-unit message lists both marks.
    const TFormateurDureeEnHeuresEtMinutes avecMinutes(QStringLiteral("h"), QStringLiteral("min"),
                                                       QStringLiteral(" "));
    const CasLecture minutes[] = {
        {u"1h30min", 90, nullptr},
        {u"1h30mn", 0, u"Unité inconnue \"mn\", les unités connues sont \"h\" et \"min\"."},
    };
    VerifierLectures(avecMinutes, minutes, 1440);
    EXPECT_EQ(avecMinutes.DureeEnChaine(Minutes(65)), u"1h05min");

    // This variant cuts off the seconds instead of rounding: 100 seconds give 1 minute and 3599
    // seconds stay at 59 minutes rather than reaching the next hour. It also puts a blank after
    // the hour mark.
    const TFormateurDureeEnHeuresEtMinutesSansArrondi s(QStringLiteral("h"), QString(),
                                                        QStringLiteral(" "));
    EXPECT_EQ(s.DureeEnChaine(Secondes(100)), u"0h 01");
    EXPECT_EQ(s.DureeEnChaine(Secondes(3599)), u"0h 59");
    EXPECT_EQ(s.DureeEnChaine(Minutes(-90)), u"- 1h 30");
    EXPECT_EQ(s.DureeEnChaine(DureeIndefinie), u"");
}

// Past 2^24 seconds (4,660 hours) single precision no longer holds every second: the
// notations that count seconds must still write the minute they were given.
TEST(FormateurDuree, SecondesDesLonguesDurees) {
    const TFormateurDureeEnHeuresEtMinutesSansArrondi s(QStringLiteral("h"), QString(),
                                                        QStringLiteral(" "));
    const TFormateurDureeEnHeuresEtMinutesEtSecondes hms(QStringLiteral("h"), QStringLiteral("mn"),
                                                         QStringLiteral("s"), QStringLiteral(" "));
    // The total is 18646 * 3600 + 180 = 67,125,780 seconds. At that size single precision moves in
    // steps of 8 and would hold 67,125,776, which is 2 minutes 56 seconds past the hour; cutting
    // off the seconds would then write 02 instead of 03.
    EXPECT_EQ(s.DureeEnChaine(Minutes(18646 * 60 + 3)), u"18 646h 03");
    EXPECT_EQ(hms.DureeEnChaine(Minutes(18646 * 60 + 3)), u"18 646h 03mn 00s");
    EXPECT_EQ(hms.DureeEnChaine(Secondes(-(500000.0 * 3600 + 61))), u"- 500 000h 01mn 01s");

    // Up to the last hours whose seconds fit in 32 bits.
    const int64_t debuts[] = {18640 * 60, 100000 * 60, 596520 * 60};
    // Both notations are driven through their common base, so the same sweep covers writing and
    // reading for each.
    const TCustomFormateurDuree *const formateurs[] = {&s, &hms};
    // Each start is in minutes and is followed for 180 consecutive minutes, so every minute of
    // three whole hours is tried. The last sweep ends at 596522h59, or 2,147,482,740 seconds, just
    // under the signed limit of 2,147,483,647.
    for (const int64_t debut : debuts)
        for (int64_t m = debut; m < debut + 180; ++m)
            for (const TCustomFormateurDuree *f : formateurs) {
                const QString texte = f->DureeEnChaine(Minutes(double(m)));
                TypeDuree d;
                EXPECT_FALSE(f->TryChaineEnDuree(texte, d)) << texte.toStdString();
                // A minute is not an exact fraction of a day in binary, so the product is rounded
                // before it is compared with the integer.
                EXPECT_EQ(std::llround(d.Valeur * 1440), m) << texte.toStdString();
            }
}

TEST(FormateurDuree, HeuresMinutesEtSecondes) {
    const TFormateurDureeEnHeuresEtMinutesEtSecondes f(QStringLiteral("h"), QStringLiteral("mn"),
                                                       QStringLiteral("s"), QStringLiteral(" "));
    EXPECT_EQ(f.DureeEnChaine(Secondes(3909)), u"1h 05mn 09s");
    // The sign stands before the whole text, so it survives when the hours are zero.
    EXPECT_EQ(f.DureeEnChaine(Secondes(-61)), u"- 0h 01mn 01s");
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{Infini}), u"");
    // Parts may be left out, and a number without a mark counts as seconds: 59 is read, 75 is
    // refused. The parts present must go from the largest unit to the smallest, so seconds before
    // minutes give the general message.
    const CasLecture lectures[] = {
        {u"1h 05mn 09s", 3909, nullptr},
        {u"2mn", 120, nullptr},
        {u"59", 59, nullptr},
        {u"75", 0, u"Nombre de secondes incorrect \"75\"."},
        {u"75mn", 0, u"Nombre de minutes incorrect \"75\"."},
        {u"1h 05ms", 0, u"Unité inconnue \"ms\", les unités connues sont \"h\", \"mn\" et \"s\"."},
        {u"5s 1mn", 0, u""},
        {u"", 0, u""},
    };
    VerifierLectures(f, lectures, 86400);
}

TEST(FormateurDuree, HeuresDecimalesEtCentiemes) {
    // The replacement holds until this object is destroyed at the end of the scope; the expected
    // texts below depend on its decimal point.
    TParametresLocaleTemporaires locale(LocalePoint());
    const TFormateurDureeEnNombreDecimalDHeures decimal;
    EXPECT_EQ(decimal.DureeEnChaine(Minutes(80)), u"1.33");
    EXPECT_EQ(decimal.DureeEnChaine(DureeIndefinie), u"");
    // Blanks around the number are accepted, but a comma is refused while the locale uses a point.
    const CasLecture lectures[] = {
        {u"1.5", 1.5, nullptr}, {u" 2 ", 2, nullptr}, {u"1,5", 0, u""}, {u"abc", 0, u""}};
    VerifierLectures(decimal, lectures, 24);

    const TFormateurDureeEnHeuresEtCentiemes centiemes;
    EXPECT_EQ(centiemes.DureeEnChaine(Minutes(61)), u"1.02");
    EXPECT_EQ(centiemes.DureeEnChaine(Minutes(90)), u"1.50");
    EXPECT_EQ(centiemes.DureeEnChaine(Minutes(20)), u"0.33");
    // Two decimals cannot hold each minute exactly, so reading rounds to the nearest whole minute:
    // 1.02 hours are 61.2 minutes and give back 61. The exact comparison below requires the same
    // double as minutes / 1440, not merely a close one.
    for (const auto &[texte, minutes] :
         {std::pair{u"1.02", 61}, {u"0.02", 1}, {u"1.50", 90}, {u"0.05", 3}}) {
        TypeDuree d;
        EXPECT_FALSE(centiemes.TryChaineEnDuree(T(texte), d));
        EXPECT_EQ(d.Valeur, minutes / 1440.0) << T(texte).toStdString();
    }

    // Writes at most two decimals and drops useless zeros: 1.50 becomes 1.5, and 2.00 loses its
    // separator too.
    const TFormateurDureeEnHeuresEtCentiemesMinimise minimise;
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(90)), u"1.5");
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(120)), u"2");
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(1)), u"0.02");
    EXPECT_EQ(minimise.DureeEnChaine(TypeDuree{-Infini}), u"");

    // The formatters built earlier now write a comma, which shows that they consult the locale at
    // each call and do not keep it from construction.
    TParametresLocaleTemporaires virgule(TParametresLocale::Francais());
    EXPECT_EQ(decimal.DureeEnChaine(Minutes(80)), u"1,33");
    EXPECT_EQ(minimise.DureeEnChaine(Minutes(90)), u"1,5");
}

TEST(FormateurDuree, Sequences) {
    TParametresLocaleTemporaires locale(LocalePoint());
    TFormateurDureeEnSequences f;
    EXPECT_EQ(f.DureeEnChaine(Minutes(110)), u""); // no sequence length yet
    // Length of one sequence in minutes: 110 minutes make 110 / 55 = 2 sequences. It must be set
    // before writing, otherwise the text is empty as just above.
    f.FDureeSequence = 55;
    EXPECT_EQ(f.DureeEnChaine(Minutes(110)), u"2.00");
    // The thousands separator is taken from the locale in force rather than written here as a
    // fixed character.
    EXPECT_EQ(f.DureeEnChaine(Minutes(55 * 1500)), QStringLiteral("1") +
                                                       ParametresLocale().SeparateurMilliers +
                                                       QStringLiteral("500.00"));
    const CasLecture lectures[] = {
        {u"1.5", 82, nullptr},  // 82.5 minutes, halves to even
        {u"2.5", 138, nullptr}, // 137.5
        {u"2", 110, nullptr},
        {u"deux", 0, u""},
    };
    VerifierLectures(f, lectures, 1440);
}

// What the notation writes it reads, across the thousands: "%n" groups the digits.
TEST(FormateurDuree, SequencesRelues) {
    TFormateurDureeEnSequences f;
    f.FDureeSequence = 55;
    // These counts lie on both sides of one thousand and have at most one decimal, so the two
    // decimals written lose nothing. Each also makes a whole number of minutes, for example 999.8
    // * 55 = 54,989, so the rounding done when reading does not move it.
    const double sequences[] = {999, 999.8, 1000, 1234.2, -1000, 12345678};
    for (const TParametresLocale &parametres : {LocalePoint(), TParametresLocale::Francais()}) {
        TParametresLocaleTemporaires locale(parametres);
        for (const double n : sequences) {
            const QString texte = f.DureeEnChaine(Minutes(n * 55));
            TypeDuree d;
            const TPtr<TErreurChaineEnDuree> erreur = f.TryChaineEnDuree(texte, d);
            EXPECT_FALSE(erreur) << texte.toStdString();
            EXPECT_DOUBLE_EQ(d.Valeur * 1440, std::nearbyint(n * 55)) << texte.toStdString();
        }
    }

    TParametresLocaleTemporaires locale(LocalePoint());
    // Separators are accepted between groups of digits in the whole part, but neither doubled nor
    // after the decimal point.
    const CasLecture lectures[] = {
        {u"1\u00A0000", 55000, nullptr},
        {u"-1\u00A0000\u00A0000.00", -55000000, nullptr},
        {u"1\u00A0\u00A0000", 0, u""},
        {u"1.000\u00A05", 0, u""},
    };
    VerifierLectures(f, lectures, 1440);
}

TEST(FormateurDuree, Debogage) {
    const TFormateurDureePourDebogage f;
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{0}), u"0 soit 0 milliseconde");
    // Only the end is checked, because the text begins with the day fraction 1 / 86400 and its
    // many digits.
    EXPECT_TRUE(f.DureeEnChaine(Secondes(1)).endsWith(u" soit 1 seconde"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{1.5}), u"1.5 soit 1 jour 12 heures");
    // Milliseconds go through single precision: exact up to some four and a half hours.
    EXPECT_TRUE(f.DureeEnChaine(TypeDuree{1.0 / 24 + 2.0 / 1440 + 3.0 / 86400 + 4.0 / 86400000})
                    .endsWith(u" soit 1 heure 2 minutes 3 secondes 4 millisecondes"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{2}), u"2 soit 2 jours");
    // The spacing around the minus sign is part of the expected text.
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{-0.5}), u"-0.5 soit-  12 heures");
    EXPECT_EQ(f.DureeEnChaine(DureeIndefinie), u"NAN");
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{Infini}), u"+ infini");
    EXPECT_EQ(f.DureeEnChaine(TypeDuree{-Infini}), u"- infini");

    // Unlike in the other notations, the undefined and infinite durations have texts that can be
    // read back. An undefined result is then a success, so a caller must look at the returned
    // error and not at the duration.
    TypeDuree d;
    EXPECT_FALSE(f.TryChaineEnDuree(QStringLiteral("NAN"), d));
    EXPECT_TRUE(d.EstIndefinie());
    EXPECT_FALSE(f.TryChaineEnDuree(QStringLiteral("+ infini"), d));
    EXPECT_TRUE(d.EstPlusInfinie());
    EXPECT_FALSE(f.TryChaineEnDuree(QStringLiteral("- infini"), d));
    EXPECT_TRUE(d.EstMoinsInfinie());
    // Only the leading number counts, and what follows " soit" is not needed to recover the value.
    // The special words keep their case, so "nan" is refused, and so is a leading blank.
    const CasLecture lectures[] = {
        {u"1.5 soit 1 jour 12 heures", 1.5, nullptr},
        {u"-2.25", -2.25, nullptr},
        {u"1e-05 soit", 1e-05, nullptr},
        {u"nan", 0, u""},
        {u"1,5", 0, u""},
        {u" 1.5", 0, u""},
    };
    VerifierLectures(f, lectures, 1);
}

// The error of a reading is an operation error, and travels as its own class.
TEST(FormateurDuree, ErreurCommeResultat) {
    const TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QString(), QStringLiteral(" "));
    TypeDuree d;
    const TPtr<TErreurChaineEnDuree> erreur = f.TryChaineEnDuree(QStringLiteral("1h60"), d);
    ASSERT_TRUE(erreur);
    const TPtr<IResultat> resultat(erreur->CommeResultat());
    EXPECT_TRUE(resultat->EstErreur());
    // The object is written and read under the general type TFSTout, so the concrete class has to
    // be recovered from the bytes; the cast at the end confirms it.
    const QByteArray octets =
        Ecrire([&](TBinaryFormatter *b) { b->WriteObject(resultat.get(), TFSTout::ClassType()); });
    const TPtr<IResultat> relu =
        Interroger<IResultat>(Lecteur(octets)->ReadObject(TFSTout::ClassType()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetMessage(), erreur->GetMessage());
    EXPECT_NE(dynamic_cast<TErreurChaineEnDuree *>(relu.get()), nullptr);
}
