/*
 * Checks the cursor that a table carries: a current row number with a buffer holding a copy of
 * that row. The cursor moves by number, by rank, by key or step by step, following an index, or
 * the table's own number order when the index is null. Each kind of access leaves a status that
 * GetResultatDernierAccesXi returns, and the tests check it beside the number and the buffer.
 * Positions can be saved and restored as a stack, and the table itself updates the cursor when
 * rows are modified or deleted. The Tables fixture gives each test the same five rows.
 */
#include "core/socle/Exceptions.h"
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/index/XiCourant.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using TCourantDates = TGestionCourant<TypeDateDeJourCycle>;

class TXiDatesCourantes : public TXiCourantDe<TypeDateDeJourCycle> {
public:
    TXiDatesCourantes() : TXiCourantDe(QStringLiteral("TXiDatesCourantes")) {}
};

// Rows 1..5 by day then date: index order 4, 2, 1, 5, 3; number 6 freed.
struct Tables : ::testing::Test {
    TXiDatesCourantes t;
    TIndexComparaison<TypeDateDeJourCycle> *ix = nullptr;
    // Refers to the cursor inside t, so t has to be declared first.
    TCourantDates &c = t.Courant();

    void SetUp() override {
        // The sixth row exists only to be deleted, which leaves a free number inside the range
        // once used: later tests look it up, delete it again and see it reused.
        const std::pair<uint32_t, double> lignes[] = {{2, 10}, {1, 30}, {2, 20},
                                                      {1, 5},  {2, 15}, {9, 0}};
        for (const auto &[jour, date] : lignes)
            t.Ajouter(TypeDateDeJourCycle{0, jour, date, false});
        t.SupprimerNumero(6);
        ix = TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
            t, true, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")});
    }
    // Walks the whole order from one end and returns the numbers met. Every step must give status
    // 2 and a buffer equal to the table's row; the failed step that ends the walk must give status
    // 0 and empty the cursor.
    std::vector<uint32_t> Parcours(const TIndexComparaison_ *AOrdre, bool AEnAvant) {
        std::vector<uint32_t> r;
        for (bool ok = AEnAvant ? c.AccederAuPremier(AOrdre) : c.AccederAuDernier(AOrdre); ok;
             ok = AEnAvant ? c.Avancer(AOrdre) : c.Reculer(AOrdre)) {
            EXPECT_EQ(GetResultatDernierAccesXi(), 2);
            EXPECT_EQ(c.Contenu().Date, t.GetExistant(c.Numero()).Date);
            r.push_back(c.Numero());
        }
        EXPECT_EQ(GetResultatDernierAccesXi(), 0);
        EXPECT_FALSE(c.EstPositionne());
        EXPECT_EQ(c.Contenu().Date, 0);
        return r;
    }
};

} // namespace

TEST_F(Tables, AccederCopieOuVideLeTampon) {
    EXPECT_EQ(c.Numero(), 0u);
    EXPECT_EQ(c.Contenu().NumeroJourDeCycle, 0u);
    // The order matters: 6 comes after a hit on row 3, so its date of 0 proves that a miss empties
    // the buffer instead of leaving 20 there. A hit by number gives status 1, a miss 0.
    const struct {
        uint32_t Numero;
        bool Trouve;
        double Date;
    } cas[] = {{3, true, 20}, {6, false, 0}, {0, false, 0}, {99, false, 0}, {1, true, 10}};
    for (const auto &k : cas) {
        EXPECT_EQ(c.Acceder(k.Numero), k.Trouve) << k.Numero;
        EXPECT_EQ(c.Numero(), k.Trouve ? k.Numero : 0u) << k.Numero;
        EXPECT_EQ(GetResultatDernierAccesXi(), k.Trouve ? 1 : 0) << k.Numero;
        EXPECT_EQ(c.Contenu().Date, k.Date) << k.Numero;
    }
}

