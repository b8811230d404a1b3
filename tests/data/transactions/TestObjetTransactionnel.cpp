/*
 * Tests an object that saves its state to a journal before it changes, using a small list of
 * integers as the object. Each instance counts itself in a global while it lives, so the tests can
 * see when snapshots are created and released as well as which values come back. Nested levels are
 * rolled back or committed, and the object is also freed before its outer level ends.
 */
#include "data/transactions/TablesTransactions.h"

#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/ObjetTransactionnel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Includes the tested object itself, so a value of 1 means that no snapshot is left.
int GInstantanesVivants = 0;

class TCompteursEssai : public TObjetTransactionnel {
public:
    using TObjetTransactionnel::TObjetTransactionnel;
    TCompteursEssai() { ++GInstantanesVivants; }
    ~TCompteursEssai() override { --GInstantanesVivants; }

    void Reinitialiser() override { FValeurs.clear(); }
    void Vider() override { FValeurs.clear(); }
    // The cast relies on the source being of this same class, which CreerInstance ensures for the
    // snapshots.
    void Assign(const TObjetTransactionnel &ASource) override {
        FValeurs = static_cast<const TCompteursEssai &>(ASource).FValeurs;
    }
    void Ajouter(int AValeur) {
        // Must come before the change: a snapshot taken after push_back would already hold the new
        // value, and a rollback would keep it.
        AvantModification();
        FValeurs.push_back(AValeur);
    }
    std::vector<int> FValeurs;

protected:
    std::unique_ptr<TObjetTransactionnel> CreerInstance() const override {
        return std::make_unique<TCompteursEssai>();
    }
};

} // namespace

TEST(ObjetTransactionnel, PremierEtatDuNiveauRendu) {
    const TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    {
        TCompteursEssai o;
        o.SetJournal(&stockage->Journal());
        o.Ajouter(1);
        // No level is open yet, so this change takes no snapshot.
        EXPECT_EQ(GInstantanesVivants, 1);

        TPtr<ITransactionBase> t = stockage->DebuterTransaction(false);
        o.Ajouter(2);
        o.Ajouter(3);
        // One snapshot per level, whatever the number of changes.
        EXPECT_EQ(GInstantanesVivants, 2);
        TPtr<ITransactionBase> i = t->DebuterTransaction(false);
        o.Ajouter(4);
        EXPECT_EQ(GInstantanesVivants, 3);
        i->Rollback();
        EXPECT_EQ(o.FValeurs, (std::vector<int>{1, 2, 3}));
        i = t->DebuterTransaction(false);
        o.Ajouter(5);
        i->Commit();
        t->Rollback();
        // The inner commit hands its change to the outer level, so 5 goes along with 2 and 3.
        EXPECT_EQ(o.FValeurs, std::vector<int>{1});
        EXPECT_EQ(GInstantanesVivants, 1);

        t = stockage->DebuterTransaction(false);
        o.Ajouter(6);
        t->Commit();
        EXPECT_EQ(o.FValeurs, (std::vector<int>{1, 6}));
        EXPECT_EQ(GInstantanesVivants, 1);
    }
    EXPECT_EQ(GInstantanesVivants, 0);
}

// An object freed while levels hold its snapshots takes them with it: the rollback that
// follows neither writes into it nor keeps a snapshot alive.
TEST(ObjetTransactionnel, ObjetLibereAvantLaFinDuNiveau) {
    PourRollbackEtCommit([](TBaseTransMemoire &AStockage, ITransactionBase &ATransaction) {
        {
            TCompteursEssai o;
            o.SetJournal(&AStockage.Journal());
            o.Ajouter(1);
            const TPtr<ITransactionBase> i = ATransaction.DebuterTransaction(false);
            o.Ajouter(2);
            i->Commit();
            // The object plus one snapshot for each of the two levels; the inner commit does not
            // release its own.
            EXPECT_EQ(GInstantanesVivants, 3);
        }
        EXPECT_EQ(GInstantanesVivants, 0);
        EXPECT_EQ(AStockage.Journal().NombreEntrees(), 0u);
    });
}
