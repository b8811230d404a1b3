/*
 * Checks the statistics kept per resource and the totals per genre built from them. Gaps and free
 * half-days are first classified on single records, then records are added to and removed from a
 * total by sign. A random run of updates next compares the incrementally kept totals with totals
 * rebuilt from the stored records. The last tests fix the semantics of import, assignment,
 * deletion and clearing, and the mean and standard deviation accumulator.
 */
#include "calc/optimisation/StatistiquesRessource.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using G = TypeGenreRessource;

// The last two fields split the length into whole multiples of parSequence and the rest: with 4
// places, a gap of 9 gives 8 and 1, a gap of 3 gives 0 and 3. With 1 place a sequence, 1 div 2 is
// 0, so no gap can count as a half-hour.
struct CasTrou {
    uint32_t parSequence, longueur;
    uint32_t demiHeure, uneHeure, nHeures, pleines, reliquats;
};
// With P places a sequence: up to P div 2 a half-hour gap, then up to P a one-hour gap.
const CasTrou casTrous[] = {
    {4, 1, 1, 0, 0, 0, 1}, {4, 2, 1, 0, 0, 0, 2}, {4, 3, 0, 1, 0, 0, 3}, {4, 4, 0, 1, 0, 4, 0},
    {4, 5, 0, 0, 1, 4, 1}, {4, 9, 0, 0, 1, 8, 1}, {1, 1, 0, 1, 0, 1, 0}, {1, 3, 0, 0, 1, 3, 0},
    {3, 1, 1, 0, 0, 0, 1}, {3, 2, 0, 1, 0, 0, 2},
};

TEST(StatistiquesRessource, TrouClasseParLongueur) {
    for (const CasTrou &c : casTrous) {
        TypeStatistique s;
        // Init comes first because the class of a gap depends on the places per sequence it
        // receives.
        s.Init(c.parSequence);
        s.AjouterTrou(c.longueur);
        SCOPED_TRACE(testing::Message() << "P " << c.parSequence << ", " << c.longueur);
        EXPECT_EQ(s.FTrousGlobal, 1u);
        EXPECT_EQ(s.FTrousDemiHeure, c.demiHeure);
        EXPECT_EQ(s.FTrous1h, c.uneHeure);
        EXPECT_EQ(s.FTrousNh, c.nHeures);
        EXPECT_EQ(s.FNbTrousAuMoins1h, int32_t(c.uneHeure + c.nHeures));
        EXPECT_EQ(s.FDureeTrousHeuresPleines, c.pleines);
        EXPECT_EQ(s.FDureeTrousReliquats, c.reliquats);
        EXPECT_EQ(s.DureeTrous(), c.longueur);
    }
    // A gap of length zero must not be counted as a gap at all.
    TypeStatistique vide;
    vide.Init(2);
    vide.AjouterTrou(0);
    EXPECT_EQ(vide.FTrousGlobal, 0u);
}

