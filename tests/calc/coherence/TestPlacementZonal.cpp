#include "calc/coherence/PlacementZonal.h"

#include "calc/coherence/ZonesEssai.h"
#include "calc/occupations/TavAnnuel.h"

#include <gtest/gtest.h>

namespace {

using F = TypeGenrePeriode;

// A week of AJours days of 8 places cut 4 + 4, no half-board: every day is one stretch.
TypeParametresZones GrilleZonale(uint32_t AJours) { return GrilleZonesEssai(AJours, 8, 4, 4); }

// The two linked week units over one zone set.
struct UnitesZonales {
    explicit UnitesZonales(const TypeParametresZones &AParametres) {
        zones.Creation(AParametres);
        TVUniteDeCalculPlacementZonal::Lier(a, b);
    }
    bool Placer(const TypeLimitesZonales &ALimites, const std::vector<TypeCoursZonal> &AListe,
                uint32_t AOccurrences = 1) {
        a.PreInitialisation(ALimites, AListe);
        return a.PlacementZonal(AOccurrences);
    }
    TVZones zones;
    TVUniteDeCalculPlacementZonal a{zones, F::SemaineA};
    TVUniteDeCalculPlacementZonal b{zones, F::SemaineB};
};

} // namespace

TEST(PlacementZonal, CapacitesEtSemaines) {
    struct Cas {
        const char *nom;
        uint32_t jours;
        std::vector<TypeCoursZonal> cours;
        bool ok;
        std::array<uint32_t, 4> nonPlacees; // A, B, AB, Q
    };
    const Cas cas[] = {
        {"tout tient", 2, RepeterZ(4, CoursZ(4)), true, {}},
        {"une de trop", 2, RepeterZ(5, CoursZ(4)), false, {0, 0, 4, 0}},
        // A course of 6 spreads over a day already holding 2 places in its morning.
        {"etalement sur la journee", 1, {CoursZ(2), CoursZ(6)}, true, {}},
        {"plus long qu'une journee", 1, {CoursZ(9)}, false, {0, 0, 9, 0}},
        // Week A full: the either-week courses go to week B; a week-A course stays unplaced.
        {"quinzaine reportee en B",
         1,
         {CoursZ(8, F::SemaineA), CoursZ(4, F::SemaineQ), CoursZ(4, F::SemaineQ)},
         true,
         {}},
        {"semaine A imposee",
         1,
         {CoursZ(8, F::SemaineA), CoursZ(4, F::SemaineA)},
         false,
         {4, 0, 0, 0}},
        // A weekly course takes its places in both weeks: week B has no day left for 8.
        {"hebdomadaire prise en B", 1, {CoursZ(8, F::SemaineB), CoursZ(4)}, false, {0, 8, 0, 0}},
        // Every course left over is reported, not only the first.
        {"tous les restes", 1, {CoursZ(8), CoursZ(3), CoursZ(2, F::SemaineQ)}, false, {0, 0, 3, 2}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        UnitesZonales u(GrilleZonale(c.jours));
        EXPECT_EQ(u.Placer({}, c.cours), c.ok);
        EXPECT_EQ(u.a.ChargesNonPlacees(), c.nonPlacees);
    }
}

TEST(PlacementZonal, IndisponibilitesDeLaSemaine) {
    TypeParametresZones p = GrilleZonale(1);
    UnitesZonales u(p);
    QList<uint32_t> grilleA(8, 0), grilleB(8, 0);
    grilleA[0] = grilleA[1] = BitIndispoDureTav;
    TypeEnsembleCardinal aucune;
    u.zones.InitTabZonesIndisponibilites(0, grilleA, aucune);
    u.zones.InitTabZonesIndisponibilites(1, grilleB, aucune);
    TypeLimitesZonales l;
    l.AvecIndispo = true;
    // Week A keeps 6 places: a weekly course of 4 and one of 3 no longer fit...
    EXPECT_FALSE(u.Placer(l, {CoursZ(4), CoursZ(3)}));
    // ...but an either-week course of 3 goes to week B.
    EXPECT_TRUE(u.Placer(l, {CoursZ(4), CoursZ(3, F::SemaineQ)}));
    // Without the unavailability member the places count as free.
    EXPECT_TRUE(u.Placer({}, {CoursZ(4), CoursZ(3)}));
}

TEST(PlacementZonal, MaximumsHoraires) {
    struct Cas {
        const char *nom;
        TypeVTabLimitesCardinaux limites;
        bool strict;
        std::vector<TypeCoursZonal> cours;
        bool ok;
    };
    const Cas cas[] = {
        // The half limit binds only a zone already holding a course.
        {"seul dans sa zone", {2, 2, SansLimite}, false, {CoursZ(3)}, true},
        // 8 places of courses in 8 places, but no half may hold more than 3.
        {"demi-journees de 3", {3, 3, SansLimite}, false, RepeterZ(4, CoursZ(2)), false},
        {"demi-journees de 4", {4, 4, SansLimite}, false, RepeterZ(4, CoursZ(2)), true},
        // Not strict: a fortnight course of 2 counts 1 hour.
        {"quinzaine comptee demi",
         {SansLimite, SansLimite, 3},
         false,
         {CoursZ(2), CoursZ(2, F::SemaineA)},
         true},
        {"quinzaine stricte",
         {SansLimite, SansLimite, 3},
         true,
         {CoursZ(2), CoursZ(2, F::SemaineA)},
         false},
        // The day limit: 2 in the morning and 2 in the afternoon pass 4, not 3.
        {"journee 4", {SansLimite, SansLimite, 4}, false, RepeterZ(2, CoursZ(2)), true},
        {"journee 3", {SansLimite, SansLimite, 3}, false, RepeterZ(2, CoursZ(2)), false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        UnitesZonales u(GrilleZonale(1));
        TypeLimitesZonales l;
        l.AvecMaxHoraire = true;
        l.MaxHoraire = c.limites;
        l.MaxHoraireStrict = c.strict;
        EXPECT_EQ(u.Placer(l, c.cours), c.ok);
    }
}

TEST(PlacementZonal, DemiJourneesTravailleesEtPlagesGaranties) {
    // Work in half-days only: a morning cannot open beside a busy afternoon, nor a course
    // spread over the day.
    {
        UnitesZonales u(GrilleZonale(2));
        TypeLimitesZonales l;
        l.AvecDemiJourneeTravaillee = true;
        l.DemiJourneeTravaillee = {SansLimite, SansLimite, 1};
        EXPECT_TRUE(u.Placer(l, RepeterZ(2, CoursZ(4))));
        EXPECT_EQ(u.a.OccupationNombre(0) + u.a.OccupationNombre(1), 1u);
        EXPECT_FALSE(u.Placer(l, RepeterZ(3, CoursZ(4))));
        EXPECT_FALSE(u.Placer(l, {CoursZ(6)}));
        l.DemiJourneeTravaillee = {SansLimite, SansLimite, 0};
        EXPECT_TRUE(u.Placer(l, {CoursZ(6)}));
    }
    // At most one worked morning.
    {
        UnitesZonales u(GrilleZonale(2));
        TypeLimitesZonales l;
        l.AvecDemiJourneeTravaillee = true;
        l.DemiJourneeTravaillee = {1, SansLimite, 0};
        EXPECT_TRUE(u.Placer(l, RepeterZ(3, CoursZ(4))));
        EXPECT_FALSE(u.Placer(l, RepeterZ(4, CoursZ(4))));
    }
    // A guaranteed free day over 5 days: four full days pass, five do not.
    {
        UnitesZonales u(GrilleZonale(5));
        TypeLimitesZonales l;
        l.AvecPlageGarantie = true;
        l.PlageGarantie = {0, 0, 1};
        l.NbreDemiJourOuvertSuivantJLG = 8;
        EXPECT_TRUE(u.Placer(l, RepeterZ(8, CoursZ(4))));
        EXPECT_FALSE(u.Placer(l, RepeterZ(10, CoursZ(4))));
        EXPECT_TRUE(u.Placer({}, RepeterZ(10, CoursZ(4))));
    }
}

TEST(PlacementZonal, PoidsPedagogiques) {
    TypeCoursZonal lourd = CoursZ(2);
    lourd.PoidsPedagogique = 3;
    UnitesZonales u(GrilleZonale(1));
    TypeLimitesZonales l;
    l.AvecPoids = true;
    l.Poids = {6, 6, 9};
    // 2 × 3 = 6 per half: one heavy course per half, and the day holds 12 > 9.
    EXPECT_FALSE(u.Placer(l, RepeterZ(2, lourd)));
    l.Poids = {6, 6, 12};
    EXPECT_TRUE(u.Placer(l, RepeterZ(2, lourd)));
    EXPECT_FALSE(u.Placer(l, RepeterZ(3, lourd)));
}

TEST(PlacementZonal, DeuxOccurrences) {
    // A resource with two occurrences packs the rest in zones emptied again.
    UnitesZonales u(GrilleZonale(1));
    EXPECT_FALSE(u.Placer({}, RepeterZ(4, CoursZ(4)), 1));
    EXPECT_TRUE(u.Placer({}, RepeterZ(4, CoursZ(4)), 2));
    EXPECT_FALSE(u.Placer({}, RepeterZ(5, CoursZ(4)), 2));
}

TEST(PlacementZonal, PlacesEncoreUtilisables) {
    // What the packing leaves usable, week A then week B, under the limits that bound the
    // opening of empty halves and the hours of a half or a day.
    TypeLimitesZonales sans;
    TypeLimitesZonales matinsInterdits;
    matinsInterdits.AvecDemiJourneeTravaillee = true;
    matinsInterdits.DemiJourneeTravaillee = {0, SansLimite, 0};
    TypeLimitesZonales troisParDemi;
    troisParDemi.AvecMaxHoraire = true;
    troisParDemi.MaxHoraire = {3, 3, SansLimite};
    TypeLimitesZonales cinqParJour;
    cinqParJour.AvecMaxHoraire = true;
    cinqParJour.MaxHoraire = {SansLimite, SansLimite, 5};
    TypeLimitesZonales unJourLibre;
    unJourLibre.AvecPlageGarantie = true;
    unJourLibre.PlageGarantie = {0, 0, 1};
    unJourLibre.NbreDemiJourOuvertSuivantJLG = 2;
    struct Cas {
        const char *nom;
        uint32_t jours;
        TypeLimitesZonales limites;
        std::vector<TypeCoursZonal> cours;
        std::array<int32_t, 2> attendu;
    };
    const Cas cas[] = {
        {"tout occupe", 2, sans, RepeterZ(5, CoursZ(4)), {0, 0}},
        {"restes des demi-journees", 1, sans, RepeterZ(3, CoursZ(3)), {2, 2}},
        {"semaine A seulement", 1, sans, {CoursZ(3, F::SemaineA)}, {5, 8}},
        // The morning may not be opened: only the afternoon's rest counts.
        {"matins interdits", 1, matinsInterdits, {CoursZ(2)}, {2, 2}},
        {"trois par demi-journee", 1, troisParDemi, {CoursZ(2)}, {4, 4}},
        {"cinq par jour", 1, cinqParJour, {CoursZ(4)}, {1, 1}},
        // The second day would take the guaranteed free day.
        {"jour libre garanti", 2, unJourLibre, {CoursZ(8)}, {0, 0}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        UnitesZonales u(GrilleZonale(k.jours));
        u.Placer(k.limites, k.cours);
        std::array<int32_t, 2> restes{};
        EXPECT_EQ(u.a.CalculDureeNonUtilisee(restes), uint32_t(k.attendu[0] + k.attendu[1]));
        EXPECT_EQ(restes, k.attendu);
    }
}
