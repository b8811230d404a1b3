/*
 * Checks how dates map to numbered weeks (cycles) and days within them, and back, for calendars
 * that follow the calendar week, cycles of other lengths, masked holidays and days tied by hand.
 * Later tests cover counting and moving by working days, adjusting a chosen date, months and sets
 * of weeks. The queries read a table computed on demand and kept: a test changes the settings, has
 * the table dropped, and the next question rebuilds it. Weeks count from 1 and days from 0; day -1
 * means a date that is no day of its week, and date 0.0 means no date.
 */
#include "school/requetes/RequetesDatesCycles.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/RequetesPlaces.h"

#include "core/application/HorlogeDateTest.h"
#include "core/socle/Exceptions.h"
#include "school/calendrier/DateDeJourCycle.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/CorrespondanceDatesCycles.h"
#include "school/types/DemiJournee.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/ListeIntervalDateTime.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/UtilitaireDatesCycles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Wednesday 1 September 2021 to Friday 1 July 2022, Monday to Friday, weekly cycles.
struct TRequetesDatesCyclesEssai : TAnneeScolaireEssai {
    TRequetesDatesCycles &Q = Dates;

    // Both settings are written before the table is dropped, so the next question sees the new
    // mode and the new length together.
    void Cycles(TypeModeGrillesTav AMode, uint32_t AJours) {
        Base->ParametresGrille->SetGrillesTavEnCycle(AMode);
        Base->ParametresGrille->SetJoursOuvresParCycle(AJours);
        Q.Invalider();
    }
    // Reuses the cycle day of that index when there is one, and ALibres is then ignored: free
    // half-days must be given on the first call for an index. The table is not dropped here; Lier
    // does that itself.
    uint32_t JourDeCycle(int32_t AIndice, TypeSetDemiJournee ALibres = {}) {
        if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(AIndice)) return n;
        return Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, false, ALibres, false, {}});
    }
    // Ties ADate to the cycle day of index AIndice.
    uint32_t Lier(TDateTime ADate, int32_t AIndice) {
        const uint32_t n = Base->XiDateDeJourCycle->Creer(
            TypeDateDeJourCycle{0, JourDeCycle(AIndice), ADate, false});
        Q.Invalider();
        return n;
    }
    // Only the link goes: the cycle day that Lier may have created is not deleted here, and a
    // later Lier finds it again by its index.
    void Delier(uint32_t ALien) {
        Base->XiDateDeJourCycle->Supprimer(TCardinalDynArray{ALien});
        Q.Invalider();
    }
    TypeCycleEtIndice SJ(TDateTime ADate) { return Q.SemaineEtJourDeDate(ADate); }
};

TypeCycleEtIndice CI(int32_t ACycle, int32_t AIndice) {
    return TypeCycleEtIndice::Create(ACycle, AIndice);
}

} // namespace

// The year starts on a Wednesday but the table starts on the Monday before, so 30 and 31 August
// are days 0 and 1 of week 1. A Saturday keeps its week number with day -1, whereas a date outside
// the table gets -1 for both.
TEST_F(TRequetesDatesCyclesEssai, SemainesAligneesSurLaSemaine) {
    EXPECT_TRUE(Q.EstCalqueSurSemaines());
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 8, 30));
    EXPECT_EQ(SJ(J(2021, 8, 30)), CI(1, 0));
    EXPECT_EQ(SJ(J(2021, 8, 31)), CI(1, 1));
    EXPECT_EQ(SJ(J(2021, 9, 4)), CI(1, -1));
    EXPECT_EQ(SJ(J(2021, 9, 6)), CI(2, 0));
    EXPECT_EQ(SJ(J(2021, 8, 29)), CI(-1, -1));
    EXPECT_EQ(SJ(J(2021, 8, 30) + 386), CI(-1, -1));
    EXPECT_EQ(Q.PremierJourSemaine(2), J(2021, 9, 6));
    EXPECT_EQ(Q.DernierJourSemaine(1), J(2021, 9, 5));
    // 1 July 2022 is in the week of Monday 27 June, the 44th.
    EXPECT_EQ(Q.NombreSemaines(), 44);
    // The end is the Sunday of the last week, two days after the year's last date.
    EXPECT_EQ(Q.DateFinAnnee(), J(2022, 7, 3));
    EXPECT_EQ(Q.DateDuJourDeSemaine(2, 2), J(2021, 9, 8));
    EXPECT_EQ(Q.JoursUtilisesDeSemaine(2), TableauInteger({0, 1, 2, 3, 4}));
    EXPECT_TRUE(Q.SemainesAJoursSautes().isEmpty());
}

