/*
 * Checks the weekly timetable of an internship: how it is filled with or without a timetable grid,
 * when it counts as initialised, and how times entered on real dates are brought back to the
 * fictitious dates it uses. Each weekday holds a morning and an afternoon, both stored as
 * intervals in the first days of year 1. Two local helpers build a time of day and split a stored
 * date, so that day and time are checked apart.
 */
#include "school/stages/HorairesStages.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DemiJournee.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/JoursSemaine.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TDateTime Heure(int AHeure, int AMinute = 0) {
    return TCustomTime::EncoderHeures(uint32_t(AHeure), uint32_t(AMinute));
}
// The day and the time of day of a fictitious date.
void Decomposer(TDateTime A, int32_t &AAnnee, int32_t &AJour, TDateTime &AHeure) {
    int32_t mois = 0;
    TMethodesCalendrier::DecoderDate(A, AAnnee, mois, AJour);
    // Dates before day zero are negative, and their time is still counted away from zero: -5.25
    // has the fraction -0.25, hence 0.25 of a day, or six in the morning. Year 1 falls in that
    // range, so the sign must go.
    AHeure = std::abs(A - std::trunc(A));
}
} // namespace

TEST(HorairesStages, SansGrilleToutLaSemaine) {
    TypeHoraireHebdomadaireStage h{};
    EXPECT_FALSE(h.EstInitialise());
    // A null grid is accepted and makes every half-day of the seven days a worked one.
    h.Initialiser(nullptr);
    EXPECT_TRUE(h.EstInitialise());
    for (TypeJourSemaine j = 0; j < 7; ++j) {
        const struct {
            TypeDemiJournee DemiJournee;
            int Debut, Fin;
        } demis[] = {{TypeDemiJournee::Matin, 8, 12}, {TypeDemiJournee::ApresMidi, 14, 17}};
        for (const auto &d : demis) {
            EXPECT_TRUE(h.EstTravaillee(j, d.DemiJournee));
            const TypeIntervalDateTime &i =
                h.Horaires[j].DemiJournee(d.DemiJournee).HorairesDemiJournee;
            int32_t annee = 0, jour = 0;
            TDateTime heure = 0;
            Decomposer(i.DateDebut, annee, jour, heure);
            EXPECT_EQ(annee, 1);
            // Weekday 0 is stored on day 1 and weekday 6 on day 7.
            EXPECT_EQ(jour, j + 1);
            // Hours are fractions of a day that a double may only approximate, hence the tolerance
            // of 1e-9 day, less than a tenth of a millisecond.
            EXPECT_NEAR(heure, Heure(d.Debut), 1e-9);
            Decomposer(i.DateFin, annee, jour, heure);
            EXPECT_EQ(jour, j + 1);
            EXPECT_NEAR(heure, Heure(d.Fin), 1e-9);
        }
    }
    // The seventh day is not looked at.
    h.Horaires[6] = TypeHoraireJournalierStage{};
    EXPECT_TRUE(h.EstInitialise());
    // Index 5 is the sixth day, the last one that counts: emptying it is enough to lose the
    // initialised state.
    h.Horaires[5] = TypeHoraireJournalierStage{};
    EXPECT_FALSE(h.EstInitialise());
}

TEST(HorairesStages, JoursOuvresDeLaGrille) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeHoraireHebdomadaireStage h{};
    h.Initialiser(base->ParametresGrille);
    // With a grid, the afternoon is worked exactly on the days the grid declares open.
    for (TypeJourSemaine j = 0; j < 7; ++j)
        EXPECT_EQ(h.EstTravaillee(j, TypeDemiJournee::ApresMidi),
                  base->ParametresGrille->GetJoursOuvres(TypeIndiceJoursOuvres(j)))
            << int(j);
    TypeHoraireHebdomadaireStage sans{};
    sans.Initialiser(nullptr);
    EXPECT_NE(h, sans);
}

TEST(HorairesStages, CorrectionSurLaDateFictive) {
    TypeHoraireHebdomadaireStage h{};
    h.Initialiser(nullptr);
    TypeHoraireHebdomadaireStage reference = h;
    // Times of day on real dates, before and after 1899.
    const TDateTime mardi = TMethodesCalendrier::EncoderDate(2024, 9, 3);
    h.Horaires[2].Create(TypeDemiJournee::Matin, true, mardi + Heure(8), mardi + Heure(12));
    const TDateTime ancien = TMethodesCalendrier::EncoderDate(1850, 1, 1);
    // This date is a negative day count, so the time is subtracted, not added, to get 14:00 and
    // 17:00 on that day.
    h.Horaires[4].Create(TypeDemiJournee::ApresMidi, true, ancien - Heure(14), ancien - Heure(17));
    // A week holding real dates does not count as initialised, even with all its half-days filled,
    // until CorrigeEnDateTime has run.
    EXPECT_FALSE(h.Horaires[2].EstInitialise());
    EXPECT_FALSE(h == reference);
    h.CorrigeEnDateTime();
    EXPECT_TRUE(h.EstInitialise());
    // Going through every half-day also shows that the correction leaves alone those already on
    // their fictitious date.
    for (TypeJourSemaine j = 0; j < 7; ++j)
        for (int d = 0; d < 2; ++d) {
            const TypeIntervalDateTime &a = h.Horaires[j].Horaires[d].HorairesDemiJournee;
            const TypeIntervalDateTime &b = reference.Horaires[j].Horaires[d].HorairesDemiJournee;
            EXPECT_NEAR(a.DateDebut, b.DateDebut, 1e-9) << int(j) << d;
            EXPECT_NEAR(a.DateFin, b.DateFin, 1e-9) << int(j) << d;
        }
}