TEST_F(Tables, ParcoursDansLesDeuxSensParIndexEtOrdreDeTable) {
    EXPECT_EQ(Parcours(ix, true), (std::vector<uint32_t>{4, 2, 1, 5, 3}));
    EXPECT_EQ(Parcours(ix, false), (std::vector<uint32_t>{3, 5, 1, 2, 4}));
    EXPECT_EQ(Parcours(nullptr, true), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Parcours(nullptr, false), (std::vector<uint32_t>{5, 4, 3, 2, 1}));

    // From an article reached by number, the index walk goes on from its rank.
    c.Acceder(5);
    // Row 5 has rank 4 in the index, so the next row is 3, at rank 5.
    EXPECT_TRUE(c.Avancer(ix));
    EXPECT_EQ(c.Numero(), 3u);
    c.Acceder(1);
    // Row 1 is the first in number order. The failed step leaves no current row, hence the new
    // Acceder before the next check.
    EXPECT_FALSE(c.Reculer(nullptr));
    c.Acceder(3);
    EXPECT_TRUE(c.Reculer(nullptr));
    // The step goes by number here; the index would have given row 5 instead.
    EXPECT_EQ(c.Numero(), 2u);
}

TEST_F(Tables, ChercherAuOuApresLaCle) {
    // NombreChamps is the number of leading key fields compared, 0 meaning the whole key. Status
    // is 1 for an equal key, 2 for the next greater one and 0 when there is none. For day 2, date
    // 12, the row found is (2, 15), number 5 at rank 4.
    const struct {
        uint32_t Jour;
        double Date;
        int32_t NombreChamps;
        int32_t Rang;
        int32_t Statut;
        uint32_t Numero;
    } cas[] = {
        {2, 15, 0, 4, 1, 5}, // exact key
        {2, 12, 0, 4, 2, 5}, // the following key
        {2, 99, 1, 3, 1, 1}, // first row of day 2 on the leading field
        {0, 0, 0, 1, 2, 4},  // before every key
        {2, 99, 0, 0, 0, 0}, // past every key
    };
    for (const auto &k : cas) {
        // The buffer serves as the search key and is overwritten by the row found, so it is filled
        // again for each case.
        c.Contenu() = TypeDateDeJourCycle{0, k.Jour, k.Date, false};
        EXPECT_EQ(c.Chercher(*ix, k.NombreChamps), k.Rang) << k.Jour << ' ' << k.Date;
        EXPECT_EQ(GetResultatDernierAccesXi(), k.Statut) << k.Jour << ' ' << k.Date;
        EXPECT_EQ(c.Numero(), k.Numero) << k.Jour << ' ' << k.Date;
        // Reached: the article's record; not reached: the key stays for a creation.
        EXPECT_EQ(c.Contenu().Date, k.Numero ? t.GetExistant(k.Numero).Date : k.Date);
    }
    // The key is passed as an argument here. The buffer still holds (2, 99) from the last case,
    // which would find nothing, so rank 2 can come only from the argument.
    EXPECT_EQ(c.Chercher(*ix, TypeDateDeJourCycle{0, 1, 30, false}), 2);
    EXPECT_EQ(c.Numero(), 2u);
}

TEST_F(Tables, AccederParRangHorsBornesNeBougePas) {
    const struct {
        bool ParIndex;
        // Ranks run from 1 to the number of rows, five here; a Numero of 0 marks a rank outside
        // that range.
        int32_t Rang;
        uint32_t Numero;
    } cas[] = {{true, 1, 4}, {true, 5, 3}, {false, 1, 1},  {false, 5, 5},
               {true, 0, 0}, {true, 6, 0}, {false, -1, 0}, {false, 6, 0}};
    for (const auto &k : cas) {
        // Goes back to row 2 each time, so that a refused rank can be seen to leave both number
        // and buffer as they were.
        c.Acceder(2);
        EXPECT_EQ(c.AccederParRang(k.ParIndex ? ix : nullptr, k.Rang), k.Numero != 0) << k.Rang;
        const uint32_t attendu = k.Numero ? k.Numero : 2;
        EXPECT_EQ(c.Numero(), attendu) << k.Rang;
        EXPECT_EQ(c.Contenu().Date, t.GetExistant(attendu).Date) << k.Rang;
    }
    // The number freed in table order is skipped by rank.
    t.SupprimerNumero(2);
    // Rows 1, 3, 4 and 5 remain, so rank 2 is row 3 and no longer matches the number.
    EXPECT_TRUE(c.AccederParRang(nullptr, 2));
    EXPECT_EQ(c.Numero(), 3u);
}

