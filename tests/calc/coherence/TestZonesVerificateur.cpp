#include "calc/coherence/ZonesVerificateur.h"

#include "calc/coherence/ZonesEssai.h"
#include "calc/occupations/TavAnnuel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A week of five days of 10 places, half-board window 4 to 7.
TypeParametresZones SemaineZones(uint32_t AJours = 5) { return GrilleZonesEssai(AJours, 10, 4, 7); }

std::set<uint32_t> CombinaisonsJours(const TCombi2Jours &ACombi) {
    std::set<uint32_t> r;
    for (int32_t i = -1; ACombi.GetNextCombi(i);) r.insert(ACombi.GetCombi(i));
    return r;
}

} // namespace

TEST(ZonesVerificateur, DureesSelonDemiPension) {
    struct Cas {
        const char *nom;
        uint32_t debutDP, finDP;
        bool demiPension;
        std::vector<TypeParametresZones::TypeService> services;
        uint32_t matin, soir;
        bool cumulable;
    };
    const Cas cas[] = {
        // The midpoint of the window, rounded up: (4 + 7) / 2 gives 6 places in the morning.
        {"milieu arrondi", 4, 7, false, {}, 6, 4, true},
        {"milieu exact", 4, 6, false, {}, 5, 5, true},
        // The half-board on: the shortest service inside the window cuts the day.
        {"service retenu", 4, 7, true, {{true, 4, 6}, {true, 5, 6}}, 5, 4, false},
        // Two services of one length: the later one is kept.
        {"egalite, le plus tardif",
         4,
         7,
         true,
         {{true, 5, 6}, {true, 4, 5}, {true, 6, 7}},
         6,
         3,
         false},
        // A service outside the window, empty or off counts for nothing: the window stands.
        {"services ignores", 4, 7, true, {{true, 3, 5}, {true, 6, 6}, {false, 5, 6}}, 4, 3, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TypeParametresZones p = SemaineZones();
        p.DebutDemiPension = c.debutDP;
        p.FinDemiPension = c.finDP;
        p.DemiPension = c.demiPension;
        for (size_t s = 0; s < c.services.size(); ++s) p.Services[s] = c.services[s];
        TVZones zones;
        zones.Creation(p);
        ASSERT_EQ(zones.NombreZones(), 10u);
        EXPECT_EQ(zones.IndiceMaxZoneTabZones(), 9u);
        EXPECT_EQ(zones.GetZone(0).FTabDuree[0], c.matin);
        EXPECT_EQ(zones.GetZone(1).FTabDuree[0], c.soir);
        EXPECT_EQ(zones.GetZone(0).FTabDuree[1], c.debutDP);
        EXPECT_EQ(zones.GetZone(1).FTabDuree[2], 10 - c.debutDP);
        EXPECT_EQ(zones.GetZone(0).FbCumulableAvecAutreDemiJournee, c.cumulable);
        EXPECT_EQ(zones.DureeZoneOuvreeMin(), std::min(c.matin, c.soir));
        const auto &cumul = zones.ZonesCumulablesJournee(false);
        EXPECT_EQ(cumul[0], c.cumulable ? c.matin + c.soir : 0u);
        EXPECT_EQ(cumul[NombreMaxZones - 2], c.cumulable ? 5u : 0u);
        // A course ignoring the half-board may run from the morning over the whole window.
        const auto &ignorant = zones.ZonesCumulablesJournee(true);
        EXPECT_EQ(ignorant[1], c.cumulable ? c.matin + c.soir : c.finDP + c.soir);
    }
}

TEST(ZonesVerificateur, DemiJourneesLibresEtJoursHorsDemiPension) {
    TypeParametresZones p = SemaineZones();
    p.DemiPension = true;
    p.Services[0] = {true, 5, 6};
    p.Jours[1].ApresMidiLibre = true; // Tuesday morning only
    p.Jours[2].MatinLibre = true;     // Wednesday afternoon only
    p.Jours[3].ConcerneParDemiPension = false;
    p.Jours[4].IgnorePourJoursLibres = true;
    TVZones zones;
    zones.Creation(p);
    // Under the half-board a morning alone still stops at its service.
    EXPECT_TRUE(zones.GetZone(2).FbOuvree);
    EXPECT_EQ(zones.GetZone(2).FTabDuree[0], 5u);
    EXPECT_FALSE(zones.GetZone(3).FbOuvree);
    EXPECT_EQ(zones.GetZone(3).FTabDuree[0], 0u);
    // An afternoon alone starts where the window does, in every mode.
    EXPECT_FALSE(zones.GetZone(4).FbOuvree);
    EXPECT_EQ(zones.GetZone(5).FTabDuree[0], 6u);
    EXPECT_FALSE(zones.GetZone(5).FbCumulableAvecAutreDemiJournee);
    // A day the half-board leaves alone is cut at the window's midpoint, one stretch.
    EXPECT_EQ(zones.GetZone(6).FTabDuree[0], 6u);
    EXPECT_EQ(zones.GetZone(7).FTabDuree[0], 4u);
    EXPECT_TRUE(zones.GetZone(6).FbCumulableAvecAutreDemiJournee);
    EXPECT_TRUE(zones.GetZone(9).FbAIgnorerPLG);
    EXPECT_FALSE(zones.GetZone(7).FbAIgnorerPLG);
    const auto &cumul = zones.ZonesCumulablesJournee(false);
    EXPECT_EQ(cumul[6], 10u);
    EXPECT_EQ(cumul[7], 10u);
    EXPECT_EQ(cumul[0], 0u);
    EXPECT_EQ(cumul[NombreMaxZones - 2], 1u);
    EXPECT_EQ(cumul[NombreMaxZones - 1], 1u);
    // A half-day alone is no day to spread a course over, even ignoring the half-board.
    const auto &ignorant = zones.ZonesCumulablesJournee(true);
    EXPECT_EQ(ignorant[2], 0u);
    EXPECT_EQ(ignorant[5], 0u);
    EXPECT_EQ(ignorant[1], 7u + 4u);
    EXPECT_EQ(ignorant[NombreMaxZones - 2], 3u);
    // Longest first; the morning first on a tie; then the longer day, the even day.
    const std::vector<uint32_t> attendu{6, 5, 0, 8, 2, 7, 1, 9, 4, 3};
    EXPECT_EQ(zones.IndicesZonesTrieesStd(), attendu);
    EXPECT_EQ(zones.DureeZoneOuvreeMin(), 4u);
}

TEST(ZonesVerificateur, IndisponibilitesParZone) {
    const uint32_t dure = BitIndispoDureTav, souple = BitIndispoSoupleTav;
    TypeParametresZones p = SemaineZones(2);
    p.DemiPension = true;
    p.Services[0] = {true, 4, 5};
    p.Services[1] = {true, 5, 6};
    TVZones zones;
    zones.Creation(p);
    // The later service is retained: the morning is 5 places, the afternoon 4.
    ASSERT_EQ(zones.GetZone(0).FTabDuree[0], 5u);
    ASSERT_EQ(zones.GetZone(1).FTabDuree[0], 4u);
    QList<uint32_t> grille(20, 0);
    // Day 0: places 0 and 1 hard, 9 soft, and the other service's place 4, covered by the
    // retained one being free; place 5 (the retained service) counts for neither half.
    grille[0] = grille[1] = dure;
    grille[9] = souple;
    grille[4] = dure;
    grille[5] = 0;
    // Day 1: both services closed, so the other service's place counts for the morning.
    grille[14] = dure;
    grille[15] = dure;
    // A mark that is no unavailability is not counted.
    grille[16] = 0x00000007u;
    TypeEnsembleCardinal nonTravaillees;
    zones.InitTabZonesIndisponibilites(0, grille, nonTravaillees);
    EXPECT_EQ(zones.GetIndispoZone(0, 0), 2u);
    EXPECT_EQ(zones.GetIndispoZone(0, 1), 1u);
    EXPECT_EQ(zones.GetIndispoZone(0, 2), 1u);
    EXPECT_EQ(zones.GetIndispoZone(0, 3), 0u);
    // Places the half-board leaves unworked are never counted; week B is kept apart.
    nonTravaillees.Add(10);
    nonTravaillees.Add(11);
    for (uint32_t x = 10; x < 20; ++x) grille[qsizetype(x)] = dure;
    zones.InitTabZonesIndisponibilites(1, grille, nonTravaillees);
    EXPECT_EQ(zones.GetIndispoZone(1, 2), 3u);
    EXPECT_EQ(zones.GetIndispoZone(1, 3), 4u); // capped at the zone's length
    EXPECT_EQ(zones.GetIndispoZone(0, 2), 1u);
}

TEST(ZonesVerificateur, CombinaisonsDeJours) {
    struct Cas {
        const char *nom;
        std::vector<int32_t> joursSemaine;
        bool enCycle;
        std::set<uint32_t> attendu;
    };
    auto b = [](std::initializer_list<uint32_t> AJours) {
        uint32_t r = 0;
        for (const uint32_t j : AJours) r |= 1u << j;
        return r;
    };
    const Cas cas[] = {
        // Monday to Friday: {Mon, Wed} is dropped, being part of {Mon, Wed, Fri}.
        {"semaine de 5 jours",
         {0, 1, 2, 3, 4},
         false,
         {b({0, 2, 4}), b({0, 3}), b({1, 3}), b({1, 4})}},
        // Wednesday off: Tuesday and Thursday are no longer adjacent.
        {"mercredi chome", {0, 1, 3, 4}, false, {b({0, 2}), b({0, 3}), b({1, 2}), b({1, 3})}},
        // In a cycle the last day comes before the first.
        {"cycle de 5 jours",
         {0, 1, 2, 3, 4},
         true,
         {b({0, 2}), b({0, 3}), b({1, 3}), b({1, 4}), b({2, 4})}},
        // A seven-day week: Sunday is followed by Monday.
        {"semaine de 7 jours",
         {0, 1, 2, 3, 4, 5, 6},
         false,
         {b({0, 2, 4}), b({0, 2, 5}), b({0, 3, 5}), b({1, 3, 5}), b({1, 3, 6}), b({1, 4, 6}),
          b({2, 4, 6})}},
        {"un jour", {0}, false, {b({0})}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TypeParametresZones p = SemaineZones(0);
        p.EnCycle = c.enCycle;
        for (const int32_t j : c.joursSemaine) {
            TypeParametresZones::TypeJour jour;
            jour.JourSemaine = j;
            p.Jours.push_back(jour);
        }
        const TCombi2Jours combi(p);
        EXPECT_EQ(CombinaisonsJours(combi), c.attendu);
        EXPECT_EQ(combi.DernierIndice() + 1, int32_t(c.attendu.size()));
        EXPECT_EQ(combi.GetCombi(combi.DernierIndice() + 1), 0u);
        EXPECT_EQ(combi.GetCombi(-1), 0u);
    }
    // No day at all: no set, and the walk ends at once.
    const TCombi2Jours vide(SemaineZones(0));
    int32_t position = -1;
    EXPECT_FALSE(vide.GetNextCombi(position));
    EXPECT_EQ(position, -1);
}

TEST(ZonesVerificateur, CombinaisonsDUnCycleDe21Jours) {
    TypeParametresZones p = SemaineZones(21);
    p.EnCycle = true;
    const TCombi2Jours combi(p);
    const std::set<uint32_t> sets = CombinaisonsJours(combi);
    ASSERT_EQ(sets.size(), size_t(combi.DernierIndice() + 1));
    for (const uint32_t s : sets) {
        // No two consecutive days, the last and the first included, and no day can be added.
        const uint32_t tournant = (s << 1 | s >> 20) & ((1u << 21) - 1);
        EXPECT_EQ(s & tournant, 0u);
        for (uint32_t d = 0; d < 21; ++d) {
            if (s & (1u << d)) continue;
            const uint32_t voisins = (1u << ((d + 1) % 21)) | (1u << ((d + 20) % 21));
            EXPECT_NE(s & voisins, 0u) << "jour " << d << " pourrait s'ajouter";
        }
    }
    // Days past the 21 that zones can hold are left out.
    EXPECT_EQ(TCombi2Jours(SemaineZones(30)).DernierIndice(),
              TCombi2Jours(SemaineZones(21)).DernierIndice());
}