// Before week 1 and after week 62 the numbering goes on by steps of seven days. Week 0 is 23 to 29
// August, so 22 August falls in week -1; week 63 starts seven days after week 62, and its day 2 is
// 7 + 2 = 9 days after that start.
TEST_F(TRequetesDatesCyclesEssai, SemainesHorsDeLaTable) {
    const TDateTime debut62 = Q.PremierJourSemaine(62);
    EXPECT_EQ(debut62, J(2021, 8, 30) + 61 * 7);
    const struct {
        TDateTime date;
        int32_t semaine;
    } cas[] = {
        {J(2021, 8, 29), 0}, {J(2021, 8, 23), 0}, {J(2021, 8, 22), -1}, {debut62 + 7, 63},
        {debut62 + 13, 63},  {debut62 + 14, 64},  {J(2021, 8, 30), 1},  {J(2022, 7, 1), 44},
    };
    for (const auto &c : cas) EXPECT_EQ(Q.NumeroSemaineDeDate(c.date), c.semaine) << c.date;
    EXPECT_EQ(Q.DernierJourSemaine(0), J(2021, 8, 29));
    EXPECT_EQ(Q.PremierJourSemaine(0), J(2021, 8, 23));
    EXPECT_EQ(Q.PremierJourSemaine(-1), J(2021, 8, 16));
    EXPECT_EQ(Q.PremierJourSemaine(63), debut62 + 7);
    EXPECT_EQ(Q.DernierJourSemaine(63), debut62 + 13);
    EXPECT_EQ(Q.PremierJourDeSemaineDeDate(J(2021, 8, 25)), J(2021, 8, 23));
    EXPECT_EQ(Q.DernierJourDeSemaineDeDate(J(2021, 8, 25)), J(2021, 8, 29));
    EXPECT_EQ(Q.PremierJourDeSemaineDeDate(debut62 + 10), debut62 + 7);
    EXPECT_EQ(Q.DernierJourDeSemaineDeDate(debut62 + 10), debut62 + 13);
    EXPECT_EQ(Q.PremierJourDeSemaineDeDate(J(2021, 9, 9)), J(2021, 9, 6));
    EXPECT_EQ(Q.DateDuJourDeCycle(63, 2), debut62 + 9);
    EXPECT_EQ(Q.DateDuJourDeCycle(0, 4), J(2021, 8, 27));
    TypeCycleEtIndice r;
    EXPECT_TRUE(Q.SemaineEtJourEtendus(debut62 + 8, r));
    EXPECT_EQ(r, CI(63, 1));
    // A Saturday of week 63: the answer is false, yet the week number is still filled in.
    EXPECT_FALSE(Q.SemaineEtJourEtendus(debut62 + 12, r));
    EXPECT_EQ(r, CI(63, -1));
    // A year starting two weeks later numbers the same date two weeks earlier.
    EXPECT_EQ(Q.NumeroSemaineDepuis(J(2021, 9, 20), J(2021, 9, 15)), 2);
    // Week numbers pass through 0 without a gap: counted from a year starting on 15 September,
    // Monday 13 September opens week 1, 6 September week 0 and 30 August week -1.
    EXPECT_EQ(Q.NumeroSemaineDepuis(J(2021, 9, 1), J(2021, 9, 15)), -1);
}

// Four-day cycles do not align on weeks: the table starts on the year's first date, a
// Saturday here, and the weeks before it are counted back from that Saturday.
TEST_F(TRequetesDatesCyclesEssai, TableNonAligneeSurUnJourNonOuvre) {
    Cycles(TMG_CycleAvecferies, 4);
    Annee(J(2021, 9, 4), J(2022, 7, 1));
    ASSERT_EQ(Q.DateDebutAnnee(), J(2021, 9, 4));
    // Week 0: Tuesday 31 August, the fourth working day before, to Friday 3 September.
    EXPECT_EQ(Q.PremierJourSemaine(0), J(2021, 8, 31));
    EXPECT_EQ(Q.DernierJourSemaine(0), J(2021, 9, 3));
    // Each date of week 0 must find the same two ends, not only the dates at its edges.
    for (TDateTime date = J(2021, 8, 31); date <= J(2021, 9, 3); date += 1) {
        EXPECT_EQ(Q.PremierJourDeSemaineDeDate(date), J(2021, 8, 31)) << date;
        EXPECT_EQ(Q.DernierJourDeSemaineDeDate(date), J(2021, 9, 3)) << date;
    }
    EXPECT_EQ(Q.PremierJourDeSemaineDeDate(J(2021, 8, 30)), Q.PremierJourSemaine(-1));
    // Week -1 ends the day before week 0 starts, here a Monday, since these weeks follow the count
    // of working days and not the calendar.
    EXPECT_EQ(Q.DernierJourDeSemaineDeDate(J(2021, 8, 30)), J(2021, 8, 30));
    const TDateTime debut62 = Q.PremierJourSemaine(62);
    EXPECT_EQ(Q.DernierJourDeSemaineDeDate(Q.DernierJourSemaine(62) + 1), Q.DernierJourSemaine(63));
    EXPECT_EQ(Q.PremierJourDeSemaineDeDate(Q.DernierJourSemaine(63)), Q.PremierJourSemaine(63));
    // Weeks 62 and 63 must really differ; otherwise the equality just above could hold with both
    // weeks sharing one start.
    EXPECT_GT(Q.PremierJourSemaine(63), debut62);
}

// The mode says where to look when the date is no day of a cycle. Mode 0 goes forward, from
// Saturday 4 September to Monday, day 0 of week 2; mode 1 goes back, to Friday, day 4 of week 1.
// Modes 2 and 7 do not move: they answer false and leave day -1. A date outside the year is found
// only when the search heads towards the year, so 1 August 2021 needs mode 0 and 1 August 2022
// needs mode 1.
TEST_F(TRequetesDatesCyclesEssai, SemaineDeDate) {
    const TDateTime samedi = J(2021, 9, 4);
    const struct {
        TDateTime date;
        uint8_t mode;
        bool trouve;
        TypeCycleEtIndice attendu;
    } cas[] = {
        {samedi, 0, true, CI(2, 0)},           {samedi, 1, true, CI(1, 4)},
        {samedi, 2, false, CI(1, -1)},         {samedi, 7, false, CI(1, -1)},
        {J(2021, 8, 1), 0, true, CI(1, 0)},    {J(2021, 8, 1), 1, false, CI(-1, -1)},
        {J(2022, 8, 1), 0, false, CI(-1, -1)}, {J(2022, 8, 1), 1, true, CI(44, 4)},
        {J(2021, 9, 8), 2, true, CI(2, 2)},
    };
    for (const auto &c : cas) {
        TypeCycleEtIndice r;
        EXPECT_EQ(Q.SemaineDeDate(c.date, c.mode, r.Cycle, r.Indice), c.trouve)
            << c.date << " " << int(c.mode);
        EXPECT_EQ(r, c.attendu) << c.date << " " << int(c.mode);
    }
    EXPECT_EQ(Q.JourDeCycleDeDate(J(2021, 8, 1)), 0);
    // For a Saturday this goes back to Friday, day 4, and not on to Monday, day 0.
    EXPECT_EQ(Q.JourDeCycleDeDate(samedi), 4);
    // Starts true, so that the false checked below can only come from the call. Dates outside the
    // year are brought to its first or last week, and the flag alone tells that this happened.
    bool dansAnnee = true;
    EXPECT_EQ(Q.SemaineDeDateDansAnnee(J(2021, 8, 1), dansAnnee), 1);
    EXPECT_FALSE(dansAnnee);
    EXPECT_EQ(Q.SemaineDeDateDansAnnee(J(2023, 1, 1), dansAnnee), 44);
    EXPECT_EQ(Q.SemaineCalendaireDeDate(J(2021, 9, 13), dansAnnee), 3);
    EXPECT_TRUE(dansAnnee);
    EXPECT_EQ(Q.SemaineCalendaireDeDate(J(2021, 8, 1), dansAnnee), 1);
    EXPECT_EQ(Q.SemaineCalendaireDeDate(J(2023, 1, 1), dansAnnee), 44);
    {
        // Noon, to show that the time of day does not matter. The block ends this clock's life
        // before the next one is set up.
        const THorlogeDateTest horloge(J(2021, 9, 15) + 0.5);
        EXPECT_EQ(Q.SemaineDuJour(), 3);
        EXPECT_EQ(Q.DebutSemaineDuJour(), J(2021, 9, 13));
        EXPECT_EQ(Q.FinSemaineDuJour(), J(2021, 9, 19));
    }
    const THorlogeDateTest horloge(J(2021, 7, 1));
    EXPECT_EQ(Q.SemaineDuJour(), 1);
    // The week's first day, 30 August, is before the year: the year's first day.
    EXPECT_EQ(Q.DebutSemaineDuJour(), J(2021, 9, 1));
}

