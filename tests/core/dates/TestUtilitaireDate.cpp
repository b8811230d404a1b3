/*
 * Checks the date patterns built from the locale settings and the text that a pattern gives for a
 * date. The built patterns carry the locale's separator already, while a slash in a pattern given
 * by hand is replaced when the date is formatted. Dates are day counts from 30 December 1899, and
 * those outside the years 1 to 9999 raise instead of giving a text.
 */
#include "core/dates/UtilitaireDate.h"
#include "core/socle/Exceptions.h"

#include "core/socle/ParametresLocaleTemporaires.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
// 2024-03-05, a Tuesday, at noon.
constexpr TDateTime MardiCinqMars = 45356.5;
} // namespace

TEST(UtilitaireDate, FormatsCourts) {
    // The first argument chooses a numeric month over a named one, the second adds the year in two
    // digits.
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), u"dd/mm");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd/mm/yy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), u"dd/mm/yyyy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourtEtAnnee(false), u"dd mmm yyyy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(false), u"dd mmmmm");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(true), u"dd mmmmm yyyy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), u"dd mmm");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), u"dd mmm yy");
    TParametresLocale p = TParametresLocale::Francais();
    p.SeparateurDate = u'.';
    TParametresLocaleTemporaires locale(p);
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), u"dd.mm.yy");
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), u"dd.mm.yyyy");
    EXPECT_EQ(FormaterDate(QStringLiteral("dd/mm/yyyy"), MardiCinqMars), u"05.03.2024");
}

// The slashes and French names expected here come from the settings in force, so the dot put in by
// the test before must be gone.
TEST(UtilitaireDate, FormaterDate) {
    const struct {
        const char16_t *format;
        TDateTime date;
        const char16_t *texte;
    } cas[] = {
        {u"dd/mm/yy", MardiCinqMars, u"05/03/24"},
        {u"d/m/yyyy", MardiCinqMars, u"5/3/2024"},
        {u"dddd dd mmmm", MardiCinqMars, u"mardi 05 mars"},
        {u"ddd d mmm", MardiCinqMars, u"mar. 5 mars"},
        {u"'le' dd \"et\" mm", MardiCinqMars, u"le 05 et 03"},
        {u"dd/mm/yyyy", 0.0, u"30/12/1899"},
        {u"dd/mm/yyyy", -1.5, u"29/12/1899"}, // the day of a negative date is its integer part
        {u"dd/mm/yyyy", 2958465.0, u"31/12/9999"},
        {u"dd/mm/yyyy", -693593.0, u"01/01/0001"},
    };
    for (const auto &c : cas) EXPECT_EQ(FormaterDate(T(c.format), c.date), T(c.texte)) << c.date;

    // 2958466 and -693594 pass the ends of the calendar by a single day. NaN compares false with
    // both ends, so a check that looks for values below or above them would let it through.
    for (TDateTime horsCalendrier :
         {DateFinOuverte, 2958466.0, -693594.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(FormaterDate(QStringLiteral("dd/mm/yy"), horsCalendrier), EConvertError)
            << horsCalendrier;
}
