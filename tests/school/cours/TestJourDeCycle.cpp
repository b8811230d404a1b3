/*
 * Fills a day table with four rows and checks its lookups in both directions, index to number and
 * number to index, then the index sets and the free half-days. The half-days are read in two ways,
 * by a direct question and from a TypeDemiJoursLibres filled in one call, and one table of cases
 * holds both to the same answers. Index 3 gets no row, which covers the absent day.
 */
#include "school/cours/JourDeCycle.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using enum TypeDemiJournee;

TEST(JourDeCycle, RequetesParIndice) {
    TXiJourDeCycle t;
    // Created out of index order, so that the sets show their own order.
    const uint32_t mercredi =
        t.Creer(TypeJourDeCycle{0, 2, false, {ApresMidi}, true, u"Mercredi"_s});
    const uint32_t lundi = t.Creer(TypeJourDeCycle{0, 0, true, {}, false, u"Lundi"_s});
    t.Creer(TypeJourDeCycle{0, 5, true, {Matin, ApresMidi}, true, u"Samedi"_s});
    t.Creer(TypeJourDeCycle{0, 1, true, {Matin}, false, u"Mardi"_s});
    // Index 2 already belongs to Mercredi, so the row is refused although its label is new.
    EXPECT_THROW(t.Creer(TypeJourDeCycle{0, 2, false, {}, false, u"Autre"_s}),
                 EExceptionCreationImpossible);

    EXPECT_EQ(t.NumeroDIndice(2), mercredi);
    // An unknown index gives number 0, but an unknown number gives index -1, because 0 is a real
    // index, that of Lundi.
    EXPECT_EQ(t.NumeroDIndice(3), 0u);
    EXPECT_EQ(t.IndiceDeNumero(lundi), 0);
    EXPECT_EQ(t.IndiceDeNumero(99), -1);
    EXPECT_EQ(t.IndicesDemiPension(), TypeEnsembleInteger({0, 1, 5}));
    EXPECT_EQ(t.IndicesIgnoresPourJoursLibres(), TypeEnsembleInteger({2, 5}));

    const struct {
        int32_t indice;
        bool demiPension, ignore, matin, apresMidi;
    } cas[] = {
        {0, true, false, false, false},   {1, true, false, true, false},
        {2, false, true, false, true}, // free in the afternoon only
        {5, true, true, true, true},      {3, false, false, false, false}, // no such day
        {-1, false, false, false, false},
    };
    TypeDemiJoursLibres libres;
    libres.FValeur[0].Add(42); // emptied first
    t.DemiJourneesLibresParIndice(libres);
    for (const auto &c : cas) {
        EXPECT_EQ(t.ConcerneParDemiPension(c.indice), c.demiPension) << c.indice;
        EXPECT_EQ(t.IgnorePourJoursLibres(c.indice), c.ignore) << c.indice;
        EXPECT_EQ(t.EstDemiJourneeLibre(Matin, c.indice), c.matin) << c.indice;
        EXPECT_EQ(t.EstDemiJourneeLibre(ApresMidi, c.indice), c.apresMidi) << c.indice;
        EXPECT_EQ(libres.EstLibre(Matin, c.indice), c.matin) << c.indice;
        EXPECT_EQ(libres.EstLibre(ApresMidi, c.indice), c.apresMidi) << c.indice;
    }
    EXPECT_FALSE(libres.EstLibre(Matin, 42));
}