// Two-week cycles in a cycle mode, the year starting on a Wednesday. The calendar aligns on
// the Monday before (no masked date, 10 a multiple of 5) while the year block counts its
// cycles from its first date: a last date on the Monday of a calendar week gets two numbers.
TEST_F(TRequetesDatesCyclesEssai, CyclesDeDeuxSemaines) {
    Cycles(TMG_CycleAvecferies, 10);
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 8, 30));
    EXPECT_EQ(Q.PremierJourSemaine(2), J(2021, 9, 13));
    EXPECT_EQ(SJ(J(2021, 9, 10)), CI(1, 9));
    EXPECT_EQ(SJ(J(2021, 9, 11)), CI(1, -1));
    // Starting on a Monday is not enough to follow the calendar week: a cycle here spans two of
    // them.
    EXPECT_FALSE(Q.EstCalqueSurSemaines());
    EXPECT_EQ(Q.NombreSemaines(), 22);

    Annee(J(2021, 9, 1), J(2022, 7, 4));
    EXPECT_EQ(Q.NombreSemaines(), 23);
    EXPECT_EQ(Q.PremierJourSemaine(23), J(2022, 7, 4));
    auto &g = *Base->ParametresGrille;
    // Counted from Wednesday 1 September in steps of 14 days, cycle 22 runs from 22 June to 5 July
    // 2022 and so holds Monday 4 July. In the table, counted from 30 August, cycle 22 ends on 3
    // July and the same Monday opens cycle 23.
    EXPECT_EQ(TUtilitaireDatesCycles::NumeroCycle(Base->ParametresAnnee->GetDerniereDate(),
                                                  Base->ParametresAnnee->GetPremiereDate(), 10,
                                                  g.GetPremierJourSemaine(),
                                                  g.GetSetOfJoursOuvres(), false, {}),
              22);
}

TEST_F(TRequetesDatesCyclesEssai, CongesMasquesDansLesCycles) {
    Cycles(TMG_CycleSansFeries, 5);
    Base->ParametresGrille->SetSeuilFeriesAMasquer(5);
    Ferie(J(2021, 10, 25), J(2021, 11, 7));
    Ferie(J(2021, 11, 11), J(2021, 11, 11));
    // The masked dates include the weekends: 25 October to 7 November makes 14 dates.
    ASSERT_EQ(Q.DatesMasquees().size(), 14);
    EXPECT_EQ(Q.DatesMasquees().first(), J(2021, 10, 25));
    EXPECT_EQ(Q.DatesFeriesMasquees(), Q.DatesMasquees());
    EXPECT_FALSE(Q.EstCalqueSurSemaines());
    // Not aligned: weeks run Wednesday to Tuesday, and week 8 goes on after the holiday.
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 9, 1));
    EXPECT_EQ(SJ(J(2021, 9, 7)), CI(1, 4));
    // Week 8 starts on Wednesday 20 October, so the Friday before the holiday is day 2. Masked
    // dates use up no day number, and Monday 8 November takes day 3.
    EXPECT_EQ(SJ(J(2021, 10, 22)), CI(8, 2));
    EXPECT_EQ(SJ(J(2021, 10, 25)), CI(8, -1));
    EXPECT_EQ(SJ(J(2021, 11, 5)), CI(8, -1));
    EXPECT_EQ(SJ(J(2021, 11, 8)), CI(8, 3));
    EXPECT_EQ(SJ(J(2021, 11, 10)), CI(9, 0));
    // The lone holiday is below the threshold: it stays a day of the cycle.
    EXPECT_EQ(SJ(J(2021, 11, 11)), CI(9, 1));
    EXPECT_TRUE(Q.EstJourDeCycle(J(2021, 11, 11)));
    EXPECT_FALSE(Q.EstJourOuvre(J(2021, 11, 11)));

    // The threshold is held against working days, not dates: the long holiday has 14 dates but 10
    // working days, which reaches 5 and falls short of 11. With nothing masked, the table aligns
    // on Monday 30 August again.
    Base->ParametresGrille->SetSeuilFeriesAMasquer(11);
    Q.Invalider();
    EXPECT_TRUE(Q.DatesMasquees().isEmpty());
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 8, 30));
    // The threshold goes back to 5 and the holidays are unchanged, so it is the mode alone that
    // now keeps them unmasked.
    Cycles(TMG_CycleAvecferies, 5);
    Base->ParametresGrille->SetSeuilFeriesAMasquer(5);
    EXPECT_TRUE(Q.DatesFeriesMasquees().isEmpty());
}

