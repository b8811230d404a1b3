/*
 * Checks the date ranges from which a change takes effect: first how the value type sets its
 * bounds and flags, then how the queries turn a range, a place or a set of weeks into dates of the
 * school year. A bound of 0 is open, and a range with both bounds open is annual. The queries run
 * on the shared school year, and the test of the current week sets the clock before it asks.
 */
#include "school/requetes/RequetesDateEffet.h"

#include "core/application/HorlogeDateTest.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeuplitude.h"

#include <gtest/gtest.h>

namespace {

// The year of the shared fixture: Wednesday 1 September 2021 to Friday 1 July 2022, weeks from
// Monday 30 August; week 2 starts on Monday 6 September.
struct TRequetesDateEffetEssai : TAnneeScolaireEssai {
    // Base belongs to the parent fixture, so it is already built when this reference is bound.
    TRequetesDateEffet &Q = *Base->RequetesDateEffet;
};

// Dates count in days, so ten hours are 10/24 of one.
constexpr TDateTime Heure10 = 10.0 / 24;

} // namespace

TEST(TypeDateEffet, Constantes) {
    struct Cas {
        const char *nom;
        TypeDateEffet date;
        bool annuel, ignore, oubli, ambiguites, action;
    };
    // MakeIgnore also answers true to EstAnnuel, so a caller that must tell the two apart has to
    // ask EstIgnore.
    const Cas cas[] = {
        {"MakeAnnuel", TypeDateEffet::MakeAnnuel, true, false, false, false, false},
        {"MakeAnnuelAction", TypeDateEffet::MakeAnnuelAction, true, false, false, false, true},
        {"MakeIgnore", TypeDateEffet::MakeIgnore, true, true, true, false, false},
        {"MakeApres", TypeDateEffet::MakeApres(J(2021, 10, 4), true), false, false, true, true,
         true},
        {"MakeApres sans oubli", TypeDateEffet::MakeApres(J(2021, 10, 4), false), false, false,
         false, true, true},
        {"MakeEntre", TypeDateEffet::MakeEntre(J(2021, 10, 4), J(2021, 10, 8)), false, false, false,
         false, false},
        // An open start with an end is not annual.
        {"MakeEntre fin seule", TypeDateEffet::MakeEntre(0, J(2021, 10, 8)), false, false, false,
         false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.date.EstAnnuel(), c.annuel);
        EXPECT_EQ(c.date.EstIgnore(), c.ignore);
        EXPECT_EQ(c.date.AvecOubli, c.oubli);
        EXPECT_EQ(c.date.AdapterAmbiguites, c.ambiguites);
        EXPECT_EQ(c.date.PermetAction, c.action);
    }
}

TEST(TypeDateEffet, InitialisationsEtMemesDates) {
    TypeDateEffet d = TypeDateEffet::MakeApres(J(2021, 10, 4), true);
    // Starts from a value with both other flags set, to show that InitAnnuel clears them; its
    // argument becomes PermetAction.
    d.InitAnnuel(true);
    EXPECT_TRUE(d.EstAnnuel());
    EXPECT_FALSE(d.AvecOubli);
    EXPECT_FALSE(d.AdapterAmbiguites);
    EXPECT_TRUE(d.PermetAction);
    // InitEntre in turn drops the PermetAction left by InitAnnuel(true).
    d.InitEntre(J(2021, 10, 4), J(2021, 10, 8));
    EXPECT_EQ(d.DebutDateEffet, J(2021, 10, 4));
    EXPECT_EQ(d.FinDateEffet, J(2021, 10, 8));
    EXPECT_FALSE(d.PermetAction);

    // The flags are not compared.
    TypeDateEffet e = d;
    e.AvecOubli = true;
    e.PermetAction = true;
    EXPECT_TRUE(d.MemesDates(e));
    e.FinDateEffet = 0;
    EXPECT_FALSE(d.MemesDates(e));
    // Both ranges are open at each end, so comparing dates cannot separate them.
    EXPECT_TRUE(TypeDateEffet::MakeIgnore.MemesDates(TypeDateEffet::MakeAnnuel));
}

TEST(TypeGenrePeuplitude, Ordre) {
    EXPECT_EQ(int(peuEleve), 0);
    EXPECT_EQ(int(peuSaisie), 1);
    EXPECT_EQ(int(peuIndetermine), 2);
}

