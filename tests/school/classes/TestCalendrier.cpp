/*
 * Checks the calendar table and the functions on calendar models. The table tests run on a
 * standalone table without a school base: one covers the uniqueness rules on creation and change,
 * the other the lookups by position, rank and model, before and after deletions. The model tests
 * go through tables of cases for labels, in both directions, and for the number of cycles a model
 * accepts.
 */
#include "school/classes/Calendrier.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TCalendriersEssai : ::testing::Test {
    // A new table for each test, so ranks and models taken in one do not clash in the next.
    TXiCalendrier Calendriers;
    uint32_t Creer(const QString &ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
        return Calendriers.Creer(TypeCalendrier{0, ALibelle, AModele, ARang});
    }
};
} // namespace

TEST_F(TCalendriersEssai, ClesUniques) {
    Creer(u"S"_s, Semestriel, 1);
    // Label and rank are both new, so the model alone causes the refusal: a second Semestriel is
    // not allowed.
    EXPECT_THROW(Creer(u"S2"_s, Semestriel, 2), EExceptionCreationImpossible);
    const uint32_t p1 = Creer(u"P"_s, Personnalise, 3);
    // Custom calendars may share a model and even a label, provided that their ranks differ. The
    // next creation fails because rank 4 is taken.
    const uint32_t p2 = Creer(u"P"_s, Personnalise, 4);
    EXPECT_NE(p1, p2);
    EXPECT_THROW(Creer(u"Q"_s, Personnalise, 4), EExceptionCreationImpossible);
    // A change into a model already held is refused too.
    TypeCalendrier r = *Calendriers.GetArticleExistant(p1);
    r.ModeleCalendrier = Semestriel;
    EXPECT_THROW(Calendriers.Modifier(p1, r), EExceptionModificationImpossible);
}

TEST_F(TCalendriersEssai, Requetes) {
    EXPECT_FALSE(Calendriers.ExisteCalendrier());
    EXPECT_EQ(Calendriers.PremierCalendrier(), 0u);
    // Ranks 20, 10 and 30 disagree with the creation order, so a lookup that followed creation
    // order would fail below.
    const uint32_t t2 = Creer(u"T2"_s, Personnalise, 20);
    const uint32_t t1 = Creer(u"T1"_s, Trimestriel, 10);
    const uint32_t p = Creer(u"P"_s, Personnalise, 30);
    EXPECT_TRUE(Calendriers.ExisteCalendrier());
    EXPECT_EQ(Calendriers.PremierCalendrier(), t1);
    EXPECT_EQ(Calendriers.PremierCalendrierAutreQue(t1), t2);
    // This takes a position counted from 1 in rank order, so 3 gives the calendar of rank 30.
    // NumeroAvecRang takes the stored rank itself.
    EXPECT_EQ(Calendriers.NumeroParRang(3), p);
    EXPECT_EQ(Calendriers.NumeroParRang(4), 0u);
    EXPECT_EQ(Calendriers.NumeroAvecRang(20), t2);
    EXPECT_EQ(Calendriers.NumeroAvecRang(21), 0u);
    EXPECT_EQ(Calendriers.GetRang(t2), 20u);
    EXPECT_EQ(Calendriers.ModeleDuRang(1), Trimestriel);
    EXPECT_EQ(Calendriers.ModeleDuRang(2), Personnalise);
    // A position past the end yields Trimestriel, which a caller cannot tell from a real
    // first-place answer.
    EXPECT_EQ(Calendriers.ModeleDuRang(9), Trimestriel);
    EXPECT_TRUE(Calendriers.EstPersonnalise(p));
    EXPECT_FALSE(Calendriers.EstPersonnalise(t1));

    EXPECT_EQ(Calendriers.LibellesCalendriers({t1, t2}), u"T1, T2"_s);
    // A missing calendar is skipped without leaving a separator behind.
    EXPECT_EQ(Calendriers.LibellesCalendriers({99, t2}), u"T2"_s);
    EXPECT_EQ(Calendriers.LibellesCalendriers({}), QString());

    // Two custom calendars: no single one.
    EXPECT_EQ(Calendriers.NumeroDuModele(Personnalise), 0u);
    EXPECT_TRUE(Calendriers.ExisteModele(Personnalise));
    Calendriers.Supprimer(TCardinalDynArray{t2});
    // With t2 gone, p is the only custom calendar left, so the model designates one again.
    EXPECT_EQ(Calendriers.NumeroDuModele(Personnalise), p);
    EXPECT_EQ(Calendriers.NumeroDuModele(Trimestriel), t1);
    EXPECT_EQ(Calendriers.NumeroDuModele(Hebdomadaire), 0u);
    EXPECT_FALSE(Calendriers.ExisteModele(Hebdomadaire));

    // Neutral reads of a missing calendar.
    EXPECT_EQ(Calendriers.GetRang(99), 0u);
    EXPECT_EQ(Calendriers.GetLibelle(99), QString());
    EXPECT_FALSE(Calendriers.EstPersonnalise(99));
    Calendriers.Supprimer(TCardinalDynArray{t1});
    // Only p remains, so there is no other to return.
    EXPECT_EQ(Calendriers.PremierCalendrierAutreQue(p), 0u);
}