TEST_F(TRequetesDatesCyclesEssai, DatesImposees) {
    Cycles(TMG_CycleAvecferies, 5);
    // Tuesday 14 September would be day 1 of week 3.
    Lier(J(2021, 9, 14), 3);
    EXPECT_FALSE(Q.EstCalqueSurSemaines());
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 8, 30));
    EXPECT_EQ(SJ(J(2021, 9, 14)), CI(3, 3));
    // The day comes first and the week second here, while JourDeSemaineUtilise and
    // DateDuJourDeCycle take the week first. Both are plain integers, so swapped arguments would
    // compile.
    EXPECT_EQ(Q.DateDuJourDeSemaine(1, 3), 0.0);
    EXPECT_EQ(Q.DateDuJourDeSemaine(2, 3), 0.0);
    EXPECT_FALSE(Q.JourDeSemaineUtilise(3, 1));
    EXPECT_FALSE(Q.JourDeSemaineUtilise(3, 2));
    EXPECT_TRUE(Q.JourDeSemaineUtilise(3, 3));
    EXPECT_EQ(Q.JoursUtilisesDeSemaine(3), TableauInteger({0, 3, 4}));
    EXPECT_EQ(Q.SemainesAJoursSautes(), TableauInteger({3}));
    EXPECT_EQ(Q.PremierJourSemaine(4), J(2021, 9, 16));
    EXPECT_EQ(Q.DernierJourSemaine(3), J(2021, 9, 15));
    // For a day without a date this answers another date of the same week instead of 0.0; a day
    // that has its date gets that one.
    EXPECT_EQ(Q.DateDuJourDeSemaineOuVoisin(1, 3), J(2021, 9, 15));
    EXPECT_EQ(Q.DateDuJourDeSemaineOuVoisin(3, 3), J(2021, 9, 14));
    // Both counts see three days in that week.
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 9, 13), J(2021, 9, 15)), 3);
    EXPECT_EQ(Q.NombreJoursOuvresEntreDates(J(2021, 9, 13), J(2021, 9, 15)), 3);
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 9, 6), J(2021, 9, 17)), 10);
    // Bounds given backwards still count the working days between them.
    EXPECT_EQ(Q.NombreJoursOuvresEntreDates(J(2021, 9, 17), J(2021, 9, 6)), 10);

    // Left out on request.
    TypeCorrespondanceDatesCycles c;
    // Fills the caller's own table for the given bounds; with this option the tied date falls back
    // to day 1. The entry of a date is its distance in days from PremiereDate.
    Q.CalculerCorrespondance(J(2021, 9, 1), J(2022, 7, 1), c, {ocdcSansDatesDeJoursCycle});
    EXPECT_EQ(c.CycleEtIndiceParDate[size_t(J(2021, 9, 14) - c.PremiereDate)], CI(3, 1));
    Q.CalculerCorrespondance(J(2021, 9, 1), J(2022, 7, 1), c);
    EXPECT_EQ(c.CycleEtIndiceParDate[size_t(J(2021, 9, 14) - c.PremiereDate)], CI(3, 3));

    // Weeks now run Thursday to Wednesday. Day 0 imposed on Wednesday 29 September, day 4
    // of week 5: week 6 starts there.
    EXPECT_EQ(SJ(J(2021, 9, 29)), CI(5, 4));
    // A day 0 closes the current week wherever it falls: week 5 stops at day 3 on the Tuesday, its
    // day 4 has no date, and the Wednesday opens week 6. The first tie is still in force.
    Lier(J(2021, 9, 29), 0);
    EXPECT_EQ(SJ(J(2021, 9, 28)), CI(5, 3));
    EXPECT_EQ(SJ(J(2021, 9, 29)), CI(6, 0));
    EXPECT_EQ(Q.DateDuJourDeSemaine(4, 5), 0.0);
    EXPECT_EQ(Q.PremierJourSemaine(6), J(2021, 9, 29));
    EXPECT_EQ(Q.DernierJourSemaine(5), J(2021, 9, 28));
    EXPECT_EQ(Q.SemainesAJoursSautes(), TableauInteger({3, 5, 6}));
}

// A tied day above 0 on what would have been a week's day 0: the week still begins there.
TEST_F(TRequetesDatesCyclesEssai, DateImposeeEnDebutDeSemaine) {
    Cycles(TMG_CycleAvecferies, 5);
    const struct {
        TDateTime date;
        int32_t indice, semaine;
    } cas[] = {
        {J(2021, 9, 13), 3, 3}, // Monday, would be day 0 of week 3
        {J(2021, 9, 6), 4, 2},  // the rest of week 2 skipped up to its last day
        {J(2021, 9, 20), 1, 4},
    };
    for (const auto &c : cas) {
        // For 6 September tied to day 4, that Monday is the whole working part of week 2, and the
        // next working day already opens week 3.
        const uint32_t lien = Lier(c.date, c.indice);
        EXPECT_EQ(SJ(c.date), CI(c.semaine, c.indice)) << c.date;
        EXPECT_EQ(Q.PremierJourSemaine(c.semaine), c.date) << c.date;
        EXPECT_EQ(Q.DernierJourSemaine(c.semaine - 1), c.date - 1) << c.date;
        TDateTime premiere = 0, derniere = 0;
        // The week has no day 0, so its bounds must come from the first date it really has.
        Q.BornesDuDomaine(TypeDomaine::FromArray({c.semaine}), premiere, derniere);
        EXPECT_EQ(premiere, c.date) << c.date;
        EXPECT_EQ(derniere, Q.DernierJourSemaine(c.semaine)) << c.date;
        // Places are numbered from 0 at the table's first date, ten for each calendar day: 13
        // September is 14 days on, so its week starts at place 140.
        EXPECT_EQ(Base->RequetesPlaces->PremierePlaceAnnuelleDeSemaine(c.semaine),
                  int32_t(c.date - Q.DateDebutAnnee()) * 10)
            << c.date;
        // Each case must start from the regular calendar, without the tie of the case before.
        Delier(lien);
    }
}

