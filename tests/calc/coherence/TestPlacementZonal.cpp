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

namespace {

// The first AN entries of a zone order; the rest must be AucuneZone.
std::vector<uint32_t> Debut(const TypeVTabZonesCardinaux &AOrdre, size_t AN) {
    for (size_t i = AN; i < AOrdre.size(); ++i) EXPECT_EQ(AOrdre[i], AucuneZone) << i;
    return {AOrdre.begin(), AOrdre.begin() + std::ptrdiff_t(AN)};
}

} // namespace

TEST(PlacementZonal, OrdresDesZonesParLimite) {
    // Three days of 8 places, mornings of 5 and afternoons of 3; the middle day has a free
    // afternoon (its morning runs to 6) or a free morning (its afternoon runs to 4).
    TypeParametresZones apresMidiLibre = GrilleZonesEssai(3, 8, 4, 6);
    apresMidiLibre.Jours[1].ApresMidiLibre = true;
    TypeParametresZones matinLibre = GrilleZonesEssai(3, 8, 4, 6);
    matinLibre.Jours[1].MatinLibre = true;
    const TypeVTabLimitesCardinaux sans{SansLimite, SansLimite, SansLimite};
    const TypeDiagnostics membresMH{DiagMaximumHoraireRessourceMatinAB,
                                    DiagMaximumHoraireRessourceSoirAB};
    struct Cas {
        const char *nom;
        const TypeParametresZones *grille;
        TypeVParamTri type;
        TypeVTabLimitesCardinaux limites;
        std::vector<uint32_t> attendu;
    };
    const Cas cas[] = {
        {"decroissant", &apresMidiLibre, eTriStandardDecroissant, sans, {2, 0, 4, 1, 5, 3}},
        // The longer days first, each led by its larger half.
        {"journee max", &apresMidiLibre, eTriStandardJourneeMax, sans, {0, 4, 2, 1, 5, 3}},
        // Mornings held to 2 places fall behind the afternoons of 3, the shorter day last.
        {"max horaire",
         &apresMidiLibre,
         eTriStandardMaxHoraire,
         {2, 3, SansLimite},
         {1, 5, 0, 4, 2, 3}},
        {"decroissant, matin libre",
         &matinLibre,
         eTriStandardDecroissant,
         sans,
         {0, 4, 3, 1, 5, 2}},
        // Work in half-days: the half that most outweighs its other half first.
        {"demi-journees", &matinLibre, eTriStandardTravailEnDemiJournee, sans, {3, 0, 4, 1, 5, 2}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        TVZones zones;
        zones.Creation(*k.grille);
        TypeVTabZonesCardinaux ordre{};
        for (uint32_t semaine = 0; semaine < 2; ++semaine) {
            zones.GetTabIndicesZonesTriees(k.type, semaine, membresMH, eVISansIndispo, k.limites,
                                           ordre);
            EXPECT_EQ(Debut(ordre, 6), k.attendu) << semaine;
        }
    }

    // Each unavailability index keeps its order: the week's unavailable places count only for
    // the index that subtracts them, and a new domain (ViderTris) sorts afresh.
    TVZones zones;
    zones.Creation(GrilleZonesEssai(2, 8, 4, 4));
    QList<uint32_t> grille(16, 0);
    TypeEnsembleCardinal aucune;
    zones.InitTabZonesIndisponibilites(0, grille, aucune);
    TypeVTabZonesCardinaux ordre{};
    zones.GetTabIndicesZonesTriees(eTriStandardDecroissant, 0, {}, eVIIndispoRessource, sans,
                                   ordre);
    EXPECT_EQ(Debut(ordre, 4), (std::vector<uint32_t>{0, 2, 1, 3}));
    grille[0] = grille[1] = BitIndispoDureTav;
    zones.InitTabZonesIndisponibilites(0, grille, aucune);
    zones.GetTabIndicesZonesTriees(eTriStandardDecroissant, 0, {}, eVIIndispoRessource, sans,
                                   ordre);
    EXPECT_EQ(Debut(ordre, 4), (std::vector<uint32_t>{0, 2, 1, 3})) << "ordre gardé";
    zones.ViderTris();
    zones.GetTabIndicesZonesTriees(eTriStandardDecroissant, 0, {}, eVIIndispoRessource, sans,
                                   ordre);
    EXPECT_EQ(Debut(ordre, 4), (std::vector<uint32_t>{2, 3, 1, 0}));
    zones.GetTabIndicesZonesTriees(eTriStandardDecroissant, 0, {}, eVISansIndispo, sans, ordre);
    EXPECT_EQ(Debut(ordre, 4), (std::vector<uint32_t>{0, 2, 1, 3}));
    // Week B has none of week A's unavailable places.
    zones.GetTabIndicesZonesTriees(eTriStandardDecroissant, 1, {}, eVIIndispoRessource, sans,
                                   ordre);
    EXPECT_EQ(Debut(ordre, 4), (std::vector<uint32_t>{0, 2, 1, 3}));
}

TEST(PlacementZonal, TypeDeTriSelonLesLimites) {
    auto limites = [](bool AMH, bool ADJT, bool APLG) {
        TypeLimitesZonales l;
        l.AvecMaxHoraire = AMH;
        if (AMH) l.MaxHoraire = {3, SansLimite, SansLimite};
        l.AvecDemiJourneeTravaillee = ADJT;
        if (ADJT) l.DemiJourneeTravaillee = {SansLimite, SansLimite, 1};
        l.AvecPlageGarantie = APLG;
        if (APLG) l.PlageGarantie = {0, 0, 1};
        return l;
    };
    EXPECT_EQ(TypeTriDesLimites(limites(false, false, false), false), eTriStandardDecroissant);
    EXPECT_EQ(TypeTriDesLimites(limites(true, false, false), false), eTriStandardMaxHoraire);
    EXPECT_EQ(TypeTriDesLimites(limites(false, true, false), false),
              eTriStandardTravailEnDemiJournee);
    EXPECT_EQ(TypeTriDesLimites(limites(true, true, true), false),
              eTriStandardMaxHoraireTravailEnDemiJournee);
    EXPECT_EQ(TypeTriDesLimites(limites(false, false, true), false), eTriStandardJourneeMax);
    EXPECT_EQ(TypeTriDesLimites(limites(true, false, true), false),
              eTriStandardMaxHoraireJourneeMax);
    EXPECT_EQ(TypeTriDesLimites(limites(true, false, true), true), eTriStandardMaxHoraire);
    // A member whose limit is off chooses nothing.
    TypeLimitesZonales l = limites(true, false, false);
    l.MaxHoraire = {SansLimite, SansLimite, SansLimite};
    EXPECT_EQ(TypeTriDesLimites(l, false), eTriStandardDecroissant);
    // A retry takes the alternate of each kind.
    const struct {
        TypeLimitesZonales limites;
        TypeVParamTri alterne;
    } alternes[] = {
        {limites(false, false, false), eTriStandardTravailEnDemiJournee},
        {limites(false, true, false), eTriStandardDecroissant},
        {limites(true, false, false), eTriStandardMaxHoraireTravailEnDemiJournee},
        {limites(true, true, false), eTriStandardMaxHoraire},
        {limites(true, false, true), eTriStandardJourneeMax},
        {limites(false, false, true), eTriStandardMaxHoraireJourneeMax},
    };
    for (auto k : alternes) {
        k.limites.TriAlterne = true;
        EXPECT_EQ(TypeTriDesLimites(k.limites, false), k.alterne) << int(k.alterne);
    }
}

TEST(PlacementZonal, SeuilJoursLibresAtteintReordonne) {
    // Three days, one guaranteed free: the days stay together until the second day opens;
    // from then on no more day may open and the rest of the list packs in the plain order.
    TypeParametresZones p = GrilleZonesEssai(3, 8, 4, 6);
    p.Jours[1].ApresMidiLibre = true;
    TypeLimitesZonales l;
    l.AvecPlageGarantie = true;
    l.PlageGarantie = {0, 0, 1};
    l.NbreDemiJourOuvertSuivantJLG = 6;
    const std::vector<uint32_t> journeeMax{0, 4, 2, 1, 5, 3}, decroissant{2, 0, 4, 1, 5, 3};
    {
        UnitesZonales u(p);
        EXPECT_TRUE(u.Placer(l, {CoursZ(5)}));
        EXPECT_EQ(Debut(u.a.OrdreZones(), 6), journeeMax);
    }
    {
        UnitesZonales u(p);
        // The two mornings of 5 open days 0 and 2; the 3 left go to an afternoon of those.
        EXPECT_TRUE(u.Placer(l, {CoursZ(5), CoursZ(5), CoursZ(3)}));
        EXPECT_EQ(Debut(u.a.OrdreZones(), 6), decroissant);
        EXPECT_EQ(u.a.OccupationNombre(2), 0u) << "le jour libre reste libre";
        // A fourth course would need the free day.
        EXPECT_FALSE(u.Placer(l, {CoursZ(5), CoursZ(5), CoursZ(3), CoursZ(3), CoursZ(4)}));
    }
}

TEST(PlacementZonal, JoursEcourtesGarantis) {
    // Thresholds: 8 places cut 4 + 4. At the earliest the first b places stay free, at the
    // latest the last b.
    {
        TVZones zones;
        zones.Creation(GrilleZonale(2));
        zones.InitSeuilsJoursEcourtes({2, 5});
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 0, false), 3u);
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 1, false), SansLimite);
        // 5 places kept free at the end take the whole afternoon and a place of the morning.
        EXPECT_EQ(zones.GetDepassementJEGZone(1, 0, 3, false), 1u);
        EXPECT_EQ(zones.GetDepassementJEGZone(1, 0, 2, false), 4u);
        // An unavailable place in the worked part lowers the threshold of its week only; one
        // among the free places does not.
        QList<uint32_t> grille(16, 0);
        grille[3] = grille[8] = BitIndispoDureTav;
        TypeEnsembleCardinal aucune;
        zones.InitTabZonesIndisponibilites(0, grille, aucune);
        zones.InitTabZonesIndisponibilites(1, QList<uint32_t>(16, 0), aucune);
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 0, true), 2u);
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 2, true), 3u);
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 1, 0, true), 3u);
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 0, false), 3u);
        // No places, no guarantee.
        zones.InitSeuilsJoursEcourtes({0, 0});
        EXPECT_EQ(zones.GetDepassementJEGZone(0, 0, 0, false), SansLimite);
    }
    // Five days, two shortened at the earliest by 2 places: three days may lose the form,
    // so three mornings take 4 and the two others at most 2.
    TypeLimitesZonales l;
    l.AvecJoursEcourtes = true;
    l.JoursEcourtes = {2, 0};
    struct Cas {
        const char *nom;
        uint32_t jours;
        std::vector<TypeCoursZonal> cours;
        bool ok;
    };
    std::vector<TypeCoursZonal> plusDeux = RepeterZ(8, CoursZ(4));
    plusDeux.push_back(CoursZ(2));
    plusDeux.push_back(CoursZ(2));
    const Cas cas[] = {
        {"huit de 4", 5, RepeterZ(8, CoursZ(4)), true},
        {"neuf de 4", 5, RepeterZ(9, CoursZ(4)), false},
        {"huit de 4 et deux de 2", 5, plusDeux, true},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        UnitesZonales u(GrilleZonale(k.jours));
        u.zones.InitSeuilsJoursEcourtes({2, 0});
        EXPECT_EQ(u.Placer(l, k.cours), k.ok);
        EXPECT_LE(u.a.JoursNonEcourtes()[0], 3u);
        EXPECT_TRUE(u.Placer({}, RepeterZ(9, CoursZ(4)))) << "sans la garantie";
    }
    // One day, shortened by 2 at the earliest and never lost: a course over the day keeps
    // the first 2 places free.
    UnitesZonales u(GrilleZonale(1));
    u.zones.InitSeuilsJoursEcourtes({2, 0});
    l.JoursEcourtes = {1, 0};
    EXPECT_TRUE(u.Placer(l, {CoursZ(6)}));
    EXPECT_EQ(u.a.OccupationDuree(0), 2u);
    EXPECT_FALSE(u.Placer(l, {CoursZ(7)}));
    EXPECT_TRUE(u.Placer(l, {CoursZ(2), CoursZ(4)}));
    EXPECT_FALSE(u.Placer(l, {CoursZ(3), CoursZ(4)}));
    // The estimate keeps the shortened morning's free places out.
    u.Placer(l, {CoursZ(7)});
    std::array<int32_t, 2> restes{};
    u.a.CalculDureeNonUtilisee(restes);
    EXPECT_EQ(restes, (std::array<int32_t, 2>{6, 6}));
}

