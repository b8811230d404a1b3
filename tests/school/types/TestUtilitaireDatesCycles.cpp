#include "school/types/UtilitaireDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TDateTime J(int32_t AMois, int32_t AJour, int32_t AAnnee = 2017) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

const TypeJoursSemaine LundiAVendredi = {0, 1, 2, 3, 4};

// One calendar of cycles: Monday as first day of the week, Monday to Friday unless told.
struct TCycles {
    TDateTime Debut;
    int32_t JoursParCycle;
    std::vector<TDateTime> Masquees;
    bool Masquer;
    TypeJoursSemaine Jours;
    uint32_t PremierJour;

    explicit TCycles(TDateTime ADebut, int32_t AJoursParCycle = 5,
                     std::vector<TDateTime> AMasquees = {}, bool AMasquer = true,
                     TypeJoursSemaine AJours = LundiAVendredi, uint32_t APremierJour = 2)
        : Debut(ADebut), JoursParCycle(AJoursParCycle), Masquees(std::move(AMasquees)),
          Masquer(AMasquer), Jours(AJours), PremierJour(APremierJour) {}

    TDateTime Premier(int32_t N) const {
        return TUtilitaireDatesCycles::PremierJourDuCycle(N, Debut, JoursParCycle, PremierJour,
                                                          Jours, Masquer, Masquees);
    }
    TDateTime Dernier(int32_t N) const {
        return TUtilitaireDatesCycles::DernierJourDuCycle(N, Debut, JoursParCycle, PremierJour,
                                                          Jours, Masquer, Masquees);
    }
    int32_t Numero(TDateTime ADate) const {
        return TUtilitaireDatesCycles::NumeroCycle(ADate, Debut, JoursParCycle, PremierJour, Jours,
                                                   Masquer, Masquees);
    }
};

} // namespace

TEST(UtilitaireDatesCycles, CyclesDeLaSemaine) {
    const TCycles c{J(9, 4)};
    EXPECT_EQ(c.Premier(2), J(9, 11));
    EXPECT_EQ(c.Premier(0), J(8, 28));
    EXPECT_EQ(c.Dernier(1), J(9, 10));
    EXPECT_EQ(c.Numero(J(9, 3)), 0);
    // From a Wednesday: seven-day blocks from it.
    const TCycles mercredi{J(9, 6)};
    EXPECT_EQ(mercredi.Premier(2), J(9, 13));
    EXPECT_EQ(mercredi.Numero(J(9, 12)), 1);
    // Masked dates not taken: still the week.
    const TCycles nonMasquees{J(9, 4), 5, {J(9, 13), J(9, 14)}, false};
    EXPECT_EQ(nonMasquees.Premier(3), J(9, 18));
}

TEST(UtilitaireDatesCycles, CyclesDeJoursOuvres) {
    // The masked Wednesday of the second week stays in cycle 2, which ends a day later.
    const TCycles masque{J(9, 4), 5, {J(9, 13)}};
    EXPECT_EQ(masque.Premier(2), J(9, 11));
    EXPECT_EQ(masque.Premier(3), J(9, 19));
    EXPECT_EQ(masque.Numero(J(9, 13)), 2);
    EXPECT_EQ(masque.Numero(J(9, 18)), 2);
    // From a Saturday: the week-end belongs to cycle 1, counted from the Monday.
    const TCycles samedi{J(9, 2), 5, {J(12, 25)}};
    EXPECT_EQ(samedi.Premier(1), J(9, 2));
    EXPECT_EQ(samedi.Numero(J(9, 3)), 1);
    EXPECT_EQ(samedi.Premier(2), J(9, 11));
    // Ten days a cycle.
    const TCycles dix{J(9, 4), 10};
    EXPECT_EQ(dix.Premier(2), J(9, 18));
    EXPECT_EQ(dix.Numero(J(9, 17)), 1);
    // Counting back skips the masked Friday before the start.
    const TCycles veille{J(9, 4), 5, {J(9, 1)}};
    EXPECT_EQ(veille.Premier(0), J(8, 25));
    EXPECT_EQ(veille.Numero(J(8, 31)), 0);
    EXPECT_EQ(veille.Numero(J(8, 24)), -1);
}

// Both operations agree: the first day of cycle N is in cycle N, the day before it in N - 1.
TEST(UtilitaireDatesCycles, NumeroDuPremierJour) {
    const TCycles calendriers[] = {
        TCycles(J(9, 4)),
        TCycles(J(9, 6)),
        TCycles(J(9, 4), 5, {J(9, 13), J(11, 1), J(11, 1), J(12, 25)}),
        TCycles(J(9, 2), 5, {J(9, 1)}),
        TCycles(J(9, 4), 10),
        TCycles(J(9, 4), 3, {}, true, {1, 4, 5}, 9),
        TCycles(J(9, 6), 4, {J(9, 20)}, true, {0, 2, 3}, 1),
    };
    for (const TCycles &c : calendriers)
        for (int32_t n = -4; n <= 64; ++n) {
            const TDateTime premier = c.Premier(n);
            EXPECT_EQ(c.Numero(premier), n) << c.Debut << " " << n;
            EXPECT_EQ(c.Numero(premier - 1), n - 1) << c.Debut << " " << n;
        }
}

TEST(UtilitaireDatesCycles, ValeursRefusees) {
    TCycles sansJour{J(9, 4)};
    sansJour.Jours = {};
    try {
        sansJour.Premier(2);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Aucun jour ouvré dans la semaine");
    }
    EXPECT_THROW(sansJour.Numero(J(9, 20)), Exception);
    EXPECT_THROW(sansJour.Dernier(1), Exception);
    // A cycle without working days, or a first day of the week that is no day, would walk
    // for ever.
    const TCycles vide{J(9, 4), 0, {J(9, 13)}};
    EXPECT_THROW(vide.Premier(3), ERangeError);
    EXPECT_THROW(vide.Numero(J(10, 1)), ERangeError);
    const TCycles negatif{J(9, 4), -2};
    EXPECT_THROW(negatif.Premier(0), ERangeError);
    TCycles jourZero{J(9, 4), 5, {J(9, 13)}};
    jourZero.PremierJour = 0;
    EXPECT_THROW(jourZero.Premier(2), ERangeError);
    jourZero.PremierJour = 15;
    EXPECT_THROW(jourZero.Numero(J(9, 20)), ERangeError);
}
