/*
 * Checks the arithmetic on dates held as day counts with the time of day as the fraction, first
 * for single dates, then for weeks and months counted from the start of a school year. The start
 * date decides what week 1 and month 1 are, so the expected numbers hold for that start alone.
 * Several numberings of the weekday live side by side, and a value from one method cannot be
 * passed to another unchecked.
 */
#include "core/dates/Calendrier.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {
TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}
} // namespace

TEST(Calendrier, JoursEtDates) {
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2000, 2), 29);
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
    EXPECT_EQ(TMethodesCalendrier::NombreJours(1900, 2), 28);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2017, 2), 28);
    EXPECT_EQ(TMethodesCalendrier::NombreJours(2017, 12), 31);
    // Day 0 is 30 December 1899.
    EXPECT_EQ(J(2017, 9, 4), 42982.0);
    EXPECT_EQ(TMethodesCalendrier::JourDeLaSemaine(J(2017, 9, 3)), 1); // Sunday
    EXPECT_EQ(TMethodesCalendrier::JourDeLaSemaine(J(2017, 9, 9) + 0.75), 7);
    try {
        J(2017, 2, 29);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), u"Le 29/2/2017 n'est pas une date.");
    }
    EXPECT_THROW(J(2017, 13, 1), EConvertError);
    // February has no 31st, so the day falls back to the 28th, and the noon of the original date
    // is kept.
    EXPECT_EQ(TMethodesCalendrier::AjouterMois(J(2018, 1, 31) + 0.5, 1), J(2018, 2, 28) + 0.5);
}

// Week 1 from Monday 4 September 2017: week and day of some dates around it.
TEST(Calendrier, SemainesDeLAnneeScolaire) {
    struct Cas {
        // jourSemaine runs from 0 for Monday to 6 for Sunday, unlike JourDeLaSemaine, where Sunday
        // is 1 and Saturday 7.
        int32_t mois, jour, semaine, jourSemaine;
    };
    const Cas cas[] = {{9, 4, 1, 0}, {9, 10, 1, 6}, {9, 11, 2, 0},
                       {9, 3, 0, 6}, {8, 28, 0, 0}, {8, 27, -1, 6}};
    for (const Cas &c : cas) {
        int32_t semaine = 99, jour = 99;
        // The 0.9 must not carry the date into the next day. 27 August is 8 days before the start:
        // -8 / 7 rounded down is -2, hence week -1 and day 6, where truncation would give week 0.
        TMethodesCalendrier::DateEnSemaineEtJour(J(2017, c.mois, c.jour) + 0.9, J(2017, 9, 4),
                                                 semaine, jour);
        EXPECT_EQ(semaine, c.semaine) << c.mois << "/" << c.jour;
        EXPECT_EQ(jour, c.jourSemaine) << c.mois << "/" << c.jour;
    }
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(J(2017, 9, 4) - 6, J(2017, 9, 4)), 0);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(J(2017, 9, 4) - 7, J(2017, 9, 4)), 0);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(J(2017, 9, 4) - 8, J(2017, 9, 4)), -1);
    // Wednesday of week 2 from a Monday; Sunday of week 1 from a Wednesday.
    EXPECT_EQ(TMethodesCalendrier::Date(2, 4, J(2017, 9, 4)), J(2017, 9, 13));
    EXPECT_EQ(TMethodesCalendrier::Date(1, 1, J(2017, 9, 6)), J(2017, 9, 10));
    // Here 1 means Monday and 7 Sunday, while Date above takes 1 as Sunday and 4 as Wednesday.
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(1, J(2017, 9, 10)),
              J(2017, 9, 4));
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(7, J(2017, 9, 4)),
              J(2017, 9, 10));
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineCalendaire(J(2017, 9, 4)), 36);
    // The flag picks the calendar number, 36 + 1 for the second week, instead of the school one.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(2, J(2017, 9, 4), true), u"37");
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(2, J(2017, 9, 4), false), u"2");
}

TEST(Calendrier, MoisDeLAnneeScolaire) {
    const TDateTime debut = J(2017, 9, 1);
    EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(debut), u"2017-2018");
    EXPECT_EQ(TMethodesCalendrier::MoisRelatifDuDateTime(debut, J(2018, 1, 15)), 5);
    EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(5, debut), 1);
    uint16_t annee = 0, mois = 0, premier = 0, dernier = 0;
    TMethodesCalendrier::AnalyserMois(13, debut, annee, mois, premier, dernier);
    // Month 13 is September 2018, past the twelve months begun on 1 September 2017; it comes back
    // as an empty range, first day 1 and last day 0.
    EXPECT_EQ((QList<uint16_t>{annee, mois, premier, dernier}), (QList<uint16_t>{2018, 9, 1, 0}));
    TMethodesCalendrier::AnalyserMois(1, J(2017, 9, 4), annee, mois, premier, dernier);
    EXPECT_EQ((QList<uint16_t>{annee, mois, premier, dernier}), (QList<uint16_t>{2017, 9, 4, 30}));
    TMethodesCalendrier::AnalyserMois(5, debut, annee, mois, premier, dernier);
    EXPECT_EQ((QList<uint16_t>{annee, mois, premier, dernier}), (QList<uint16_t>{2018, 1, 1, 31}));
    int32_t semaineDebut = 0, semaineFin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(1, debut, semaineDebut, semaineFin, false);
    EXPECT_EQ(semaineDebut, 1);
    // 30 September lies 29 days after the start, which puts it in week 29 / 7 + 1 = 5.
    EXPECT_EQ(semaineFin, 5);
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(13, debut, semaineDebut, semaineFin, true);
    // 31 August 2018, 364 days after the start, would already be in week 53; with the last
    // argument true the result stays at 52.
    EXPECT_EQ(semaineFin, 52);
    // 1 October 2017 is a Sunday: its Monday is 25 September.
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(debut, 2, false), J(2017, 10, 1));
    EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(debut, 2, true), J(2017, 9, 25));
}

TEST(Calendrier, Noms) {
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(3, true, true), u"Mars");
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(3, true, false), u"mars");
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(2, true), u"lundi");
    EXPECT_EQ(TMethodesCalendrier::JourSemaineToStr(1, false), u"dim.");
    // Sunday is 1 in this numbering, so 0 lies below the range and raises instead of wrapping
    // round to Saturday.
    EXPECT_THROW(TMethodesCalendrier::JourSemaineToStr(0, true), ERangeError);
}