// Whatever working day is tied to whatever day of the week, every week of the table has its
// dates and its places.
TEST_F(TRequetesDatesCyclesEssai, DatesImposeesSansDateNulle) {
    Cycles(TMG_CycleAvecferies, 5);
    TRequetesPlaces &places = *Base->RequetesPlaces;
    for (TDateTime date = J(2021, 9, 6); date <= J(2021, 9, 17); date += 1) {
        // Weekends are left out, which gives ten dates with five day numbers each: fifty calendars
        // of 62 weeks.
        if (!Q.EstJourOuvre(date)) continue;
        for (int32_t indice = 0; indice < 5; ++indice) {
            const uint32_t lien = Lier(date, indice);
            for (int32_t w = 1; w <= 62; ++w) {
                const TDateTime debut = Q.PremierJourSemaine(w), fin = Q.DernierJourSemaine(w);
                // A week left without dates would answer 0, far below the table's first date, and
                // fail here.
                ASSERT_GE(debut, Q.DateDebutAnnee()) << date << " " << indice << " " << w;
                ASSERT_GE(fin, debut) << date << " " << indice << " " << w;
                if (w > 1) {
                    // Weeks touch, with no gap and no overlap. Week 1 is left out because nothing
                    // comes before it in the table.
                    ASSERT_EQ(Q.DernierJourSemaine(w - 1), debut - 1) << date << " " << w;
                }
                ASSERT_EQ(Q.PremierJourDeSemaineDeDate(fin), debut) << date << " " << w;
                ASSERT_GE(places.PremierePlaceAnnuelleDeSemaine(w), 0) << date << " " << w;
                ASSERT_GT(places.NombrePlacesSemaine(w), 0) << date << " " << w;
            }
            Delier(lien);
        }
    }
}

// A tied day the week can never reach (beyond its days, or no day at all) is taken as not
// tied: the walk would otherwise never end.
TEST_F(TRequetesDatesCyclesEssai, DateImposeeInaccessible) {
    Cycles(TMG_CycleAvecferies, 5);
    for (const int32_t indice : {7, -1}) {
        // Index 7 is tied to 14 September and index -1 to 21 September. The ties are not removed
        // between turns, so the second turn checks the calendar with both in place.
        Lier(J(2021, 9, 14) + (indice < 0 ? 7 : 0), indice);
        EXPECT_EQ(SJ(J(2021, 9, 14)), CI(3, 1)) << indice;
        EXPECT_EQ(SJ(J(2021, 9, 21)), CI(4, 1)) << indice;
        EXPECT_TRUE(Q.SemainesAJoursSautes().isEmpty()) << indice;
    }
}

// Both ends are counted. The two counts differ before the table starts: from 1 to 31 August, cycle
// days are only the 30th and 31st, while working days are the 22 weekdays of the month. The
// working day count also accepts its bounds in either order.
TEST_F(TRequetesDatesCyclesEssai, NombreJoursEntreDates) {
    const struct {
        TDateTime de, a;
        int32_t cycle, ouvres;
    } cas[] = {
        {J(2021, 9, 4), J(2021, 9, 10), 5, 5},   // Saturday to Friday
        {J(2021, 9, 8), J(2021, 9, 14), 5, 5},   // Wednesday to Tuesday
        {J(2021, 9, 6), J(2021, 9, 6), 1, 1},    // a Monday and itself
        {J(2021, 9, 10), J(2021, 9, 12), 1, 1},  // Friday to Sunday
        {J(2021, 9, 11), J(2021, 9, 13), 1, 1},  // Saturday to Monday
        {J(2021, 9, 10), J(2021, 9, 13), 2, 2},  // Friday to Monday
        {J(2021, 9, 11), J(2021, 9, 12), 0, 0},  // a weekend
        {J(2021, 8, 1), J(2021, 8, 31), 2, 22},  // from before the table
        {J(2021, 9, 6), J(2021, 10, 1), 20, 20}, // four weeks
    };
    for (const auto &c : cas) {
        EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(c.de, c.a), c.cycle) << c.de << " " << c.a;
        EXPECT_EQ(Q.NombreJoursOuvresEntreDates(c.de, c.a), c.ouvres) << c.de << " " << c.a;
        EXPECT_EQ(Q.NombreJoursOuvresEntreDates(c.a, c.de), c.ouvres) << c.a << " " << c.de;
    }
    // Unlike the count of working days, this one answers 0 when the end comes before the start.
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 9, 10), J(2021, 9, 6)), 0);
    // Outside the year the weeks are counted.
    EXPECT_EQ(Q.NombreJoursOuvresEntreDates(J(2021, 8, 16), J(2021, 8, 27)), 10);
}

// More than 21 days a cycle, two of them skipped after day 20: every day number counts.
TEST_F(TRequetesDatesCyclesEssai, LongsCyclesAJoursSautes) {
    Cycles(TMG_CycleAvecferies, 25);
    // Day 21 of week 1 would be Tuesday 28 September.
    Lier(J(2021, 9, 28), 23);
    EXPECT_EQ(SJ(J(2021, 9, 27)), CI(1, 20));
    EXPECT_EQ(SJ(J(2021, 9, 28)), CI(1, 23));
    EXPECT_EQ(SJ(J(2021, 9, 30)), CI(2, 0));
    // Days 0 to 20 make 21 dates, and days 23 and 24 two more. The upper numbers must not be lost,
    // nor the skipped 21 and 22 counted.
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 8, 30), J(2021, 9, 29)), 23);
    EXPECT_EQ(Q.NombreJoursOuvresEntreDates(J(2021, 8, 30), J(2021, 9, 29)), 23);
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 8, 30), J(2021, 10, 1)), 25);
    EXPECT_EQ(Q.NombreJoursOuvresEntreDates(J(2021, 8, 30), J(2021, 10, 1)), 25);
}