TEST_F(Tables, CreerEtAccederEtModifier) {
    c.Contenu() = TypeDateDeJourCycle{0, 3, 1, false};
    // The new row is made from the buffer and takes number 6, freed in SetUp.
    const uint32_t n = c.CreerEtAcceder();
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(c.Numero(), n);
    EXPECT_EQ(t.NombreArticles(), 6);

    // A duplicate of the unique key: nothing created, the cursor stays.
    c.Contenu() = TypeDateDeJourCycle{0, 2, 10, false};
    // (2, 10) is the key of row 1. The refusal shows as a returned 0 and a status below 1.
    EXPECT_EQ(c.CreerEtAcceder(), 0u);
    EXPECT_LT(GetResultatDernierAccesXi(), 1);
    EXPECT_EQ(c.Numero(), n);
    EXPECT_EQ(t.NombreArticles(), 6);

    c.Contenu() = TypeDateDeJourCycle{0, 3, 7, true};
    // The cursor still stands on n, so the buffer replaces that row.
    EXPECT_TRUE(c.Modifier());
    EXPECT_EQ(t.GetExistant(n).Date, 7);
    c.Acceder(0);
    // Acceder(0) leaves no current row, so there is nothing to write to and the status is -4.
    EXPECT_FALSE(c.Modifier());
    EXPECT_EQ(GetResultatDernierAccesXi(), -4);
}

TEST_F(Tables, SauverRestaurerImbriquesEtParcoursComplet) {
    c.Acceder(3);
    c.Sauver();
    c.Acceder(1);
    c.Sauver();
    c.AccederAuDernier(ix);
    // The move to the last row left another status. Setting 0 here shows that Restaurer moves the
    // cursor without changing it.
    SetResultatDernierAccesXi(0);
    EXPECT_TRUE(c.Restaurer());
    EXPECT_EQ(c.Numero(), 1u);
    EXPECT_EQ(GetResultatDernierAccesXi(), 0);
    EXPECT_TRUE(c.Restaurer());
    EXPECT_EQ(c.Numero(), 3u);
    EXPECT_EQ(c.Contenu().Date, 20);
    // Both saved positions are used up: the call returns false and the cursor stays on row 3.
    EXPECT_FALSE(c.Restaurer());
    EXPECT_EQ(c.Numero(), 3u);

    std::vector<uint32_t> vus;
    c.Parcourir(ix, [&](TGestionCourant_ &g) { vus.push_back(g.Numero()); });
    EXPECT_EQ(vus, (std::vector<uint32_t>{4, 2, 1, 5, 3}));
    // Parcourir saves the position before the walk and restores it afterwards, leaving nothing on
    // the stack.
    EXPECT_EQ(c.Numero(), 3u);
    EXPECT_EQ(c.NombreSauvegardes(), 0);

    // The position comes back when the visit throws.
    c.Acceder(5);
    EXPECT_THROW(
        c.Parcourir(nullptr, [](TGestionCourant_ &) { throw std::runtime_error("arrêt"); }),
        std::runtime_error);
    EXPECT_EQ(c.Numero(), 5u);
    EXPECT_EQ(c.NombreSauvegardes(), 0);
}

TEST_F(Tables, LaTableTientLeCurseurAJour) {
    c.Acceder(2);
    // This saved position is restored further down, after row 2 has been deleted and its number
    // given to a new row.
    c.Sauver();
    // A write to the current article through the table refreshes the buffer.
    t.Modifier(2, TypeDateDeJourCycle{0, 1, 31, false});
    EXPECT_EQ(c.Contenu().Date, 31);
    // Row 1 is not current, so changing it must leave the buffer at 31.
    t.Modifier(1, TypeDateDeJourCycle{0, 2, 11, false});
    EXPECT_EQ(c.Contenu().Date, 31);

    // Deleting the current row leaves none current, and the saved position does not come
    // back on the row that reuses its number.
    SetResultatDernierAccesXi(7);
    EXPECT_TRUE(t.SupprimerNumero(2));
    EXPECT_EQ(c.Numero(), 0u);
    EXPECT_EQ(c.Contenu().Date, 0);
    EXPECT_EQ(t.Ajouter(TypeDateDeJourCycle{0, 5, 1, false}), 2u);
    // Returns true because a saved position was there to take, but what it restores is "no current
    // row".
    EXPECT_TRUE(c.Restaurer());
    EXPECT_EQ(c.Numero(), 0u);

    EXPECT_FALSE(t.SupprimerNumero(6));
    EXPECT_EQ(t.NombreArticles(), 5);

    c.Acceder(4);
    c.Sauver();
    // Emptying the table clears the cursor and the saved position on row 4 alike, as the Restaurer
    // below shows.
    t.Vider();
    EXPECT_EQ(c.Numero(), 0u);
    EXPECT_EQ(c.Contenu().NumeroJourDeCycle, 0u);
    t.Ajouter(TypeDateDeJourCycle{0, 1, 1, false});
    EXPECT_TRUE(c.Restaurer());
    EXPECT_EQ(c.Numero(), 0u);
    EXPECT_TRUE(c.AccederAuDernier(nullptr));
    // Numbering starts again at 1 after Vider, so the single new row is number 1.
    EXPECT_EQ(c.Numero(), 1u);
}

