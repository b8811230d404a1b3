/*
 * Checks whether a place of the week falls on a holiday, over a set of weeks or in a single one.
 * The fixture lays two holidays of two weeks each on a school year, and the queries answer yes or
 * no, optionally filling a collector that maps each holiday met to the weeks where it was met. The
 * horsAnnee flag decides whether weeks outside the school year count as holidays as well.
 */
#include "school/requetes/RequetesJourFerie.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "school/calendrier/JourFerie.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
// Place 0 is the Monday of its week; week 1 begins on Monday 30 August 2021, before the
// year's first day, and week 9 on 25 October.
struct TRequetesJourFerieEssai : TAnneeScolaireEssai {
    TRequetesJourFerie &Q = *Base->RequetesJourFerie;
    uint32_t Toussaint = 0, Noel = 0;

    void SetUp() override {
        // The base fixture sets up first; the holidays are then added to it, and their numbers
        // serve later as keys into the collector.
        TAnneeScolaireEssai::SetUp();
        Toussaint = Ferie(J(2021, 10, 25), J(2021, 11, 5)); // weeks 9 and 10
        Noel = Ferie(J(2021, 12, 20), J(2021, 12, 31));     // weeks 17 and 18
    }
    static TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
        return TypeDomaine::FromArray(ASemaines);
    }
};
} // namespace

TEST_F(TRequetesJourFerieEssai, SansCollecteur) {
    // One holiday week is enough, so {2, 10} is true although week 2 is worked. Week 1 changes
    // answer with the flag alone. A domain has one bit per week: bit 0 is ignored even with the
    // flag on, while bit 63 is examined and counts as outside the year.
    const struct {
        TypeDomaine domaine;
        bool horsAnnee, attendu;
        const char *nom;
    } cas[] = {
        {TypeDomaine(), false, false, "vide"},
        {TypeDomaine(), true, false, "vide, hors année"},
        {Semaines({2, 3}), true, false, "ouvrées"},
        {Semaines({2, 10}), false, true, "Toussaint"},
        {Semaines({1}), false, false, "avant la rentrée"},
        {Semaines({1}), true, true, "avant la rentrée, hors année"},
        {TypeDomaine(1), true, false, "semaine 0 jamais vue"},
        {TypeDomaine(uint64_t(1) << 63), true, true, "semaine 63 vue"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstPlaceFerieSurDomaine(0, c.domaine, nullptr, c.horsAnnee), c.attendu)
            << c.nom;
    // Thursday of week 2 is a working day, Monday of week 9 is not.
    EXPECT_FALSE(Q.EstPlaceFerieSurDomaine(33, Semaines({2}), nullptr, true));
}

TEST_F(TRequetesJourFerieEssai, Collecteur) {
    TPtr<TAssociationCardinalDomaine> collecteur = Creer<TAssociationCardinalDomaine>();
    // Every holiday met is collected with all its weeks; a week outside the year counts
    // but is never collected.
    EXPECT_TRUE(
        Q.EstPlaceFerieSurDomaine(0, Semaines({1, 3, 9, 10, 17, 18}), collecteur.get(), true));
    // Of the six weeks asked, 3 is worked and 1 lies outside the year; 9 and 10 go to Toussaint,
    // 17 and 18 to Noel. The search therefore cannot stop at the first holiday it finds.
    EXPECT_EQ(collecteur->GetValeur(Toussaint).Valeur, Semaines({9, 10}).Valeur);
    EXPECT_EQ(collecteur->GetValeur(Noel).Valeur, Semaines({17, 18}).Valeur);
    EXPECT_EQ(collecteur->Associations().size(), 2);

    // A fresh collector, so that the entries of the first call cannot hide what this one adds. The
    // answer is true through week 1 alone, which has no holiday to record.
    collecteur = Creer<TAssociationCardinalDomaine>();
    EXPECT_TRUE(Q.EstPlaceFerieSurDomaine(0, Semaines({1, 2}), collecteur.get(), true));
    EXPECT_TRUE(collecteur->Associations().isEmpty());
}

TEST_F(TRequetesJourFerieEssai, EnSemaine) {
    const struct {
        // Week numbers 0, -1 and 64 are not weeks that can be asked about: they answer false even
        // with horsAnnee on, whereas week 1 turns true.
        int32_t semaine;
        bool horsAnnee, attendu;
    } cas[] = {
        {9, false, true}, {2, true, false},  {1, false, false}, {1, true, true},
        {0, true, false}, {-1, true, false}, {64, true, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstPlaceFerieEnSemaine(0, c.semaine, c.horsAnnee), c.attendu) << c.semaine;
    TPtr<TAssociationCardinalDomaine> collecteur = Creer<TAssociationCardinalDomaine>();
    EXPECT_TRUE(Q.EstPlaceFerieEnSemaine(0, 10, collecteur.get(), false));
    // Only the week asked is recorded, although the holiday also covers week 9.
    EXPECT_EQ(collecteur->GetValeur(Toussaint).Valeur, Semaines({10}).Valeur);
}
