/*
 * Tests the tick profiler against a clock that moves only when a test assigns GTick, which makes
 * each duration exact. The fixture swaps the tick source and sends trace lines to a string, so
 * results are checked both in the counters and in the printed text. The cases follow a profile
 * through start, stop and pass closing, then a child merged into its parent, and finally the
 * phases of a calculation.
 */
#include "calc/traces/ProfilCalcul.h"

#include "calc/traces/TracesCalculateur.h"
#include "core/systeme/CompteurTicks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Shared by the tests and not reset between them, so a test that relies on a starting value
// assigns it before starting a profile.
uint32_t GTick = 0;
uint32_t Tick() { return GTick; }

// A clock the test moves, and the trace lines written to a stream.
struct TProfilEssai : ::testing::Test {
    // The clock is replaced as the fixture is constructed, and the former source is kept for
    // TearDown.
    TSourceTicks FAncienne = DefinirSourceTicks(&Tick);
    QString Texte;
    void SetUp() override { TracesCalculateur()->SetStream(std::make_unique<QTextStream>(&Texte)); }
    void TearDown() override {
        // The stream writes into Texte, so it is removed before the fixture and its string
        // disappear.
        TracesCalculateur()->SetStream(nullptr);
        DefinirSourceTicks(FAncienne);
    }
    QStringList Lignes() const { return Texte.split(u'\n', Qt::SkipEmptyParts); }
};
} // namespace

TEST_F(TProfilEssai, TempsPassagesEtRetourDuCompteur) {
    // The start lies 300 ticks below the largest 32-bit value and the stop comes at 200, after the
    // wrap. The expected total is 300 + 200 = 500, where a plain unsigned subtraction would give
    // 501.
    GTick = 4294967295u - 300;
    TProfilCalcul p(true, u"p"_s);
    GTick = 200;
    p.Stopper();
    EXPECT_EQ(p.Cumul(), 500u);
    p.ClorePassage();
    p.Lancer();
    // The restart was at 200, so this pass lasts 1000 ticks and becomes the maximum. The total is
    // 1500, and the printed mean is 1500 / 3 = 500.
    GTick = 1200;
    p.ClorePassage();
    EXPECT_EQ(p.Cumul(), 1500u);
    EXPECT_EQ(p.Donnees()[0].FNbPassages, 3u);
    EXPECT_EQ(p.Donnees()[0].FMaxTick, 1000u);
    EXPECT_FALSE(p.EstInvalide());
    p.TracerProfil(u"> "_s);
    EXPECT_EQ(Lignes(), QStringList{u"> Profilage p : total 1s500 nb 3 moy 0s500 max 1s000 "_s});
}

TEST_F(TProfilEssai, UnDoubleLancementCorrompt) {
    TProfilCalcul p(false, u"q"_s);
    p.Lancer();
    // A second start without a stop marks the profile as corrupt. The later stop does not clear
    // the mark, and the line still prints the total before it.
    p.Lancer();
    p.Stopper();
    EXPECT_TRUE(p.EstInvalide());
    p.TracerProfil({});
    EXPECT_EQ(Lignes(), QStringList{u"Profilage q : total 0s000 ! corrompu !"_s});
}

TEST_F(TProfilEssai, FilsFusionneDansLePere) {
    TProfilCalcul pere(false, u"pere"_s);
    {
        GTick = 0;
        // The child starts at construction and hands its time to the parent when the block ends,
        // hence the clock moved to 40 just before. Level 2 makes the parent grow to entries 0, 1
        // and 2, with level 1 left at zero.
        TProfilCalcul fils(true, &pere, 2);
        EXPECT_EQ(fils.Nom(), u"fils niveau 2 de pere"_s);
        GTick = 40;
    }
    ASSERT_EQ(pere.Donnees().size(), 3u);
    EXPECT_EQ(pere.Donnees()[1].FCumulTicks, 0u);
    EXPECT_EQ(pere.Donnees()[1].FNbPassages, 0u);
    EXPECT_EQ(pere.Donnees()[2].FCumulTicks, 40u);
    pere.TracerProfil({});
    EXPECT_EQ(Lignes(), (QStringList{u"Profilage pere :"_s, u" 0 : total 0s000"_s,
                                     u" 1 : total 0s000"_s, u" 2 : total 0s040"_s}));
    Texte.clear();
    pere.TracerProfilParDifferences();
    EXPECT_EQ(Lignes(), (QStringList{u"Profilage différentiel pere :"_s,
                                     u" 0-1 : diff 0s000 nb 1 moydiff 0s000"_s}));
}

TEST(ProfilCalcul, TexteDesDurees) {
    // 75321 is 1 × 60000 + 15 × 1000 + 321. Minutes show only from 60000 on, and seconds then take
    // two digits; milliseconds take three in each case.
    EXPECT_EQ(TProfilCalcul::StrTicks(75321), u"1mn15s321"_s);
    EXPECT_EQ(TProfilCalcul::StrTicks(5321), u"5s321"_s);
    EXPECT_EQ(TProfilCalcul::StrTicks(42), u"0s042"_s);
    EXPECT_EQ(TProfilCalcul::StrTicks(60000), u"1mn00s000"_s);
    EXPECT_EQ(TProfilCalcul::StrTicks(999), u"0s999"_s);
}

TEST_F(TProfilEssai, PhasesDuCalculEtProfilsDebug) {
    TProfilageCalcul p;
    GTick = 0;
    p.OnChange(epcCalculPlacement, true);
    p.OnChange(epcFinCalcul, true);
    GTick = 10;
    p.OnChange(epcCalculPlacement, false);
    EXPECT_EQ(p.ProfilGeneral().Cumul(), 10u);
    p.Affichage();
    EXPECT_EQ(Lignes().value(0), u"Profilages LancerCalcul :"_s);
    EXPECT_EQ(Lignes().size(), 5);
    ASSERT_NE(ProfilDebug(20), nullptr);
    EXPECT_EQ(ProfilDebug(20)->Nom(), u"debug20"_s);
    EXPECT_EQ(ProfilDebug(21), nullptr);
}