// Deleting numbers that hold no row: status -3, nothing deleted, and the cursor, with no
// article current, keeps the key its buffer holds.
TEST_F(Tables, SuppressionDeNumerosAbsents_NeToucheNiTableNiTampon) {
    const struct {
        const char *Cas;
        // Returns true if the call claims to have deleted a row, which none of the cases may do.
        bool (*Supprimer)(TXiDatesCourantes &ATable);
    } cas[] = {
        {"SupprimerNumero d'un numero libre",
         [](TXiDatesCourantes &t) { return t.SupprimerNumero(6); }},
        {"SupprimerNumero de 0", [](TXiDatesCourantes &t) { return t.SupprimerNumero(0); }},
        {"SupprimerNumeros de 0",
         [](TXiDatesCourantes &t) { return t.SupprimerNumeros(TCardinalDynArray{0}) == 1; }},
    };
    for (const auto &k : cas) {
        // Acceder(0) empties the buffer, so the key has to be put in after it.
        c.Acceder(0);
        c.Contenu() = TypeDateDeJourCycle{0, 7, 70, false};
        // Starts from a success status, so the -3 below must come from the deletion itself.
        SetResultatDernierAccesXi(1);
        EXPECT_FALSE(k.Supprimer(t)) << k.Cas;
        EXPECT_EQ(GetResultatDernierAccesXi(), -3) << k.Cas;
        EXPECT_EQ(t.NombreArticles(), 5) << k.Cas;
        EXPECT_EQ(c.Contenu().Date, 70) << k.Cas;
    }
}

// A walk that deletes the row it stands on goes on with the next one: every row once, in
// each order and direction.
TEST_F(Tables, ParcoursQuiSupprimeLaLigneCourante_ChaqueLigneUneFois) {
    const struct {
        bool ParIndex;
        bool EnAvant;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {true, true, {4, 2, 1, 5, 3}},
        {true, false, {3, 5, 1, 2, 4}},
        {false, true, {1, 2, 3, 4, 5}},
        {false, false, {5, 4, 3, 2, 1}},
    };
    for (const auto &k : cas) {
        // A new table for each case, since the walk deletes most of its rows.
        TXiDatesCourantes table;
        const std::pair<uint32_t, double> lignes[] = {{2, 10}, {1, 30}, {2, 20}, {1, 5}, {2, 15}};
        for (const auto &[jour, date] : lignes)
            table.Ajouter(TypeDateDeJourCycle{0, jour, date, false});
        auto *ordre =
            k.ParIndex
                ? TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
                      table, true, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")})
                : nullptr;
        TCourantDates &cur = table.Courant();
        std::vector<uint32_t> vus;
        // Deleting the current row sets Numero() to 0, yet the next step must not start again from
        // the beginning or end: the cursor has to remember where the row stood in the order
        // walked.
        for (bool ok = k.EnAvant ? cur.AccederAuPremier(ordre) : cur.AccederAuDernier(ordre); ok;
             ok = k.EnAvant ? cur.Avancer(ordre) : cur.Reculer(ordre)) {
            // Noted before the deletion, after which the cursor no longer gives this number.
            vus.push_back(cur.Numero());
            // Every other row goes.
            if (vus.size() % 2 == 1) table.SupprimerNumero(cur.Numero());
        }
        EXPECT_EQ(vus, k.Attendu) << k.ParIndex << k.EnAvant;
        // The first, third and fifth rows met are deleted, which leaves two of the five.
        EXPECT_EQ(table.NombreArticles(), 2);
    }
}