// Worked rows: 5 div 2 is 2, so the second bucket; 1 div 2 is 0, so none; 8 div 2 is 4, so the N
// bucket. The row with nbCycles 0 also guards against a division by zero.
struct CasDemiJours {
    int32_t djLibres, nbCycles;
    int64_t b1, b2, b3, bN;
};
// DJLibres div NbCycles decides the bucket; no week analysed touches none.
const CasDemiJours casDemiJours[] = {
    {5, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {2, 2, 1, 0, 0, 0},  {5, 2, 0, 1, 0, 0},
    {6, 2, 0, 0, 1, 0}, {8, 2, 0, 0, 0, 1}, {40, 1, 0, 0, 0, 1},
};

TEST(StatistiquesRessource, CumulParDemiJoursLibresParSemaine) {
    for (const CasDemiJours &c : casDemiJours) {
        TypeStatistique s;
        s.DJLibres = c.djLibres;
        s.NbCycles = c.nbCycles;
        s.DesequilibreQuinzaine = 3;
        TypeCumulStats t;
        t.Cumuler(s, 1);
        SCOPED_TRACE(testing::Message() << c.djLibres << " / " << c.nbCycles);
        EXPECT_EQ(t.CumulProfs1DemiJour, c.b1);
        EXPECT_EQ(t.CumulProfs2DemiJour, c.b2);
        EXPECT_EQ(t.CumulProfs3DemiJour, c.b3);
        EXPECT_EQ(t.CumulProfsNDemiJour, c.bN);
        // An imbalance of 3 is expected to add 9, its square, so large imbalances weigh more than
        // several small ones.
        EXPECT_EQ(t.CumulDesequilibreQuinzaine, 9);
        EXPECT_EQ(t.CumulDemiJoursQuinzaine, c.djLibres);
        // The record counts as analysed even when it has no cycle and touches no bucket.
        EXPECT_EQ(t.CumulNombreElementsAnalyses, 1);
        // Adding the same record with sign -1 must restore the empty total exactly; a stored
        // record can then be replaced without summing everything again.
        t.Cumuler(s, -1);
        EXPECT_EQ(t, TypeCumulStats{});
    }
}

// Draws a record with 0 to 9 gaps of 1 to 10 places. NbCycles runs from 0 to 2 and DJLibres over
// even values up to 18, so the division reaches no bucket as well as each of the four. The draws
// share one generator, so reordering them changes the records that follow.
TypeStatistique StatsAuHasard(std::mt19937 &AHasard) {
    std::uniform_int_distribution<int32_t> d(0, 9);
    TypeStatistique s;
    s.Init(2);
    for (int32_t i = d(AHasard); i > 0; --i) s.AjouterTrou(uint32_t(d(AHasard) + 1));
    s.NbCycles = d(AHasard) % 3;
    s.CoursIsoles = d(AHasard);
    s.DJLibres = d(AHasard) * 2;
    s.DesequilibreQuinzaine = d(AHasard);
    s.DureeTrousExces = uint32_t(d(AHasard));
    s.SurplusCoursSemblablesMemeHoraire = d(AHasard);
    return s;
}

// The totals as a fresh pass over the stored records would make them.
TypeStatsGlobales Recumuler(const TAssociationRessourceStats &AStats) {
    TypeStatsGlobales r{};
    for (size_t g = 0; g < NombreGenresCumules; ++g)
        for (const TypeStatistique &s : AStats.StatsDeGenre(TypeGenreRessource(g)))
            r[g].Cumuler(s, 1);
    return r;
}

TEST(StatistiquesRessource, TotauxSuiventLesMisesAJour) {
    std::mt19937 hasard(142);
    // Forty numbers over six genre values make 240 possible keys for 1000 steps, so overwrites and
    // deletions of existing records do occur, as well as deletions of absent ones.
    std::uniform_int_distribution<int32_t> action(0, 9), numero(1, 40), genre(0, 5);
    TAssociationRessourceStats stats, source;
    for (int32_t i = 0; i < 1000; ++i) {
        const G g = G(genre(hasard));
        const uint32_t n = uint32_t(numero(hasard));
        const int32_t a = action(hasard);
        // Out of ten draws, six store a record, two delete one, one fills the source and one
        // imports it.
        if (a < 6) {
            stats.SetStats(g, n, StatsAuHasard(hasard));
        } else if (a < 8) {
            stats.DelKey(g, n);
        } else if (a == 8) {
            source.SetStats(g, n, StatsAuHasard(hasard));
        } else {
            stats.Import(source);
        }
        // Stops at the first divergence, since a wrong total would carry into the following steps.
        ASSERT_EQ(stats.StatsGlobales(), Recumuler(stats)) << "step " << i;
    }
    // Other genres are never stored.
    EXPECT_EQ(stats.Nombre(G::Salle), 0);
    EXPECT_EQ(stats.Nombre(G::Eleve), 0);
}

TEST(StatistiquesRessource, ImportGardeLesAutresClesAssignRemplace) {
    TypeStatistique a, b, c;
    a.CoursIsoles = 1;
    b.CoursIsoles = 2;
    c.CoursIsoles = 4;
    TAssociationRessourceStats stats, source;
    stats.SetStats(G::Professeur, 1, a);
    stats.SetStats(G::Professeur, 2, a);
    source.SetStats(G::Professeur, 2, b);
    source.SetStats(G::Classe, 3, c);

    stats.Import(source);
    EXPECT_EQ(stats.GetStats(G::Professeur, 1), a);
    EXPECT_EQ(stats.GetStats(G::Professeur, 2), b);
    // The total is 1 + 2: importing key 2 must take out the old value 1 before adding the new 2,
    // otherwise it would be 4.
    EXPECT_EQ(stats.StatsGlobales()[size_t(G::Professeur)].CumulCoursIsoles, 3);
    EXPECT_EQ(stats.StatsGlobales()[size_t(G::Classe)].CumulCoursIsoles, 4);

    stats.Assign(source);
    EXPECT_FALSE(stats.HasKey(G::Professeur, 1));
    EXPECT_EQ(stats.StatsGlobales(), source.StatsGlobales());

    const TypeStatsGlobales avant = stats.StatsGlobales();
    // Deleting an absent key must subtract nothing from the totals, and reading one gives a
    // default record.
    stats.DelKey(G::Professeur, 99);
    EXPECT_EQ(stats.StatsGlobales(), avant);
    EXPECT_EQ(stats.GetStats(G::Professeur, 99), TypeStatistique{});
    stats.Clear();
    EXPECT_EQ(stats.StatsGlobales(), TypeStatsGlobales{});
    EXPECT_FALSE(stats.HasKey(G::Classe, 3));
}

TEST(StatistiquesRessource, AccumulateurMoyenneEcartType) {
    TypeAccumulateurMoyenneEcartType a;
    EXPECT_EQ(a.Moyenne(), 0.0);
    EXPECT_EQ(a.EcartType(), 0.0);
    for (double v : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) a.Ajouter(v);
    EXPECT_DOUBLE_EQ(a.Moyenne(), 5.0);
    // The squared deviations from 5 add up to 32; divided by the 8 values, not by 7, that is 4,
    // whose root is 2. With no value, both results are 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(a.EcartType(), 2.0);
}

} // namespace