TEST_F(TRequetesDateEffetEssai, CouvreToutLAnnee) {
    struct Cas {
        TDateTime debut, fin;
        bool couvre;
    };
    // The bounds are inclusive: the year's own first and last dates cover it, while starting one
    // day later or ending one day earlier does not.
    const Cas cas[] = {
        {0, 0, true},
        {J(2021, 9, 1), J(2022, 7, 1), true},
        {J(2021, 8, 1), J(2022, 8, 1), true},
        {J(2021, 9, 2), 0, false},
        {0, J(2022, 6, 30), false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q.CouvreToutLAnnee(TypeDateEffet::MakeEntre(c.debut, c.fin)), c.couvre)
            << c.debut << " " << c.fin;
}

TEST_F(TRequetesDateEffetEssai, AdapterEtSemainesEntieres) {
    struct Cas {
        const char *nom;
        TDateTime debut, fin;
        // Two roundings of the same range. Adapting moves a start that falls inside a week on to
        // the next one; whole weeks move it back to the week's first day. Thursday 9 September
        // gives 13 September for the first and 6 September for the second. An end on Thursday 16
        // September gives 14 September for both.
        TDateTime adapteDebut, adapteFin;
        TDateTime entierDebut, entierFin;
    };
    const TDateTime lundi2 = J(2021, 9, 6), lundi3 = J(2021, 9, 13);
    const Cas cas[] = {
        // A week's first day at 00:00 is kept; later that day the change waits for the next week.
        {"00:00 le lundi", lundi2, 0, lundi2, 0, lundi2, 0},
        {"10:00 le lundi", lundi2 + Heure10, 0, lundi3, 0, lundi2, 0},
        {"un jeudi", J(2021, 9, 9), 0, lundi3, 0, lundi2, 0},
        // An end becomes the day after its week's first day.
        {"fin un jeudi", 0, J(2021, 9, 16), 0, lundi3 + 1, 0, lundi3 + 1},
        {"annuel", 0, 0, 0, 0, 0, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TypeDateEffet d = TypeDateEffet::MakeEntre(c.debut, c.fin);
        // Set by hand because MakeEntre leaves it false; both queries must carry it over to their
        // result.
        d.AvecOubli = true;
        const TypeDateEffet a = Q.AdapterDateEffet(d);
        EXPECT_EQ(a.DebutDateEffet, c.adapteDebut);
        EXPECT_EQ(a.FinDateEffet, c.adapteFin);
        EXPECT_TRUE(a.AvecOubli);
        const TypeDateEffet e = Q.DateEffetEnSemainesEntieres(d);
        EXPECT_EQ(e.DebutDateEffet, c.entierDebut);
        EXPECT_EQ(e.FinDateEffet, c.entierFin);
        EXPECT_TRUE(e.AvecOubli);
    }
}

TEST_F(TRequetesDateEffetEssai, PlacesEtDomaines) {
    // Place 23: Wednesday, slot 3.
    const TypeDateEffet place = Q.DateEffetDePlace(23, 2);
    EXPECT_EQ(place.DebutDateEffet, J(2021, 9, 8));
    EXPECT_EQ(place.FinDateEffet, J(2021, 9, 8));

    // A single week still allows one exact day: the Wednesday of week 3.
    const TypeDateEffet une = Q.DateEffetDePlaceEtDomaine(23, TypeDomaine::FromArray({3}));
    EXPECT_EQ(une.DebutDateEffet, J(2021, 9, 15));
    EXPECT_EQ(une.FinDateEffet, J(2021, 9, 15));

    // With several weeks the place no longer counts: the range runs from the first day of week 2
    // to the last day of week 4, and takes in week 3 although the set leaves it out.
    const TypeDateEffet deux = Q.DateEffetDePlaceEtDomaine(23, TypeDomaine::FromArray({2, 4}));
    EXPECT_EQ(deux.DebutDateEffet, J(2021, 9, 6));
    EXPECT_EQ(deux.FinDateEffet, Base->RequetesDatesCycles->DernierJourSemaine(4));
    EXPECT_TRUE(deux.MemesDates(Q.DateEffetDeDomaine(TypeDomaine::FromArray({2, 4}))));
    // The first week is bounded by the year's first date.
    EXPECT_EQ(Q.DateEffetDeDomaine(TypeDomaine::FromArray({1, 2})).DebutDateEffet, J(2021, 9, 1));
}

TEST_F(TRequetesDateEffetEssai, SemainesCourantes) {
    const int32_t n = Base->RequetesDatesCycles->NombreSemaines();
    ASSERT_GT(n, 30);
    // Kept to check at the end that asking for the current week leaves this shared option as it
    // was.
    const bool oubli = OptionsDizudo.date_effet.AvecOubli;
    struct Cas {
        const char *nom;
        TDateTime maintenant;
        // The week that holds the present moment, and the first week a change made now would apply
        // to. On the last day they are n and n + 1, so the second can lie past the year's last
        // week.
        int32_t courante, effet;
    };
    const Cas cas[] = {
        {"avant l'année", J(2021, 8, 2) + Heure10, 1, 1},
        // Tuesday of week 2: the change waits for week 3.
        {"un mardi", J(2021, 9, 7) + Heure10, 2, 3},
        {"le dernier jour", J(2022, 7, 1) + Heure10, n, n + 1},
        {"après l'année", J(2022, 7, 15) + Heure10, n + 1, n + 1},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // Declared inside the loop, so that each case asks its questions under its own clock.
        const THorlogeDateTest horloge(c.maintenant);
        EXPECT_EQ(Q.SemaineCourante(), c.courante);
        EXPECT_EQ(Q.SemaineEffetCourante(), c.effet);
    }
    EXPECT_EQ(OptionsDizudo.date_effet.AvecOubli, oubli);
}
