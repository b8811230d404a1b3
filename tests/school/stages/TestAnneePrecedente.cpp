/*
 * Checks how a school year is found by its label, by a date and by the calendar year it starts in,
 * on three rows of which the last two overlap. The rows are created afresh for each test, so a
 * test may delete one without touching the others.
 */
#include "school/stages/AnneePrecedente.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 2015-2016 and 2016-2017, then a year overlapping the second, made last.
struct TAnneesPrecedentesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAnneePrecedente &T = *Base->XiAnneePrecedente;
    uint32_t A2015 = 0, A2016 = 0, Chevauchante = 0;

    void SetUp() override {
        A2015 = T.Creer({0, u"2015-2016"_s, J(2015, 9, 1), J(2016, 7, 5)});
        A2016 = T.Creer({0, u"2016-2017"_s, J(2016, 9, 1), J(2017, 7, 7)});
        // Shares 2 January to 7 July 2017 with 2016-2017, and is alone from 8 July to 31 August.
        Chevauchante = T.Creer({0, u"Bis"_s, J(2017, 1, 2), J(2017, 8, 31)});
    }
};

} // namespace

TEST_F(TAnneesPrecedentesEssai, Libelles) {
    EXPECT_EQ(T.AnneeDeLibelle(u"2016-2017"_s), A2016);
    EXPECT_EQ(T.AnneeDeLibelle(u"2014-2015"_s), 0u);
    // These dates overlap no other row, so the refusal comes from the repeated label.
    EXPECT_THROW(T.Creer({0, u"2015-2016"_s, J(2018, 9, 1), J(2019, 7, 5)}),
                 EExceptionCreationImpossible);
}

TEST_F(TAnneesPrecedentesEssai, AnneeDeDate) {
    // Both bounds belong to the year, the last one without its hours: 5 July 2016 gives A2015, and
    // half a day later gives 0.
    const struct {
        TDateTime date;
        uint32_t annee;
    } cas[] = {
        {J(2015, 9, 1), A2015},         {J(2016, 7, 5), A2015},
        {J(2016, 7, 5) + 0.5, 0},       {J(2016, 8, 15), 0},
        {J(2017, 7, 7), A2016}, // both rows hold it: the lower number wins
        {J(2017, 8, 31), Chevauchante}, {J(2014, 1, 1), 0},
    };
    for (const auto &c : cas) EXPECT_EQ(T.AnneeDeDate(c.date), c.annee) << c.date;
}

TEST_F(TAnneesPrecedentesEssai, AnneeCommencantEn) {
    EXPECT_EQ(T.AnneeCommencantEn(2015), A2015);
    EXPECT_EQ(T.AnneeCommencantEn(2016), A2016);
    // Only the first date counts: 2016-2017 ends in 2017, and the other row of 2017 is found.
    EXPECT_EQ(T.AnneeCommencantEn(2017), Chevauchante);
    // 2016-2017 still covers part of 2017 but must not be returned in its place.
    T.Supprimer({Chevauchante});
    EXPECT_EQ(T.AnneeCommencantEn(2017), 0u);
}