TEST(PlacementZonal, CoursDeMemePere) {
    // Children of one father run side by side: together they take at most its length.
    auto fils = [](uint32_t ADuree, uint32_t APere, uint32_t ADureePere,
                   F AFrequence = F::SemaineAB) {
        TypeCoursZonal c = CoursZ(ADuree, AFrequence);
        c.Pere = APere;
        c.DureePere = ADureePere;
        return c;
    };
    struct Cas {
        const char *nom;
        std::vector<TypeCoursZonal> cours;
        bool ok;
        std::array<uint32_t, 4> nonPlacees; // A, B, AB, Q
    };
    const Cas cas[] = {
        {"trois fils dans une demi-journee",
         {fils(4, 7, 4), fils(4, 7, 4), fils(4, 7, 4), CoursZ(4)},
         true,
         {}},
        {"les memes sans pere", RepeterZ(4, CoursZ(4)), false, {0, 0, 8, 0}},
        // Shorter children fill the father's length, no more.
        {"fils plus courts", {fils(2, 7, 4), fils(3, 7, 4), CoursZ(4)}, true, {}},
        // A group left over counts once, within its father's length.
        {"groupe restant",
         {CoursZ(4), CoursZ(4), fils(3, 7, 3), fils(3, 7, 3), fils(3, 7, 3)},
         false,
         {0, 0, 3, 0}},
        // Children of week A and of week B go to their own weeks.
        {"fils par semaine",
         {fils(4, 7, 4, F::SemaineA), fils(4, 7, 4, F::SemaineB), CoursZ(4)},
         true,
         {}},
        // Two fathers make two groups.
        {"deux peres",
         {fils(4, 7, 4), fils(4, 7, 4), fils(4, 8, 4), fils(4, 8, 4), CoursZ(1)},
         false,
         {0, 0, 1, 0}},
        // Every week kind of one father shares its zone: the either-week child joins the
        // weekly one instead of taking a half of its own.
        {"quinzaine avec les fils hebdomadaires",
         {fils(4, 7, 4), fils(4, 7, 4, F::SemaineQ), CoursZ(4)},
         true,
         {}},
        {"fils A, B et quinzaine",
         {fils(4, 7, 4, F::SemaineA), fils(4, 7, 4, F::SemaineB), fils(4, 7, 4, F::SemaineQ),
          CoursZ(4)},
         true,
         {}},
        // Either-week children side by side stay in one week, leaving week B its room.
        {"fils de quinzaine dans une seule semaine",
         {fils(4, 7, 4, F::SemaineQ), fils(4, 7, 4, F::SemaineQ), CoursZ(4, F::SemaineB),
          CoursZ(4, F::SemaineB)},
         true,
         {}},
        {"fils de quinzaine sans place",
         {CoursZ(4, F::SemaineA), CoursZ(4, F::SemaineA), CoursZ(4, F::SemaineB),
          fils(4, 7, 4, F::SemaineQ), fils(4, 7, 4, F::SemaineQ), CoursZ(4, F::SemaineB)},
         false,
         {0, 4, 0, 0}},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.nom);
        UnitesZonales u(GrilleZonale(1));
        EXPECT_EQ(u.Placer({}, k.cours), k.ok);
        EXPECT_EQ(u.a.ChargesNonPlacees(), k.nonPlacees);
    }
    {
        // Days of 8 + 8. A weekly course fills one half; the other holds 2, then the weekly
        // child (1) and the week-A child (3): week A has 6 of 8, week B 3. The either-week
        // children (2 each) do not fit both weeks together and go one by one to the week with
        // more room: both to week B, leaving week A room for its last course.
        UnitesZonales u(GrilleZonesEssai(1, 16, 8, 8));
        const std::vector<TypeCoursZonal> liste{CoursZ(8),
                                                CoursZ(2),
                                                fils(1, 7, 8),
                                                fils(3, 7, 8, F::SemaineA),
                                                fils(2, 7, 8, F::SemaineQ),
                                                fils(2, 7, 8, F::SemaineQ),
                                                CoursZ(2, F::SemaineA)};
        EXPECT_TRUE(u.Placer({}, liste));
        EXPECT_EQ(u.a.OccupationDuree(0) + u.a.OccupationDuree(1), 16u);
        EXPECT_EQ(u.b.OccupationDuree(0) + u.b.OccupationDuree(1), 15u);
    }
    // With weights the group weighs its children's weights summed.
    UnitesZonales u(GrilleZonale(1));
    TypeLimitesZonales l;
    l.AvecPoids = true;
    l.Poids = {SansLimite, SansLimite, 12};
    const std::vector<TypeCoursZonal> groupe{fils(4, 7, 4), fils(4, 7, 4), CoursZ(4)};
    EXPECT_TRUE(u.Placer(l, groupe));
    l.Poids = {SansLimite, SansLimite, 11};
    EXPECT_FALSE(u.Placer(l, groupe));
}