TEST_F(TRequetesDatesCyclesEssai, JoursOuvresEtDemiJournees) {
    // Cycle day 2 is Wednesday, so its afternoon is free each week. This has to be the first
    // request for that index, as JourDeCycle does not change one that exists.
    JourDeCycle(2, TypeSetDemiJournee{TypeDemiJournee::ApresMidi});
    Ferie(J(2021, 11, 10), J(2021, 11, 10));
    const TDateTime mercredi = J(2021, 9, 1);
    EXPECT_TRUE(Q.EstJourDeCycle(mercredi));
    EXPECT_FALSE(Q.EstJourDeCycle(J(2021, 8, 31))); // in the table, before the year
    EXPECT_FALSE(Q.EstJourDeCycle(J(2021, 9, 4)));
    EXPECT_TRUE(Q.EstDemiJourneeDeCycle(mercredi, TypeDemiJournee::Matin));
    EXPECT_FALSE(Q.EstDemiJourneeDeCycle(mercredi, TypeDemiJournee::ApresMidi));
    // In these cycles a holiday stays a day of its cycle but is no working day, so the two
    // questions differ on this date.
    EXPECT_TRUE(Q.EstJourDeCycle(J(2021, 11, 10)));
    EXPECT_FALSE(Q.EstJourOuvre(J(2021, 11, 10)));
    // A day and a half later is noon on 11 November: the time of day is ignored.
    EXPECT_TRUE(Q.EstJourOuvre(J(2021, 11, 10) + 1.5));
    EXPECT_FALSE(Q.EstDemiJourneeOuvree(J(2021, 11, 10), TypeDemiJournee::Matin));
    EXPECT_TRUE(Q.EstDemiJourneeOuvree(J(2021, 11, 9), TypeDemiJournee::Matin));

    EXPECT_EQ(Q.AvancerJoursDeCycle(J(2021, 9, 3), 1), J(2021, 9, 6));
    EXPECT_EQ(Q.AvancerJoursDeCycle(J(2021, 9, 3), 0), J(2021, 9, 3));
    EXPECT_EQ(Q.ReculerJoursDeCycle(J(2021, 9, 6), 2), J(2021, 9, 2));
    // Moving by cycle days may leave the year while it stays in the table: 31 August is accepted.
    EXPECT_EQ(Q.ReculerJoursDeCycle(J(2021, 9, 1), 1), J(2021, 8, 31));
    EXPECT_EQ(Q.AvancerJoursOuvres(J(2021, 11, 9), 1), J(2021, 11, 11));
    // Moving by working days stops at the year's ends: five days on from 30 June only reach 1
    // July, and three days back from 2 September only reach 1 September.
    EXPECT_EQ(Q.AvancerJoursOuvres(J(2022, 6, 30), 5), J(2022, 7, 1));
    EXPECT_EQ(Q.ReculerJoursOuvres(J(2021, 11, 11), 1), J(2021, 11, 9));
    EXPECT_EQ(Q.ReculerJoursOuvres(J(2021, 9, 2), 3), J(2021, 9, 1));
}

TEST_F(TRequetesDatesCyclesEssai, AjusterDateChoisie) {
    Ferie(J(2021, 11, 10), J(2021, 11, 10));
    // The two zeros passed as bounds stand for the year's own. A date outside the year is brought
    // to its nearer end, and the time of day is cut off. Date 0.0 is returned as it is, with no
    // message.
    const struct {
        TDateTime date;
        bool versLePasse;
        TDateTime attendue;
        QString message;
    } cas[] = {
        {J(2021, 9, 4), false, J(2021, 9, 6), u"Le 04/09/2021 n'est pas un jour ouvré."_s},
        {J(2021, 9, 4), true, J(2021, 9, 3), u"Le 04/09/2021 n'est pas un jour ouvré."_s},
        {J(2021, 11, 10), false, J(2021, 11, 11), u"Le 10/11/2021 est un jour férié."_s},
        {J(2022, 7, 15), false, J(2022, 7, 1),
         u"Le 15/07/2022 est en dehors de l'année scolaire."_s},
        {J(2021, 8, 1), true, J(2021, 9, 1), u"Le 01/08/2021 est en dehors de l'année scolaire."_s},
        {J(2021, 9, 8) + 0.25, false, J(2021, 9, 8), QString()},
        {0.0, false, 0.0, QString()},
    };
    for (const auto &c : cas) {
        // Starts with some text, so that the empty message expected for a valid date shows that
        // the call clears it.
        QString message = u"x"_s;
        EXPECT_EQ(Q.AjusterDateChoisie(c.date, c.versLePasse, true, message, 0, 0), c.attendue)
            << c.date;
        EXPECT_EQ(message, c.message) << c.date;
        EXPECT_EQ(Q.AjusterDateChoisieSansMessage(c.date, c.versLePasse, 0, 0), c.attendue);
    }
    QString message;
    // With the message not asked for, the date is moved all the same.
    EXPECT_EQ(Q.AjusterDateChoisie(J(2021, 9, 4), false, false, message, 0, 0), J(2021, 9, 6));
    EXPECT_TRUE(message.isEmpty());
    // The last date a Saturday: forward leaves the bounds, back finds the Friday.
    Annee(J(2021, 9, 1), J(2022, 7, 2));
    EXPECT_EQ(Q.AjusterDateChoisieSansMessage(J(2022, 7, 20), false, 0, 0), J(2022, 7, 1));
    // Bounds of the caller's.
    EXPECT_EQ(Q.AjusterDateChoisieSansMessage(J(2021, 9, 4), false, J(2021, 9, 1), J(2021, 9, 5)),
              J(2021, 9, 3));
}

