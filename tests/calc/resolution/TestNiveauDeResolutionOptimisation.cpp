#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include "school/HorlogeEssai.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime cJour0 = 46000.5;

// A level of roResolutionCours raised to AValeur at cJour0.
TNiveauDeResolutionOptimisation Releve(THorlogeEssai &AHorloge, uint32_t AValeur) {
    TNiveauDeResolutionOptimisation n;
    AHorloge.Regler(cJour0);
    n.Initialiser(roResolutionCours, false);
    while (n.Valeur() < AValeur) n.Incrementer();
    n.Finaliser();
    return n;
}

} // namespace

TEST(NiveauDeResolutionOptimisation, NouveauProcessus) {
    THorlogeEssai horloge(cJour0);
    TNiveauDeResolutionOptimisation n;
    for (int32_t g = 0; g < cNbGenresResolutionOptimisation; ++g)
        EXPECT_EQ(n.Niveau(TypeResolutionOptimisation(g)), 0u) << g;
    EXPECT_EQ(n.Initialiser(roResolutionCours, false), 0u);
    EXPECT_EQ(n.Valeur(), 2u);
    EXPECT_EQ(n.UsageEnCours(), roResolutionCours);
    n.Finaliser();
    EXPECT_EQ(n.UsageEnCours(), roAucun);
}

// The level kept or reset by the days since the last raise, a date in the future included.
TEST(NiveauDeResolutionOptimisation, ConservationSeptJours) {
    struct Cas {
        const char *nom;
        double jours;
        uint32_t niveau;
        uint32_t valeur;
    };
    const Cas cas[] = {
        {"six jours", 6.0, 2, 4},  {"presque sept jours", 6.99, 2, 4},    {"sept jours", 7.0, 0, 2},
        {"huit jours", 8.0, 0, 2}, {"un jour dans le futur", -1.0, 0, 2},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        THorlogeEssai horloge(cJour0);
        TNiveauDeResolutionOptimisation n = Releve(horloge, 4);
        horloge.Regler(cJour0 + c.jours);
        EXPECT_EQ(n.Initialiser(roResolutionCours, false), c.niveau);
        EXPECT_EQ(n.Valeur(), c.valeur);
        EXPECT_EQ(n.Date(roResolutionCours), c.niveau ? cJour0 + c.jours : 0.0);
    }
}

// Kinds that are not continuable start from their default whatever was raised before; the
// decrement never wraps below 0 and the level above the default never goes negative.
TEST(NiveauDeResolutionOptimisation, GenresNonContinuablesEtBornes) {
    THorlogeEssai horloge(cJour0);
    TNiveauDeResolutionOptimisation n;
    n.Initialiser(roPlacerAmenager, false);
    for (int i = 0; i < 5; ++i) n.Incrementer();
    EXPECT_FALSE(n.EstContinuable(roPlacerAmenager));
    EXPECT_EQ(n.Initialiser(roPlacerAmenager, true), 0u);
    EXPECT_EQ(n.Valeur(), 1u);

    EXPECT_EQ(n.Initialiser(roPlacementMeilleurePlace, true), 0u);
    EXPECT_EQ(n.Valeur(), 0u);

    n.Initialiser(roResolutionCours, true);
    EXPECT_EQ(n.Valeur(), 1u);
    EXPECT_EQ(n.Niveau(roResolutionCours), 0u);

    // A raised continuable kind is resumed, then lowered by one for the caller's first raise.
    n.Initialiser(roOptimisationPermanence, false);
    n.Incrementer();
    n.Incrementer();
    EXPECT_TRUE(n.EstContinuable(roOptimisationPermanence));
    EXPECT_EQ(n.Initialiser(roOptimisationPermanence, true), 2u);
    EXPECT_EQ(n.Valeur(), 2u);
    n.RevenirDefauts();
    EXPECT_FALSE(n.EstContinuable(roOptimisationPermanence));
    EXPECT_EQ(n.Niveau(roOptimisationPermanence), 0u);
}
