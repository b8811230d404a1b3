/*
 * Checks the walks over grid cells and the sorted set of cells. A walk is built from two end cells
 * and then emptied by Parcourir, whose list is compared in order with the expected one, so a right
 * set of cells in the wrong order fails. The rectangle walk takes its bands and lanes from a
 * TGrilleEssai, while the full-day walk gets only its two ends and a row count. Cells are written
 * as band, plage, row and an optional lane.
 */
#include "calc/grilles/EnumerateurCellulesMaster.h"

#include "calc/grilles/GrillesEssai.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace grilles_essai;

namespace {

// Next updates the cell it is given, so the walk starts from an invalid cell and must leave it
// invalid once it returns false. The stop after 1001 cells turns an endless walk into a failure
// instead of a hang.
std::vector<TypeCelluleMaster> Parcourir(TEnumerateurCellulesMaster &AEnum) {
    std::vector<TypeCelluleMaster> r;
    TypeCelluleMaster c;
    c.InitInvalide();
    while (AEnum.Next(c)) {
        r.push_back(c);
        if (r.size() > 1000) break;
    }
    EXPECT_TRUE(c.EstInvalide());
    return r;
}

} // namespace

TEST(EnumerateurCellulesMaster, RectangleSansPlages) {
    struct Cas {
        const char *nom;
        std::vector<int32_t> tranches;
        TypeCelluleMaster debut, fin;
        TypeCouloirs couloirs;
        std::vector<TypeCelluleMaster> attendu;
    };
    // The grids have lanes 0 to 3. The end rows may come in either order: 5 then 3 gives 3, 4, 5.
    // When the lane filter is off, the cells keep the lane of the ends, as lane 2 does in the last
    // two cases.
    const Cas cas[] = {
        {"one band, rows in order",
         {1, 2},
         C(1, 0, 5),
         C(1, 0, 3),
         {},
         {C(1, 0, 3), C(1, 0, 4), C(1, 0, 5)}},
        {"bands in display order",
         {5, 2, 7},
         C(2, 0, 1),
         C(7, 0, 2),
         {},
         {C(2, 0, 1), C(2, 0, 2), C(7, 0, 1), C(7, 0, 2)}},
        {"first band not shown: the grid's first",
         {3, 4},
         C(1, 0, 0),
         C(4, 0, 0),
         {},
         {C(3, 0, 0), C(4, 0, 0)}},
        {"lanes 1 and 3, lane by lane in each band",
         {1, 2},
         C(1, 0, 0, 1),
         C(2, 0, 1, 1),
         TypeCouloirs{1, 3},
         {C(1, 0, 0, 1), C(1, 0, 1, 1), C(1, 0, 0, 3), C(1, 0, 1, 3), C(2, 0, 0, 1), C(2, 0, 1, 1),
          C(2, 0, 0, 3), C(2, 0, 1, 3)}},
        {"lane 31 disables the filter",
         {1},
         C(1, 0, 0, 2),
         C(1, 0, 1, 2),
         TypeCouloirs{1, 31},
         {C(1, 0, 0, 2), C(1, 0, 1, 2)}},
        {"lanes the grid lacks disable the filter",
         {1},
         C(1, 0, 0, 2),
         C(1, 0, 1, 2),
         TypeCouloirs{1, 7},
         {C(1, 0, 0, 2), C(1, 0, 1, 2)}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TGrilleEssai g(c.tranches, {0, 1, 2, 3});
        TEnumerateurCarreMaster e(*g.Dim, c.debut, c.fin, c.couloirs, false);
        EXPECT_FALSE(e.AvecGestionPlages());
        EXPECT_EQ(Parcourir(e), c.attendu);
    }
}

TEST(EnumerateurCellulesMaster, RectangleSurPlusieursPlages) {
    // Three plages of 4 rows: from (plage 1, row 2) to (plage 3, row 1) on bands 10 and 20,
    // like a text selection, band by band.
    TGrilleEssai g({10, 20}, {0}, {1, 2, 3}, 4);
    // The ends are passed last cell first, and the walk must put them in order. A band then gives
    // rows 2 and 3 of plage 1, all four rows of plage 2 and rows 0 and 1 of plage 3: 8 cells, so
    // 16 for both bands.
    TEnumerateurCarreMaster e(*g.Dim, C(20, 3, 1), C(10, 1, 2), {}, true);
    EXPECT_TRUE(e.AvecGestionPlages());
    std::vector<TypeCelluleMaster> attendu;
    for (const int32_t t : {10, 20}) {
        attendu.push_back(C(t, 1, 2));
        attendu.push_back(C(t, 1, 3));
        for (int32_t h = 0; h < 4; ++h) attendu.push_back(C(t, 2, h));
        attendu.push_back(C(t, 3, 0));
        attendu.push_back(C(t, 3, 1));
    }
    EXPECT_EQ(Parcourir(e), attendu);

    // Range walking is asked but the cells share plage and band: a plain rectangle.
    TEnumerateurCarreMaster simple(*g.Dim, C(10, 2, 3), C(10, 2, 1), {}, true);
    EXPECT_FALSE(simple.AvecGestionPlages());
    EXPECT_EQ(Parcourir(simple), (std::vector{C(10, 2, 1), C(10, 2, 2), C(10, 2, 3)}));
}

TEST(EnumerateurCellulesMaster, JoursComplets) {
    // The last argument is the number of rows in a day: one cell is left in band 1, band 2 gives
    // all 4 and band 3 gives 2, which makes 7. Lane 2 is kept throughout.
    TEnumerateurJourComplet e(C(1, 0, 3, 2), C(3, 0, 1, 2), 4);
    std::vector<TypeCelluleMaster> attendu{C(1, 0, 3, 2), C(2, 0, 0, 2), C(2, 0, 1, 2),
                                           C(2, 0, 2, 2), C(2, 0, 3, 2), C(3, 0, 0, 2),
                                           C(3, 0, 1, 2)};
    EXPECT_EQ(Parcourir(e), attendu);
}

TEST(EnumerateurCellulesMaster, EnsembleTrie) {
    TypeEnsembleCellulesMaster e;
    for (int32_t h = 0; h < 8; ++h) EXPECT_TRUE(e.Add(C(1, 0, h)));
    EXPECT_EQ(e.Capacite(), 8);
    // Already there: refused, nothing added.
    EXPECT_FALSE(e.Add(C(1, 0, 3)));
    EXPECT_EQ(e.Count(), 8);
    // The ninth cell grows the storage to 12; a lower band sorts first.
    EXPECT_TRUE(e.Add(C(0, 5, 9)));
    EXPECT_EQ(e.Capacite(), 12);
    EXPECT_EQ(e[0], C(0, 5, 9));
    // A negative index counts back from the end, so -1 is the last cell in sort order, not the
    // last one added.
    EXPECT_EQ(e[-1], C(1, 0, 7));
    // Lane sorts before row.
    EXPECT_TRUE(e.Add(C(1, 0, 0, 1)));
    EXPECT_EQ(e[-1], C(1, 0, 0, 1));
    // The set now holds 10 cells, so valid indexes run from -10 to 9; 10 and -11 are the first
    // ones outside on either side.
    EXPECT_THROW(e[e.Count()], ERangeError);
    EXPECT_THROW(e[-e.Count() - 1], ERangeError);

    // Copies share until written.
    TypeEnsembleCellulesMaster copie = e;
    copie.Add(C(9, 9, 9));
    EXPECT_FALSE(e.Contains(C(9, 9, 9)));
    EXPECT_TRUE(copie.Contains(C(9, 9, 9)));
}