TEST_F(TRequetesDatesCyclesEssai, DateApresJoursOuvres) {
    Ferie(J(2021, 11, 10), J(2021, 11, 10));
    // The starting date is not counted: five days from Wednesday 1 September are the 2nd, 3rd,
    // 6th, 7th and 8th. Zero or a negative number leaves the date alone. Contrary to
    // AvancerJoursOuvres, the count goes on past the year's last date.
    const struct {
        TDateTime date;
        int32_t nombre;
        TDateTime attendue;
    } cas[] = {
        {J(2021, 9, 3), 0, J(2021, 9, 3)},
        {J(2021, 9, 3), -2, J(2021, 9, 3)},
        {J(2021, 9, 3), 1, J(2021, 9, 6)},
        {J(2021, 9, 4), 1, J(2021, 9, 6)},
        {J(2021, 11, 9), 1, J(2021, 11, 11)}, // over the holiday
        {J(2021, 9, 1), 5, J(2021, 9, 8)},
        // Outside the year the grid's weekdays count.
        {J(2022, 6, 30), 2, J(2022, 7, 4)},
        {J(2021, 8, 27), 1, J(2021, 8, 30)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.DateApresJoursOuvres(c.date, c.nombre), c.attendue)
            << c.date << " " << c.nombre;
}

TEST_F(TRequetesDatesCyclesEssai, DateValideProche) {
    Ferie(J(2021, 11, 10), J(2021, 11, 10));
    // The order of the search: cut the time of day, bring the date within the bounds, look in the
    // direction asked for, then in the other one. If the bounds hold no working day, the bounded
    // date itself comes back, so the result is not always a working day.
    const struct {
        TDateTime date;
        bool versLePasse;
        TDateTime min, max, attendue;
    } cas[] = {
        {J(2021, 9, 8) + 0.25, false, 0, 0, J(2021, 9, 8)},
        {J(2021, 9, 4), false, 0, 0, J(2021, 9, 6)},
        {J(2021, 9, 4), true, 0, 0, J(2021, 9, 3)},
        {J(2021, 11, 10), false, 0, 0, J(2021, 11, 11)},
        {J(2021, 11, 10), true, 0, 0, J(2021, 11, 9)},
        // Brought within the year first.
        {J(2022, 7, 15), false, 0, 0, J(2022, 7, 1)},
        {J(2021, 8, 1), true, 0, 0, J(2021, 9, 1)},
        // The caller's bounds: a working day outside them is not kept.
        {J(2021, 9, 2), false, J(2021, 9, 6), J(2021, 9, 10), J(2021, 9, 6)},
        // Nothing forward within them: the nearest one back.
        {J(2021, 9, 4), false, J(2021, 9, 1), J(2021, 9, 5), J(2021, 9, 3)},
        // None at all within them.
        {J(2021, 9, 4), false, J(2021, 9, 4), J(2021, 9, 5), J(2021, 9, 4)},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.DateValideProche(c.date, c.versLePasse, c.min, c.max), c.attendue)
            << c.date << " " << c.versLePasse;
}

// Month 1 is the month of the table's first date, here September 2021, and the numbers go on past
// the year: month 13 is September 2022. A month's weeks are those of its first and last dates, so
// 1 September 2021 is in week 0 when the result is not bounded. Bounding raises that to 1 but does
// not cut month 13 back to the year's last week.
TEST_F(TRequetesDatesCyclesEssai, SemainesDuMois) {
    Annee(J(2021, 9, 6), J(2022, 7, 1));
    const struct {
        int32_t mois;
        bool borner;
        int32_t premiere, derniere;
    } cas[] = {
        {1, true, 1, 4},    {1, false, 0, 4},    {2, true, 4, 8},    {2, false, 4, 8},
        {12, true, 48, 52}, {13, false, 52, 56}, {13, true, 52, 56},
    };
    for (const auto &c : cas) {
        // Neither -9 is an expected answer, whereas 0 is one, so a value that was not written
        // would show.
        int32_t premiere = -9, derniere = -9;
        Q.SemainesDuMois(c.mois, premiere, derniere, c.borner);
        EXPECT_EQ(premiere, c.premiere) << c.mois << " " << c.borner;
        EXPECT_EQ(derniere, c.derniere) << c.mois << " " << c.borner;
    }
    // Aligned on Monday 30 August: month 1 is August.
    Annee(J(2021, 9, 1), J(2022, 7, 1));
    int32_t premiere = 0, derniere = 0;
    Q.SemainesDuMois(1, premiere, derniere, false);
    // 1 August 2021 is a Sunday, in the week of Monday 26 July, five weeks before week 1.
    EXPECT_EQ(premiere, -4);
    EXPECT_EQ(derniere, 1);
    Q.SemainesDuMois(2, premiere, derniere, true);
    EXPECT_EQ(premiere, 1);
    EXPECT_EQ(derniere, 5);
}

TEST_F(TRequetesDatesCyclesEssai, Domaines) {
    TypeDomaine d12;
    d12.AjouterIntervalle(1, 2);
    TDateTime premiere = 0, derniere = 0;
    Q.BornesDuDomaine(d12, premiere, derniere);
    EXPECT_EQ(premiere, J(2021, 9, 1)); // the year's Wednesday, not the table's Monday
    EXPECT_EQ(derniere, J(2021, 9, 12));
    TypeDomaine d44;
    d44.AjouterIntervalle(43, 44);
    // Week 44 runs to Sunday 3 July, but the interval stops at the year's last date.
    EXPECT_EQ(Q.IntervalleDuDomaine(d44), TypeIntervalDateTime(J(2022, 6, 20), J(2022, 7, 1)));

    TypeDomaine morceaux = d12;
    morceaux.AjouterCycle(5);
    // Weeks that follow each other share one interval: 1, 2 and 5 give two, the second being week
    // 5 from Monday to Sunday.
    const TypeListeIntervalDatetime intervalles = Q.IntervallesDuDomaine(morceaux);
    ASSERT_EQ(intervalles.Count(), 2);
    EXPECT_EQ(intervalles.Items()[1], TypeIntervalDateTime(J(2021, 9, 27), J(2021, 10, 3)));
    EXPECT_EQ(Q.IntervallesDuDomaine(TypeDomaine()).Count(), 0);

    // The two dates may come in either order.
    EXPECT_EQ(Q.DomaineEntreDates(J(2021, 9, 14), J(2021, 9, 1)),
              TypeDomaine::FromArray({1, 2, 3}));
    // Dates before the year are accepted as long as the table has them; one bound outside the
    // table, as in the two checks that follow, empties the whole result instead of shortening it.
    EXPECT_EQ(Q.DomaineEntreDates(J(2021, 8, 30), J(2021, 8, 31)), TypeDomaine::FromArray({1}));
    EXPECT_TRUE(Q.DomaineEntreDates(J(2021, 9, 1), J(2022, 7, 4)).EstVide());
    EXPECT_TRUE(Q.DomaineEntreDates(J(2021, 8, 29), J(2021, 9, 1)).EstVide());
    const TypeIntervalDateTime liste[] = {{J(2021, 9, 1), J(2021, 9, 3)},
                                          {J(2021, 9, 20), J(2021, 9, 21)}};
    EXPECT_EQ(Q.DomaineDeIntervalle(liste[1]), TypeDomaine::FromArray({4}));
    EXPECT_EQ(Q.DomaineDesIntervalles(liste), TypeDomaine::FromArray({1, 4}));
}

// No working weekday: the table holds no dated day, queries answer sentinels, and what
// counts working days says why it cannot.
TEST_F(TRequetesDatesCyclesEssai, AucunJourOuvre) {
    for (TypeIndiceJoursOuvres j = 0; j <= 6; ++j) Base->ParametresGrille->SetJoursOuvres(j, false);
    Q.Invalider();
    // Asks for the computation outright: it has to end normally even though no date can be given a
    // day.
    Q.Actualiser();
    EXPECT_EQ(Q.NombreSemaines(), 0);
    EXPECT_EQ(Q.DateDebutAnnee(), J(2021, 9, 1));
    EXPECT_EQ(Q.DateFinAnnee(), 0.0);
    EXPECT_EQ(SJ(J(2021, 9, 6)), CI(1, -1));
    int32_t semaine = 0, jour = 0;
    EXPECT_FALSE(Q.SemaineDeDate(J(2021, 9, 6), 0, semaine, jour));
    EXPECT_EQ(Q.DateDuJourDeSemaine(0, 2), 0.0);
    EXPECT_FALSE(Q.JourDeSemaineUtilise(1, 0));
    EXPECT_FALSE(Q.EstJourOuvre(J(2021, 9, 6)));
    EXPECT_EQ(Q.NombreJoursDeCycleEntreDates(J(2021, 9, 1), J(2021, 12, 1)), 0);
    EXPECT_TRUE(Q.DomaineEntreDates(J(2021, 9, 1), J(2021, 9, 2)).EstVide());
    // With no day to move to, the starting date comes back unchanged.
    EXPECT_EQ(Q.AvancerJoursDeCycle(J(2021, 9, 6), 2), J(2021, 9, 6));
    EXPECT_EQ(Q.DateApresJoursOuvres(J(2021, 9, 6), 2), J(2021, 9, 6));
    try {
        // Week 70 is past the table and has to be worked out from the working days, which is why
        // this throws where the questions above answer a sentinel. FAIL records the failure and
        // returns without throwing Exception, so the catch cannot hide it.
        Q.PremierJourSemaine(70);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Aucun jour ouvré dans la semaine"_s);
    }
    EXPECT_THROW(Q.NumeroSemaineDeDate(J(2025, 1, 1)), Exception);
    EXPECT_THROW(Q.VerifierJoursOuvres(), Exception);
    int32_t premiere = 0, derniere = 0;
    EXPECT_THROW(Q.SemainesDuMois(1, premiere, derniere, true), Exception);
}

// A last date the walk never meets still names a week of 1 to 62.
TEST_F(TRequetesDatesCyclesEssai, DerniereDateHorsDuParcours) {
    TypeCorrespondanceDatesCycles c;
    // The last date comes before the first: the count stays at 1, not 0. A last date years ahead
    // is held at 62, the size of the table.
    Q.CalculerCorrespondance(J(2021, 9, 1), J(2021, 8, 1), c);
    EXPECT_EQ(c.NombreCycles, 1);
    Q.CalculerCorrespondance(J(2021, 9, 1), J(2030, 1, 1), c);
    EXPECT_EQ(c.NombreCycles, 62);
    // Not aligned (three days a cycle): a last date before the first working day is in
    // week 1.
    Cycles(TMG_CycleAvecferies, 3);
    // Saturday to Sunday, with no working day between: entry 0 is the Saturday, without a day
    // number, and entry 2 is Monday 6 September, day 0 of week 1, although it lies after the last
    // date.
    Q.CalculerCorrespondance(J(2021, 9, 4), J(2021, 9, 5), c);
    EXPECT_EQ(c.PremiereDate, J(2021, 9, 4));
    EXPECT_EQ(c.NombreCycles, 1);
    EXPECT_EQ(c.CycleEtIndiceParDate[0], CI(1, -1));
    EXPECT_EQ(c.CycleEtIndiceParDate[2], CI(1, 0));
}

TEST_F(TRequetesDatesCyclesEssai, Invalider) {
    // The answer tells whether there was anything to drop: false before the first question and
    // again right after a drop.
    EXPECT_FALSE(Q.Invalider());
    EXPECT_EQ(SJ(J(2021, 9, 6)), CI(2, 0));
    // These two lists are handed out by reference and filled from outside. They are numbered by
    // the table's weeks, so they must be emptied along with it.
    Q.SemainesFermeesParPlace().append(TypeDomaine::FromArray({5}));
    Q.SemainesExamineesParPlace().append(TypeDomaine::FromArray({5}));
    EXPECT_TRUE(Q.Invalider());
    EXPECT_FALSE(Q.Invalider());
    EXPECT_TRUE(Q.SemainesFermeesParPlace().isEmpty());
    EXPECT_TRUE(Q.SemainesExamineesParPlace().isEmpty());
    // The next question rebuilds the table from the year as it now stands.
    Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 8));
    EXPECT_EQ(SJ(J(2021, 8, 30)), CI(-1, -1));
    // The new year starts on Wednesday 8 September and the table on Monday the 6th, which makes
    // the 8th day 2 of week 1 and leaves 30 August outside.
    EXPECT_EQ(SJ(J(2021, 9, 8)), CI(1, 2));
    // Without Invalider the table stays as it was computed.
    Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 15));
    EXPECT_EQ(SJ(J(2021, 9, 8)), CI(1, 2));
}
