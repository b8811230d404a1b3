/*
 * Checks how date ranges, weeks and cycles are put into words. The first test calls the static
 * layout formatter directly, with no school year. The others use a year that starts on 1 September
 * 2021 and ask V for week names, numbers and the dates of week domains, which are cut to the
 * limits of that year. Working days and the choice between weeks and cycles are settings of Base,
 * changed inside a test before the texts that depend on them.
 */
#include "queries/dates/RequetesVisuDatesCycles.h"
#include "queries/dates/UtilitaireDatesDomainesCustom.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using U = TUtilitaireDatesDomainesCustom;
// Bounds wide enough to leave the dates of the layout table as they are.
constexpr TDateTime Aucune = 0.0;
constexpr TDateTime SansFin = 1.0e6;

struct TDatesCyclesEssai : TAnneeScolaireEssai {
    TRequetesVisuDatesCycles &V = *Base->RequetesVisuDatesCycles;
};
} // namespace

// Keywords, letters, shortenings and bounds of the layout language.
TEST(UtilitaireDatesDomainesCustom, Dispositions) {
    // With duau, equal dates read "le" and others "du ... au". When the month is spelled out, a
    // shared month or year is written once, after the second date: 5 and 9 September 2018 give "du
    // 05 au 09 septembre 2018". Numeric months and the tiret layout repeat everything. The
    // flexible year fyy appears when the two years differ, as in 20/12/18 and 04/01/19, and is
    // dropped within one year.
    const struct {
        const char16_t *format;
        TDateTime debut, fin;
        const char16_t *attendu;
    } cas[] = {
        {u"duau dd mm yyyy", J(2018, 9, 3), J(2018, 9, 3), u"le 03/09/2018"},
        {u"duau dd mm yyyy", J(2018, 9, 3), J(2018, 9, 7), u"du 03/09/2018 au 07/09/2018"},
        {u"DuAu dd MM yyyy", J(2018, 9, 3), J(2018, 9, 7), u"du 03/09/2018 au 07/09/2018"},
        {u"duau dd mmmm yyyy", J(2018, 9, 5), J(2018, 9, 9), u"du 05 au 09 septembre 2018"},
        {u"duau dd mmmm yyyy", J(2018, 9, 5), J(2018, 10, 9),
         u"du 05 septembre au 09 octobre 2018"},
        {u"duau dd mmmm yyyy", J(2018, 12, 5), J(2019, 1, 9),
         u"du 05 décembre 2018 au 09 janvier 2019"},
        {u"tiret dd mm", J(2018, 9, 5), J(2018, 9, 9), u"05/09 - 09/09"},
        {u"tiret dd mmmm yyyy", J(2018, 9, 5), J(2018, 9, 9),
         u"05 septembre 2018 - 09 septembre 2018"},
        {u"dd mmmm", J(2018, 9, 5), J(2018, 9, 9), u"05 09 septembre"},
        {u"entrele dd mm yyyy", J(2018, 9, 5), J(2018, 9, 9),
         u"entre le 05/09/2018 et le 09/09/2018"},
        {u"entrele dd mm yyyy", J(2018, 9, 5), J(2018, 9, 5), u"le 05/09/2018"},
        {u"au dd mm fyy", J(2018, 9, 5), J(2018, 9, 9), u"05/09 au 09/09"},
        {u"au dd mm fyy", J(2018, 12, 20), J(2019, 1, 4), u"20/12/18 au 04/01/19"},
        {u"au jjjj dd mmmm", J(2018, 9, 3), J(2018, 9, 4), u"lundi 03 au mardi 04 septembre"},
        // What the reader does not know is copied as text; nothing is read past the end.
        {u"zz dd mm", J(2018, 9, 5), J(2018, 9, 5), u"zz dd mm"},
        {u"dd mm ?", J(2018, 9, 5), J(2018, 9, 5), u"05/09 ?"},
        {u"duau", J(2018, 9, 5), J(2018, 9, 5), u"le "},
        {u"", J(2018, 9, 5), J(2018, 9, 5), u""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(U::ToStrDate(c.debut, c.fin, Aucune, SansFin, QString::fromUtf16(c.format)),
                  QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.format).toStdString();

    // Bounds move each date to the whole day of its bound; a pair they make one day reads as
    // that day once.
    const QString f = u"duau dd mm yyyy"_s;
    // The start, 1 September, is raised to the 3rd although that bound falls at noon, and the end
    // is lowered from the 30th to the 21st.
    EXPECT_EQ(U::ToStrDate(J(2018, 9, 1), J(2018, 9, 30), J(2018, 9, 3) + 0.5, J(2018, 9, 21), f),
              u"du 03/09/2018 au 21/09/2018"_s);
    // Both bounds are the 21st, so the start is raised to it and the end lowered to it; the range
    // then reads as a single day.
    EXPECT_EQ(U::ToStrDate(J(2018, 9, 1), J(2018, 9, 30), J(2018, 9, 21), J(2018, 9, 21), f),
              u"le 21/09/2018"_s);

    // The later of the two dates is shown: the 3rd is raised to the 5th here, while the 7th below
    // already lies past the 5th and stays.
    EXPECT_EQ(U::ToStrDatePremierCycle(J(2018, 9, 3), J(2018, 9, 5), u"le dd mm yyyy"_s),
              u"le 05/09/2018"_s);
    EXPECT_EQ(U::ToStrDatePremierCycle(J(2018, 9, 7), J(2018, 9, 5), u"dd mmmm"_s),
              u"07 septembre"_s);
    // The analysis counts letters: jjj gives 3, dd and mm give 2 each. The flexible year is kept
    // as a flag and leaves the year count at 0.
    const U::TypeFormatDate lu = U::AnalyserFormat(u"jjj dd mm fyy"_s);
    EXPECT_EQ((std::tuple{lu.J, lu.D, lu.M, lu.Y, lu.AnneeFlexible}),
              (std::tuple{3, 2, 2, 0, true}));
}

// The year runs from Wednesday 1 September 2021; week 1 starts on Monday 30 August.
TEST_F(TDatesCyclesEssai, CyclesEtSemaines) {
    const QString a = V.StrLibelleCycleOuSemaine() + u' ';
    // Week 2 is given by its working days, Monday 6 to Friday 10 September.
    EXPECT_EQ(V.StrDomaine(2, true, false, a, u" - "_s), u"Semaine 2 (06/09/2021 - 10/09/2021)"_s);
    // Week 1 starts on Monday 30 August, but its text begins on 1 September, the first day of the
    // year.
    EXPECT_EQ(V.StrDomaine(1, true, false, a, u" - "_s), u"Semaine 1 (01/09/2021 - 03/09/2021)"_s);
    // The third argument asks for the calendar number: school week 2 is calendar week 36.
    EXPECT_EQ(V.StrDomaine(2, true, true, a, u" - "_s), u"Semaine 36 (06/09/2021 - 10/09/2021)"_s);
    // Without the number, the prefix and the parentheses go too, leaving the two dates.
    EXPECT_EQ(V.StrDomaine(2, false, false, QString(), u" - "_s), u"06/09/2021 - 10/09/2021"_s);
    // Past the calendar: its last week, bounded by the year's last date.
    const int32_t n = Dates.NombreSemaines();
    EXPECT_EQ(V.StrDomaine(62, true, false, a, u" - "_s),
              V.StrDomaine(n, true, false, a, u" - "_s));
    EXPECT_TRUE(V.StrDomaine(62, true, false, a, u" - "_s).endsWith(u"01/07/2022)"_s));

    // Three consecutive weeks give a plural and a range, a single week the singular. Calendar
    // numbering shifts both ends by 34, from 3 - 5 to 37 - 39, and an empty domain gives a
    // question mark.
    const TypeDomaine d35 = TypeDomaine::FromArray({3, 4, 5});
    EXPECT_EQ(V.StrCyclesDomaine(d35, false), u"semaines 3 - 5"_s);
    EXPECT_EQ(V.StrCyclesDomaine(TypeDomaine::FromArray({4}), false), u"semaine 4"_s);
    EXPECT_EQ(V.StrCyclesDomaine(d35, true), u"semaines 37 - 39"_s);
    EXPECT_EQ(V.StrCyclesDomaine(TypeDomaine(), false), u"?"_s);

    // In cycles the calendar flag no longer changes the number: cycle 4 stays 4, where week 4
    // would read 38.
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
    Invalider();
    EXPECT_EQ(V.StrLibelleCycleOuSemaine(), u"Cycle"_s);
    EXPECT_EQ(V.StrCyclesDomaine(TypeDomaine::FromArray({4}), true), u"cycle 4"_s);
    EXPECT_EQ(V.StrNumeroCycle(4, true), u"4"_s);
}

TEST_F(TDatesCyclesEssai, SansJourOuvre) {
    // With all seven days closed, the school's own week number can still be given, but the
    // calendar number cannot and raises an exception.
    for (int32_t j = 0; j < 7; ++j) Base->ParametresGrille->SetJoursOuvres(j, false);
    EXPECT_EQ(V.StrNumeroCycle(3, false), u"3"_s);
    try {
        V.StrNumeroCycle(3, true);
        // Reached only when no exception was thrown, so that a silent return fails the test.
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Aucun jour ouvré dans la semaine"_s);
    }
}

// Runs of consecutive weeks, each bounded by the school year.
TEST_F(TDatesCyclesEssai, DatesDesDomaines) {
    using R = TRequetesVisuDatesCycles;
    const QString f = u"duau dd mm yyyy"_s;
    // Weeks 3 to 5 form one run, from Monday 13 September to Sunday 3 October; week 9 stands
    // alone. The separator goes between runs.
    EXPECT_EQ(V.StrDatesDomaineDecompose(TypeDomaine::FromArray({3, 4, 5, 9}), f, u"\r\n"_s,
                                         R::CodePremierJourSemaine, R::CodeDernierJourSemaine),
              u"du 13/09/2021 au 03/10/2021\r\ndu 25/10/2021 au 31/10/2021"_s);
    // The codes choose the days that close a run: with working days, weeks 3 and 4 end on Friday
    // 24 September rather than Sunday the 26th.
    EXPECT_EQ(V.StrDatesDomaineDecompose(TypeDomaine::FromArray({3, 4}), f, u", "_s,
                                         R::CodePremierJourOuvre, R::CodeDernierJourOuvre),
              u"du 13/09/2021 au 24/09/2021"_s);
    // The run would start on 30 August and is cut to the first day of the year.
    EXPECT_EQ(V.StrDatesDomaineDecompose(TypeDomaine::FromArray({1, 2}), f, u", "_s,
                                         R::CodePremierJourSemaine, R::CodeDernierJourSemaine),
              u"du 01/09/2021 au 12/09/2021"_s);
    // A full domain gives a fixed text instead of dates, whatever the layout.
    EXPECT_EQ(V.StrDatesDomaineDecompose(DomainePlein, f, u", "_s, R::CodePremierJourSemaine,
                                         R::CodeDernierJourSemaine),
              u"Année complète"_s);
    // Positions 0 and 63 stand for no week.
    EXPECT_EQ(V.StrDatesDomaineDecompose(TypeDomaine(~uint64_t(0)), f, u", "_s,
                                         R::CodePremierJourSemaine, R::CodeDernierJourSemaine),
              u"Année complète"_s);
    // An empty domain has no run and gives an empty text here, whereas StrDatesDomaine below
    // answers with a question mark.
    EXPECT_EQ(V.StrDatesDomaineDecompose(TypeDomaine(), f, u", "_s, R::CodePremierJourSemaine,
                                         R::CodeDernierJourSemaine),
              QString());
    EXPECT_EQ(V.StrDatesDomaine(TypeDomaine(), 0, 0, f, 0, 0), u"?"_s);
    // Day positions: Tuesday of week 3 to Wednesday of week 4.
    EXPECT_EQ(V.StrDatesDomaine(TypeDomaine::FromArray({3, 4}), 0, SansFin, f, 1, 2),
              u"du 14/09/2021 au 22/09/2021"_s);
    // Day position 1 is the Tuesday, counting from Monday as 0, so week 3 gives 14 September; the
    // lower bound then raises it to the 15th.
    EXPECT_EQ(V.StrDatePremierCycleDomaine(TypeDomaine::FromArray({3, 4}), J(2021, 9, 15),
                                           u"le dd mm yyyy"_s, 1),
              u"le 15/09/2021"_s);
    EXPECT_EQ(V.StrDatePremierCycleDomaine(TypeDomaine(), 0, f, 1), u"?"_s);
}
