#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A table that keeps the number of a reserved row and a counter of its own in cells.
struct TDatesReservees : TXiDateDeJourCycle {
    TCelluleTransactionnelle Reservee{*this};
    TCelluleTransactionnelle Compteur{*this, false};
};

// Two rows, A reserved, the counter at B's number, the table on a store.
struct TCellules {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TDatesReservees Dates;
    uint32_t A = 0, B = 0;

    TCellules() {
        A = Dates.Ajouter(TypeDateDeJourCycle{1, 1, 45000.0, false});
        B = Dates.Ajouter(TypeDateDeJourCycle{2, 2, 45001.0, false});
        Dates.Reservee = A;
        Dates.Compteur = B;
        Stockage->AjouterTable(Dates);
    }
    ~TCellules() { Stockage->RetirerTable(Dates); }
};

} // namespace

// What a level does to the cells, what they hold then, and that its rollback gives them
// back while its commit keeps them.
TEST(CelluleTransactionnelle, RollbackRendLesCellules) {
    const struct {
        const char *Cas;
        std::function<void(TCellules &)> Changer;
        uint32_t Reservee, Compteur;
    } cas[] = {
        {"nouvelles valeurs",
         [](TCellules &E) {
             E.Dates.Reservee = E.B;
             E.Dates.Compteur = 7;
             E.Dates.Compteur = 8;
         },
         2, 8},
        // The counter is no row number: the row of its value may go.
        {"lignes supprimees",
         [](TCellules &E) {
             E.Dates.SupprimerNumeros(&E.B, 1);
             E.Dates.SupprimerNumeros(&E.A, 1);
         },
         0, 2},
        {"table videe", [](TCellules &E) { E.Dates.Vider(); }, 0, 0},
        {"ligne reprise par une creation",
         [](TCellules &E) {
             E.Dates.SupprimerNumeros(&E.A, 1);
             E.Dates.Reservee = E.Dates.Ajouter(TypeDateDeJourCycle{3, 3, 45002.0, false});
         },
         1, 2},
        {"niveau interne valide",
         [](TCellules &E) {
             const TPtr<ITransactionBase> interne = E.Stockage->DebuterTransaction(false);
             E.Dates.Reservee = E.B;
             interne->Commit();
             E.Dates.Compteur = 0;
         },
         2, 0},
    };
    for (const auto &c : cas)
        for (const bool rollback : {true, false}) {
            SCOPED_TRACE(c.Cas);
            SCOPED_TRACE(rollback);
            TCellules e;
            const TPtr<ITransactionBase> t = e.Stockage->DebuterTransaction(false);
            c.Changer(e);
            EXPECT_EQ(e.Dates.Reservee.Valeur(), c.Reservee);
            EXPECT_EQ(e.Dates.Compteur.Valeur(), c.Compteur);
            rollback ? t->Rollback() : t->Commit();
            EXPECT_EQ(e.Dates.Reservee.Valeur(), rollback ? e.A : c.Reservee);
            EXPECT_EQ(e.Dates.Compteur.Valeur(), rollback ? e.B : c.Compteur);
        }
}

// A level rolled back inside an open one gives back only its own change.
TEST(CelluleTransactionnelle, NiveauInterneAnnule) {
    TCellules e;
    const TPtr<ITransactionBase> externe = e.Stockage->DebuterTransaction(false);
    e.Dates.Compteur = 10;
    const TPtr<ITransactionBase> interne = e.Stockage->DebuterTransaction(false);
    e.Dates.Compteur = 11;
    e.Dates.Reservee = 0;
    interne->Rollback();
    EXPECT_EQ(e.Dates.Compteur.Valeur(), 10u);
    EXPECT_EQ(e.Dates.Reservee.Valeur(), e.A);
    externe->Rollback();
    EXPECT_EQ(e.Dates.Compteur.Valeur(), e.B);
}