TEST(ModeleCalendrier, Libelles) {
    const struct {
        TypeModeleCalendrier modele;
        const char16_t *hebdo, *enCycle;
    } cas[] = {
        {Trimestriel, u"Trimestriel", u"Trimestriel"},
        {Semestriel, u"Semestriel", u"Semestriel"},
        {Hebdomadaire, u"Hebdomadaire", u"En cycle"},
        {Personnalise, u"Personnalisé", u"Personnalisé"},
        {PourTestAuto, u"(pathologique)", u"(pathologique)"},
        {TypeModeleCalendrier(5), u"", u""},
    };
    // The flag changes the wording of Hebdomadaire alone. A value that is none of the named models
    // gives an empty text.
    for (const auto &c : cas) {
        EXPECT_EQ(LibelleModeleCalendrier(c.modele, false), QString::fromUtf16(c.hebdo))
            << c.modele;
        EXPECT_EQ(LibelleModeleCalendrier(c.modele, true), QString::fromUtf16(c.enCycle))
            << c.modele;
    }
    EXPECT_EQ(ModeleCalendrierDeLibelle(u"En cycle"_s), Hebdomadaire);
    EXPECT_EQ(ModeleCalendrierDeLibelle(u"Personnalisé"_s), Personnalise);
    // The reverse lookup is case-sensitive, and an empty text gives the absent value instead of an
    // unnamed model.
    EXPECT_EQ(ModeleCalendrierDeLibelle(u"semestriel"_s), ModeleCalendrierAbsent);
    EXPECT_EQ(ModeleCalendrierDeLibelle(QString()), ModeleCalendrierAbsent);
}

TEST(ModeleCalendrier, Compatibilite) {
    // The pairs sit on the thresholds: Trimestriel turns true between 2 and 3 cycles, Semestriel
    // between 1 and 2. The unnamed model is refused even with 40.
    const struct {
        TypeModeleCalendrier modele;
        int32_t cycles;
        bool compatible;
    } cas[] = {
        {Trimestriel, 2, false}, {Trimestriel, 3, true},
        {Semestriel, 2, true},   {Semestriel, 1, false},
        {Hebdomadaire, 2, true}, {Personnalise, 1, false},
        {PourTestAuto, 0, true}, {TypeModeleCalendrier(5), 40, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(ModeleCalendrierCompatible(c.modele, c.cycles), c.compatible)
            << c.modele << " " << c.cycles;
    // PourTestAuto accepts even 0 cycles, yet no model is found for 1, so it does not count in
    // this search.
    EXPECT_FALSE(ExisteModeleCalendrierCompatible(1));
    EXPECT_TRUE(ExisteModeleCalendrierCompatible(2));
}