// Several rows deleted in one call with the current one, some before it in the walked
// order: the walk still goes on with the row after it.
TEST_F(Tables, ParcoursQuiSupprimeLaCouranteEtDesPrecedentes) {
    // Going forward, the walk has seen 4, 2 and 1 when the call deletes 4, 1, 2 and 4 again. The
    // current row was third, but nothing is left before it, so a remembered rank would skip rows;
    // the walk must still go on with 5, then 3.
    const struct {
        bool EnAvant;
        std::vector<uint32_t> Attendu;
    } cas[] = {{true, {4, 2, 1, 5, 3}}, {false, {3, 5, 1, 2, 4}}};
    for (const auto &k : cas) {
        TXiDatesCourantes table;
        const std::pair<uint32_t, double> lignes[] = {{2, 10}, {1, 30}, {2, 20}, {1, 5}, {2, 15}};
        for (const auto &[jour, date] : lignes)
            table.Ajouter(TypeDateDeJourCycle{0, jour, date, false});
        auto *ordre = TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
            table, true, {QStringLiteral("NumeroJourDeCycle"), QStringLiteral("Date")});
        TCourantDates &cur = table.Courant();
        std::vector<uint32_t> vus;
        for (bool ok = k.EnAvant ? cur.AccederAuPremier(ordre) : cur.AccederAuDernier(ordre); ok;
             ok = k.EnAvant ? cur.Avancer(ordre) : cur.Reculer(ordre)) {
            vus.push_back(cur.Numero());
            // The third row goes with the two before it, one of them named twice.
            if (vus.size() == 3)
                table.SupprimerNumeros(TCardinalDynArray{vus[0], vus[2], vus[1], vus[0]});
        }
        EXPECT_EQ(vus, k.Attendu) << k.EnAvant;
        // Three distinct rows are gone: the number given twice counts once.
        EXPECT_EQ(table.NombreArticles(), 2);
    }
}

// An order of another table would put that table's numbers into this cursor: refused,
// the cursor left as it was.
TEST_F(Tables, OrdreDUneAutreTableRefuse) {
    // Eight rows, so that rank 7 used below exists in this table but not in t, which has five.
    TXiDatesCourantes autre;
    for (double d : {1, 2, 3, 4, 5, 6, 7, 8}) autre.Ajouter(TypeDateDeJourCycle{0, 1, d, false});
    const auto *etranger = TIndexComparaison<TypeDateDeJourCycle>::CreerDepuisChamps(
        autre, false, {QStringLiteral("Date")});
    const struct {
        const char *Cas;
        // Each action passes the other table's index to one of the methods that take an order.
        std::function<void(TCourantDates &)> Action;
    } cas[] = {
        {"Chercher", [&](TCourantDates &k) { k.Chercher(*etranger); }},
        {"AccederAuPremier", [&](TCourantDates &k) { k.AccederAuPremier(etranger); }},
        {"AccederAuDernier", [&](TCourantDates &k) { k.AccederAuDernier(etranger); }},
        {"Avancer", [&](TCourantDates &k) { k.Avancer(etranger); }},
        {"Reculer", [&](TCourantDates &k) { k.Reculer(etranger); }},
        {"AccederParRang", [&](TCourantDates &k) { k.AccederParRang(etranger, 7); }},
        {"Parcourir", [&](TCourantDates &k) { k.Parcourir(etranger, [](TGestionCourant_ &) {}); }},
    };
    for (const auto &k : cas) {
        ASSERT_TRUE(c.Acceder(2));
        // An exception, whereas a rank out of range or the end of a walk just returns false.
        EXPECT_THROW(k.Action(c), Exception) << k.Cas;
        EXPECT_EQ(c.Numero(), 2u) << k.Cas;
        EXPECT_EQ(c.Contenu().Date, 30) << k.Cas;
        // Checked above all for Parcourir, which saves the position for its walk: a refusal must
        // not leave that entry on the stack.
        EXPECT_EQ(c.NombreSauvegardes(), 0) << k.Cas;
    }
}
