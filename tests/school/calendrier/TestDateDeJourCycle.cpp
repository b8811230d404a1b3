/*
 * Exercises the table that ties calendar dates to days of the cycle. SetUp first creates two cycle
 * days, since a date row must refer to an existing one, and the tests then add dates and query
 * them by date, by row number or by range. Some rows are marked exceptional, which keeps them out
 * of certain answers.
 */
#include "school/calendrier/DateDeJourCycle.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/JourDeCycle.h"
#include "school/types/EnsembleDateTime.h"

#include <gtest/gtest.h>

namespace {
struct TDatesJoursCycleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDateDeJourCycle &Dates = *Base->XiDateDeJourCycle;
    uint32_t Jour1 = 0, Jour2 = 0;
    void SetUp() override {
        Jour1 = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 0, false, {}, false, {}});
        Jour2 = Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 1, false, {}, false, {}});
    }
    uint32_t Creer(uint32_t AJour, TDateTime ADate, bool AExceptionnel = false) {
        return Dates.Creer(TypeDateDeJourCycle{0, AJour, ADate, AExceptionnel});
    }
};
} // namespace

TEST_F(TDatesJoursCycleEssai, ClesEtReferences) {
    const uint32_t n = Creer(Jour1, 100);
    // A date belongs to one row only, even when the cycle day differs.
    EXPECT_THROW(Creer(Jour2, 100), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(0, 101), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(Jour2 + 5, 101), EExceptionReferencementInvalide);
    EXPECT_EQ(Dates.NumeroDeDate(100), n);
    // Date 101 was free, so the two refusals above came from the cycle day; neither left a row.
    EXPECT_EQ(Dates.NumeroDeDate(101), 0u);
    EXPECT_EQ(Dates.JourDeCycleDeDate(100), Jour1);
    EXPECT_EQ(Dates.JourDeCycleDeDate(101), 0u);
}

TEST_F(TDatesJoursCycleEssai, DatesApresEtEntre) {
    // Created out of date order: the answers are in number order, or in date order.
    const uint32_t d105 = Creer(Jour1, 105);
    const uint32_t d100 = Creer(Jour2, 100);
    const uint32_t d103 = Creer(Jour1, 103, true);
    const uint32_t d110 = Creer(Jour2, 110);
    const uint32_t d101 = Creer(Jour1, 101);
    // With false the bound itself is kept, and the rows come in creation order: 105, 103, 110.
    EXPECT_EQ(Dates.DatesApres(103, false), TableauCardinal({d105, d103, d110}));
    EXPECT_EQ(Dates.DatesApres(103, true), TableauCardinal({d105, d110}));
    EXPECT_EQ(Dates.DatesApres(104, true), TableauCardinal({d105, d110}));
    EXPECT_TRUE(Dates.DatesApres(111, false).isEmpty());
    // Number 99 has no row and is skipped, and false leaves out the exceptional 103.
    EXPECT_EQ(Dates.DatesDeNumeros({d110, d103, d100, 99}, false),
              TypeEnsembleDateTime({100, 110}));
    EXPECT_EQ(Dates.DatesDeNumeros({d110, d103}, true), TypeEnsembleDateTime({103, 110}));

    // Both bounds in, the exceptional date out.
    EXPECT_EQ(Dates.DatesEntre(101, 105), TypeEnsembleDateTime({101, 105}));
    EXPECT_EQ(Dates.DatesEntre(100, 110), TypeEnsembleDateTime({100, 101, 105, 110}));
    // The range falls in the gap between 105 and 110.
    EXPECT_EQ(Dates.DatesEntre(106, 109), TypeEnsembleDateTime());
    EXPECT_EQ(Dates.DatesEntre(111, 120), TypeEnsembleDateTime());
    (void)d101;
}
