/*
 * Checks that a set of row numbers built on a table follows that table's deletions as well as the
 * store's transactions. The fixture adds eight rows, numbered 1 to 8, to a table registered with
 * an in-memory store. The transaction tests change the set and the rows inside nested levels, then
 * compare what a rollback or a commit leaves in both.
 */
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiEnsemble : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TXiDateDeJourCycle Dates;
    TEnsembleNumerosArticles Selection{Dates};
    TCardinalDynArray Numeros;

    TEssaiEnsemble() {
        Stockage->AjouterTable(Dates);
        // Row n carries k = n - 1, so row 2 has Ident 1, which later tells the first row 2 from a
        // new row given the same number.
        for (uint32_t k = 0; k < 8; ++k)
            Numeros.append(Dates.Ajouter(TypeDateDeJourCycle{k, k, 45000.0 + k, false}));
    }
    ~TEssaiEnsemble() override { Stockage->RetirerTable(Dates); }
};

TCardinalDynArray Liste(std::initializer_list<uint32_t> A) { return TCardinalDynArray(A); }

} // namespace

TEST_F(TEssaiEnsemble, OperationsEtSuppressionsDeLaTable) {
    EXPECT_TRUE(Selection.EstVide());
    EXPECT_EQ(Selection.Premier(), 0u);
    EXPECT_TRUE(Selection.Add(5));
    EXPECT_TRUE(Selection.Add(2));
    EXPECT_FALSE(Selection.Add(5));
    EXPECT_TRUE(Selection.Add(7));
    EXPECT_EQ(Selection.Items(), Liste({2, 5, 7}));
    EXPECT_EQ(Selection.Premier(), 2u);
    // Positions count from zero in ascending number order: in 2, 5, 7 position 2 holds 7.
    EXPECT_EQ(Selection.GetVal(2), 7u);
    EXPECT_TRUE(Selection.Contains(5));
    EXPECT_FALSE(Selection.Remove(4));

    // A deleted row leaves the set; emptying the table empties it.
    Dates.SupprimerNumeros(Liste({5, 6}));
    EXPECT_EQ(Selection.Items(), Liste({2, 7}));
    // SetItems replaces the contents instead of adding to them, so 2 is gone afterwards.
    Selection.SetItems(TypeEnsembleCardinal{1, 7, 8});
    EXPECT_EQ(Selection.Items(), Liste({1, 7, 8}));
    Selection.Intersect(TypeEnsembleCardinal{7, 8, 9});
    EXPECT_EQ(Selection.Items(), Liste({7, 8}));
    EXPECT_TRUE(Selection.IsEqual(TypeEnsembleCardinal{7, 8}));
    uint32_t somme = 0;
    for (uint32_t n : Selection) somme += n;
    EXPECT_EQ(somme, 15u);
    Dates.Vider();
    EXPECT_TRUE(Selection.EstVide());
}

TEST_F(TEssaiEnsemble, RollbackRendLEnsemble) {
    Selection.SetItems(TypeEnsembleCardinal{1, 2, 3});
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    Selection.Add(4);
    Selection.Remove(1);
    // Taken out by the table's deletion, then the row brought back by the rollback.
    Dates.SupprimerNumeros(Liste({2}));
    const TPtr<ITransactionBase> i = t->DebuterTransaction(false);
    Selection.Clear();
    Selection.Add(8);
    i->Rollback();
    // At the start of the inner level the set was 1, 2, 3 plus 4, less 1, less the deleted row 2.
    EXPECT_EQ(Selection.Items(), Liste({3, 4}));
    const TPtr<ITransactionBase> j = t->DebuterTransaction(false);
    // Takes the number freed above.
    const uint32_t cree = Dates.Ajouter(TypeDateDeJourCycle{99, 99, 0, false});
    // The rest depends on this reuse: number 2 now names another row, with Ident 99, until the
    // outer rollback.
    ASSERT_EQ(cree, 2u);
    Selection.Add(cree);
    Selection.Add(6);
    j->Commit();
    t->Rollback();
    EXPECT_EQ(Selection.Items(), Liste({1, 2, 3}));
    EXPECT_EQ(Dates.GetExistant(2).Ident, 1u);

    // Committed changes stay.
    const TPtr<ITransactionBase> k = Stockage->DebuterTransaction(false);
    Selection.Add(5);
    k->Commit();
    EXPECT_EQ(Selection.Items(), Liste({1, 2, 3, 5}));
}

TEST_F(TEssaiEnsemble, EnsembleDetruitDansUneTransaction) {
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    {
        // Declared in its own block so that it is destroyed while the level that recorded its
        // change is still open.
        TEnsembleNumerosArticles passager(Dates);
        passager.Add(3);
        Dates.SupprimerNumeros(Liste({4}));
    }
    // Its entries went with it; the table's are still given back.
    t->Rollback();
    EXPECT_TRUE(Dates.Existe(4));
    EXPECT_EQ(Stockage->Journal().NombreEntrees(), 0u);
}
