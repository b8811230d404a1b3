/*
 * Exercises the table of holidays, where a row covers the instants from its start to its end, both
 * included. The tests create rows from days of March 2021, then ask which row holds a given
 * instant, how rows join into periods and which ones meet a range. They also check that the
 * answers follow a change, a deletion, a rollback and a full clearing.
 */
#include "school/calendrier/JourFerie.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/IntervalDateTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Days of March 2021 at midnight.
TDateTime Mars(int32_t AJour) { return TMethodesCalendrier::EncoderDate(2021, 3, AJour); }

struct TJoursFeriesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiJourFerie &Feries = *Base->XiJourFerie;
    uint32_t Creer(TDateTime ADebut, TDateTime AFin, const QString &ALibelle = {}) {
        return Feries.Creer(TypeJourFerie{0, ADebut, AFin, ALibelle});
    }
};
} // namespace

// The short row lies inside the long one and wins wherever both hold the instant. It ends on the
// 5th at midnight, so noon on the 5th falls back to the long row, while noon on the 10th is past
// both and gives 0.
TEST_F(TJoursFeriesEssai, EstFerie) {
    const uint32_t long_ = Creer(Mars(1), Mars(10));
    const uint32_t court = Creer(Mars(3), Mars(5));
    Creer(Mars(20), Mars(20));
    const struct {
        TDateTime date;
        uint32_t jour; // 0: no holiday
    } cas[] = {
        {Mars(1) - 0.5, 0},  {Mars(1), long_},       {Mars(2), long_}, {Mars(4), court},
        {Mars(5), court},    {Mars(5) + 0.5, long_}, {Mars(7), long_}, {Mars(10), long_},
        {Mars(10) + 0.5, 0}, {Mars(15), 0},          {Mars(20), 0},    {Mars(21), 0},
    };
    // Taken by copy because the expected number is filled in for the 20th, whose row number was
    // not kept at creation.
    for (auto c : cas) {
        // The one-day row at midnight holds only that instant.
        if (c.date == Mars(20)) c.jour = Feries.NumeroDeDateDebut(Mars(20));
        EXPECT_EQ(Feries.JourFerieDeDate(c.date), c.jour) << c.date;
        EXPECT_EQ(Feries.EstFerie(c.date), c.jour != 0) << c.date;
    }
}

TEST_F(TJoursFeriesEssai, MinuitEtMidi) {
    Creer(Mars(1), Mars(3));
    EXPECT_TRUE(Feries.EstFerie(Mars(3)));
    // The end is an instant, not a whole day: noon on the 3rd is already past midnight of the 3rd.
    EXPECT_FALSE(Feries.EstFerie(Mars(3) + 0.5));
    EXPECT_FALSE(Feries.EstFerie(Mars(4)));
}

TEST_F(TJoursFeriesEssai, SuitLesChangements) {
    const uint32_t n = Creer(Mars(1), Mars(3));
    EXPECT_TRUE(Feries.EstFerie(Mars(2)));
    TypeJourFerie r = *Feries.GetArticleExistant(n);
    // The start moves to noon on the 2nd, so midnight of the 2nd now falls before the holiday.
    r.DateDebut = Mars(2) + 0.5;
    Feries.Modifier(n, r);
    EXPECT_FALSE(Feries.EstFerie(Mars(2)));
    // A rolled-back deletion brings the holiday back.
    FaireEtAnnuler(*Base, [&] {
        Feries.Supprimer(TCardinalDynArray{n});
        EXPECT_FALSE(Feries.EstFerie(Mars(3)));
    });
    EXPECT_TRUE(Feries.EstFerie(Mars(3)));
    Feries.Vider();
    EXPECT_FALSE(Feries.EstFerie(Mars(3)));
}

TEST_F(TJoursFeriesEssai, ClesUniques) {
    Creer(Mars(1), Mars(3));
    // Start and end are each unique on their own: this row shares only the start, the next one
    // only the end.
    EXPECT_THROW(Creer(Mars(1), Mars(4)), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(Mars(2), Mars(3)), EExceptionCreationImpossible);
    EXPECT_EQ(Feries.NumeroDeDateFin(Mars(3)), Feries.NumeroDeDateDebut(Mars(1)));
    EXPECT_EQ(Feries.NumeroDeDateFin(Mars(4)), 0u);
}

TEST_F(TJoursFeriesEssai, Periodes) {
    const uint32_t a = Creer(Mars(1), Mars(3));
    const uint32_t b = Creer(Mars(4), Mars(6));
    const uint32_t c = Creer(Mars(8), Mars(9));
    const uint32_t d = Creer(Mars(20), Mars(25));
    // Row a ends on the 3rd and b starts on the 4th, so they join into one period, whatever the
    // order of the numbers given.
    EXPECT_EQ(Feries.PeriodesDeJoursFeries({b, a}),
              TIntervalDatetimeDynArray({{Mars(1), Mars(6)}}));
    // From the 3rd to the 8th there are free days, so the periods stay apart; the unknown number
    // 99 is skipped.
    EXPECT_EQ(Feries.PeriodesDeJoursFeries({c, a, 99}),
              TIntervalDatetimeDynArray({{Mars(1), Mars(3)}, {Mars(8), Mars(9)}}));
    EXPECT_EQ(Feries.PeriodesDeJoursFeries({c}), TIntervalDatetimeDynArray({{Mars(8), Mars(9)}}));
    EXPECT_TRUE(Feries.PeriodesDeJoursFeries({}).isEmpty());

    // Rows touching the range by their last or first day are kept.
    EXPECT_EQ(Feries.JoursFeriesEntreDates(Mars(6), Mars(20)), TableauCardinal({b, c, d}));
    // The range lies strictly between the end of c on the 9th and the start of d on the 20th.
    EXPECT_EQ(Feries.JoursFeriesEntreDates(Mars(10), Mars(19)), TCardinalDynArray());
}

TEST_F(TJoursFeriesEssai, Lectures) {
    const uint32_t n = Creer(Mars(1), Mars(3), u"Vacances"_s);
    EXPECT_EQ(Feries.GetDateDebut(n), Mars(1));
    EXPECT_EQ(Feries.GetDateFin(n), Mars(3));
    EXPECT_EQ(Feries.GetLibelle(n), u"Vacances"_s);
    EXPECT_EQ(Feries.StrDateDebut(n), u"01/03/2021"_s);
    EXPECT_EQ(Feries.StrDateFin(n), u"03/03/2021"_s);
    EXPECT_EQ(Feries.GetDateDebut(99), 0.0);
    EXPECT_EQ(Feries.GetLibelle(99), QString());
    EXPECT_EQ(Feries.StrDateDebut(99), QString());
    EXPECT_EQ(Feries.StrDateFin(99), QString());
    // This row exists, yet its dates 0 and -1 both print as empty text, just like those of an
    // unknown number.
    const uint32_t nul = Creer(0.0, -1.0);
    EXPECT_EQ(Feries.StrDateDebut(nul), QString());
    EXPECT_EQ(Feries.StrDateFin(nul), QString());
}
