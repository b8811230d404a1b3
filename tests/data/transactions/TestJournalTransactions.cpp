#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/TablesTransactions.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Rows and freed numbers before the transaction: some rows deleted, so that creations
// inside it reuse numbers.
struct TEssaiTransactions : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TDeuxTables Tables;

    TEssaiTransactions() {
        Stockage->AjouterTable(Tables.Jours);
        Stockage->AjouterTable(Tables.Dates);
        Melanger(Tables, 7, 300);
    }
    ~TEssaiTransactions() override {
        Stockage->RetirerTable(Tables.Jours);
        Stockage->RetirerTable(Tables.Dates);
    }
};

struct CasMelange {
    uint32_t Graine;
    int32_t Pas;
    bool Vider;
};
const CasMelange KCasMelange[] = {
    {1, 1, false}, {2, 40, false}, {3, 400, false}, {4, 2000, false}, {5, 100, true},
};

// Every rank in number order against a direct count of the live slots below, both ways,
// up to the first number past the slots.
void VerifierRangs(const TCustomXi &ATable) {
    int32_t vivants = 0;
    for (uint32_t n = ATable.Base() + 1; n <= ATable.Base() + ATable.NombreEmplacements() + 1;
         ++n) {
        if (!ATable.Existe(n)) {
            ASSERT_EQ(ATable.RangDeNumero(n), 0) << n;
            continue;
        }
        ++vivants;
        ASSERT_EQ(ATable.RangDeNumero(n), vivants) << n;
        ASSERT_EQ(ATable.NumeroDeRangCreation(vivants), n) << vivants;
    }
    ASSERT_EQ(vivants, ATable.NombreArticles());
}

// AEtapes random creations and deletions (slightly more creations, so the table grows over
// several blocks), an emptying now and then, ranks checked along the way.
void MelangerEtVerifierRangs(TXiDatesCourant &ATable, std::mt19937 &AAlea, int32_t AEtapes) {
    for (int32_t e = 1; e <= AEtapes; ++e) {
        const uint32_t tirage = AAlea() % 1000;
        if (tirage < 3) {
            ATable.Vider();
        } else if (tirage < 560 || ATable.NombreArticles() == 0) {
            ASSERT_NE(ATable.Ajouter(TypeDateDeJourCycle{}), 0u);
        } else {
            const uint32_t n = ATable.NumeroDeRangCreation(
                int32_t(AAlea() % uint32_t(ATable.NombreArticles())) + 1);
            ASSERT_EQ(ATable.SupprimerNumeros(&n, 1), 1);
        }
        if (e % 25 == 0) {
            ASSERT_NO_FATAL_FAILURE(VerifierRangs(ATable)) << e;
        }
    }
    ASSERT_NO_FATAL_FAILURE(VerifierRangs(ATable));
}

} // namespace

TEST_F(TEssaiTransactions, RangsSuiventCreationsSuppressionsVidagesEtRollback) {
    std::mt19937 alea(11);
    ASSERT_NO_FATAL_FAILURE(MelangerEtVerifierRangs(Tables.Dates, alea, 3000));
    // Many freed numbers below the last rows, then a level that empties the table, refills
    // it past its old slots and is given back.
    for (uint32_t n = Tables.Dates.Base() + 1;
         n <= Tables.Dates.Base() + Tables.Dates.NombreEmplacements(); n += 3)
        Tables.Dates.SupprimerNumeros(&n, 1);
    ASSERT_NO_FATAL_FAILURE(VerifierRangs(Tables.Dates));
    const TCardinalDynArray avant = Tables.Dates.TousLesNumeros();
    {
        const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
        ASSERT_NO_FATAL_FAILURE(MelangerEtVerifierRangs(Tables.Dates, alea, 500));
        Tables.Dates.Vider();
        ASSERT_NO_FATAL_FAILURE(MelangerEtVerifierRangs(Tables.Dates, alea, 1500));
        t->Rollback();
    }
    EXPECT_EQ(Tables.Dates.TousLesNumeros(), avant);
    ASSERT_NO_FATAL_FAILURE(VerifierRangs(Tables.Dates));
    // Out of range, the ranks go on over the numbers that are not freed.
    const TXiDatesCourant &d = Tables.Dates;
    EXPECT_EQ(d.NumeroDeRangCreation(d.NombreArticles() + 2),
              d.Base() + d.NombreEmplacements() + 2);
    EXPECT_EQ(d.NumeroDeRangCreation(0), d.Base());
    ASSERT_NO_FATAL_FAILURE(MelangerEtVerifierRangs(Tables.Dates, alea, 300));
}

TEST_F(TEssaiTransactions, RollbackRendLignesIndexCompteursEtNumerosLibres) {
    for (const CasMelange &c : KCasMelange) {
        SCOPED_TRACE(c.Graine);
        if (c.Vider) {
            // The last slot freed: an emptied table given back must free it again.
            const uint32_t dernier = Tables.Dates.Base() + Tables.Dates.NombreEmplacements();
            Tables.Dates.SupprimerNumeros(&dernier, 1);
        }
        const TPhotoTables avant = Photographier(Tables);
        ASSERT_FALSE(avant.ProchainsJours.empty());
        const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
        Melanger(Tables, c.Graine, c.Pas);
        if (c.Vider) {
            Tables.Dates.Vider();
            Melanger(Tables, c.Graine + 100, c.Pas);
        }
        t->Rollback();
        EXPECT_EQ(Photographier(Tables), avant);
        EXPECT_EQ(Stockage->Journal().NombreEntrees(), 0u);

        // The freed numbers are reused in the same order as before.
        const uint32_t n1 =
            Tables.Jours.AjouterIdentifie(TypeJourDeCycle{0, 1000, false, 0, false, QString()});
        const uint32_t n2 =
            Tables.Jours.AjouterIdentifie(TypeJourDeCycle{0, 1001, false, 0, false, QString()});
        EXPECT_EQ(n1, avant.ProchainsJours[0]);
        EXPECT_EQ(n2, avant.ProchainsJours[1]);
        EXPECT_EQ(Tables.Jours.GetExistant(n2).Ident, avant.Entetes[2] + 2);
        Tables.Jours.SupprimerNumeros(TCardinalDynArray{n1, n2});
        const uint32_t d1 = Tables.Dates.Ajouter(TypeDateDeJourCycle{});
        EXPECT_EQ(d1, avant.ProchainsDates[0]);
        Tables.Dates.SupprimerNumeros(&d1, 1);
    }
}

TEST_F(TEssaiTransactions, NiveauxImbriques) {
    const TPhotoTables debut = Photographier(Tables);
    const TPtr<ITransactionBase> externe = Stockage->DebuterTransaction(false);
    Melanger(Tables, 11, 200);
    const TPhotoTables apresExterne = Photographier(Tables);

    // An inner level rolled back alone gives back only its own changes.
    TPtr<ITransactionBase> interne = externe->DebuterTransaction(false);
    EXPECT_EQ(interne->Niveau(), 2);
    Melanger(Tables, 12, 200);
    interne->Rollback();
    EXPECT_EQ(Photographier(Tables), apresExterne);

    // A committed inner level joins the enclosing one, whose rollback undoes it too.
    interne = externe->DebuterTransaction(false);
    Melanger(Tables, 13, 200);
    TPtr<ITransactionBase> troisieme = interne->DebuterTransaction(false);
    Melanger(Tables, 14, 200);
    troisieme->Commit();
    interne->Commit();
    EXPECT_NE(Photographier(Tables), apresExterne);
    externe->Rollback();
    EXPECT_EQ(Photographier(Tables), debut);
}

TEST_F(TEssaiTransactions, CommitExterneRendLesChangementsDefinitifs) {
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    Melanger(Tables, 21, 300);
    const TPtr<ITransactionBase> i = t->DebuterTransaction(false);
    Melanger(Tables, 22, 300);
    i->Commit();
    const TPhotoTables apres = Photographier(Tables);
    EXPECT_GT(Stockage->Journal().NombreEntrees(), 0u);
    t->Commit();
    EXPECT_EQ(Stockage->Journal().NombreEntrees(), 0u);
    EXPECT_EQ(Photographier(Tables), apres);
    // Nothing is recorded outside a transaction.
    Melanger(Tables, 23, 50);
    EXPECT_EQ(Stockage->Journal().NombreEntrees(), 0u);
}

TEST_F(TEssaiTransactions, UneImageParLigneEtParNiveau) {
    const uint32_t n = *Tables.Jours.begin();
    TypeJourDeCycle j = Tables.Jours.GetExistant(n);
    const TypeJourDeCycle origine = j;
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    for (int32_t k = 0; k < 50; ++k) {
        j.NomAffiche = QString::number(k);
        ASSERT_TRUE(Tables.Jours.Modifier(n, j));
    }
    EXPECT_EQ(Stockage->Journal().NombreEntrees(), 1u);
    {
        const TPtr<ITransactionBase> i = t->DebuterTransaction(false);
        j.NomAffiche = QStringLiteral("interne");
        Tables.Jours.Modifier(n, j);
        Tables.Jours.Modifier(n, j);
        EXPECT_EQ(Stockage->Journal().NombreEntrees(), 2u);
        i->Rollback();
    }
    EXPECT_EQ(Tables.Jours.GetExistant(n).NomAffiche, QStringLiteral("49"));
    t->Rollback();
    EXPECT_EQ(Tables.Jours.GetExistant(n).NomAffiche, origine.NomAffiche);
}

// Keys moved from row to row inside one level: the rows are given back from their first
// images, so a unique index meets the same key twice on the way and must end right.
TEST_F(TEssaiTransactions, ClesUniquesEchangeesDansUnNiveau) {
    Tables.Jours.Vider();
    auto jour = [](int32_t AIndice) {
        return TypeJourDeCycle{0, AIndice, false, 0, false, QString()};
    };
    const uint32_t a = Tables.Jours.Ajouter(jour(1));
    const uint32_t b = Tables.Jours.Ajouter(jour(2));
    const uint32_t c = Tables.Jours.Ajouter(jour(3));
    const TPhotoTables avant = Photographier(Tables);
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    ASSERT_TRUE(Tables.Jours.Modifier(a, jour(10)));
    ASSERT_TRUE(Tables.Jours.Modifier(c, jour(4)));
    ASSERT_TRUE(Tables.Jours.Modifier(a, jour(3)));
    ASSERT_TRUE(Tables.Jours.Modifier(b, jour(1)));
    Tables.Jours.SupprimerNumeros(TCardinalDynArray{b});
    ASSERT_EQ(Tables.Jours.Ajouter(jour(2)), b);
    t->Rollback();
    // The keys given back are checked again, before anything reads the index.
    EXPECT_EQ(Tables.Jours.Ajouter(jour(2)), 0u);
    EXPECT_FALSE(Tables.Jours.Modifier(a, jour(3)));
    EXPECT_EQ(Photographier(Tables), avant);
    TypeJourDeCycle cle = jour(3);
    EXPECT_EQ(Tables.ParIndice->NumeroDeCle(&cle), c);
    EXPECT_EQ(Tables.ParIndice->Numeros(), (TCardinalDynArray{a, b, c}));
}

TEST_F(TEssaiTransactions, CurseurSuitLesLignesRendues) {
    auto &courant = Tables.Dates.Courant();
    const uint32_t n = *Tables.Dates.begin();
    ASSERT_TRUE(courant.Acceder(n));
    const double date = courant.Contenu().Date;
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    TypeDateDeJourCycle d = Tables.Dates.GetExistant(n);
    d.Date = date + 1000;
    Tables.Dates.Modifier(n, d);
    EXPECT_EQ(courant.Contenu().Date, date + 1000);
    t->Rollback();
    EXPECT_EQ(courant.Numero(), n);
    EXPECT_EQ(courant.Contenu().Date, date);

    // Positions that deletions cleared come back with their rows.
    const uint32_t m = Tables.Dates.NumeroDeRangCreation(2);
    courant.Sauver();
    ASSERT_TRUE(courant.Acceder(m));
    const double dateM = courant.Contenu().Date;
    for (const bool vider : {false, true}) {
        SCOPED_TRACE(vider);
        const TPtr<ITransactionBase> t1 = Stockage->DebuterTransaction(false);
        if (vider)
            Tables.Dates.Vider();
        else
            Tables.Dates.SupprimerNumeros(TCardinalDynArray{n, m});
        EXPECT_FALSE(courant.EstPositionne());
        t1->Rollback();
        EXPECT_EQ(courant.Numero(), m);
        EXPECT_EQ(courant.Contenu().Date, dateM);
    }
    ASSERT_TRUE(courant.Restaurer());
    EXPECT_EQ(courant.Numero(), n);

    // On a row that the rollback takes away, no article is current any more.
    const TPtr<ITransactionBase> t2 = Stockage->DebuterTransaction(false);
    const uint32_t cree = Tables.Dates.Ajouter(TypeDateDeJourCycle{1, 1, 46000.0, false});
    ASSERT_TRUE(courant.Acceder(cree));
    t2->Rollback();
    EXPECT_FALSE(courant.EstPositionne());
}

TEST_F(TEssaiTransactions, TableRetireeGardeSesChangements) {
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    const uint32_t j =
        Tables.Jours.AjouterIdentifie(TypeJourDeCycle{0, 5000, false, 0, false, QString()});
    const uint32_t d = Tables.Dates.Ajouter(TypeDateDeJourCycle{1, 1, 46000.0, false});
    Stockage->RetirerTable(Tables.Dates);
    t->Rollback();
    EXPECT_FALSE(Tables.Jours.Existe(j));
    EXPECT_TRUE(Tables.Dates.Existe(d));
    Stockage->AjouterTable(Tables.Dates);
}

// A row written back by the rollback with the key an index sorted it under keeps its one
// entry there; the row deleted afterwards leaves no entry behind.
TEST_F(TEssaiTransactions, LigneRendueAvecSaCleGardeUneEntree) {
    struct CasChange {
        const char *Nom;
        void (*Changer)(TypeJourDeCycle &);
    };
    const CasChange cas[] = {
        {"aucune cle", [](TypeJourDeCycle &j) { j.DemiJourneesLibres += 1; }},
        {"nom seul", [](TypeJourDeCycle &j) { j.NomAffiche += QStringLiteral("x"); }},
        {"indice seul", [](TypeJourDeCycle &j) { j.Indice += 100000; }},
    };
    for (const CasChange &c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = *Tables.Jours.begin();
        TypeJourDeCycle j = Tables.Jours.GetExistant(n);
        const TPhotoTables avant = Photographier(Tables);
        const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
        c.Changer(j);
        ASSERT_TRUE(Tables.Jours.Modifier(n, j));
        t->Rollback();
        EXPECT_EQ(Photographier(Tables), avant);
        Tables.Jours.SupprimerNumeros(TCardinalDynArray{n});
        for (const TIndexComparaison_ *ix :
             {static_cast<const TIndexComparaison_ *>(Tables.ParIndice),
              static_cast<const TIndexComparaison_ *>(Tables.ParNom)}) {
            EXPECT_EQ(ix->Nombre(), Tables.Jours.NombreArticles());
            EXPECT_EQ(ix->RangDeNumero(n), 0);
            EXPECT_FALSE(ix->Numeros().contains(n));
        }
    }
}

// A table freed while it still sends its changes to the store leaves the journal with its
// entries made final: neither the rollback nor the store's end reach it afterwards.
TEST(JournalTransactions, TableLibereeQuittantLeJournal) {
    PourRollbackEtCommit([](TBaseTransMemoire &AStockage, ITransactionBase &) {
        {
            TXiJoursIdentifies jours;
            jours.AjouterIdentifie(TypeJourDeCycle{0, 1, false, 0, false, QStringLiteral("lundi")});
            AStockage.AjouterTable(jours);
            const uint32_t n = jours.AjouterIdentifie(
                TypeJourDeCycle{0, 2, false, 0, false, QStringLiteral("mardi")});
            TypeJourDeCycle j = *static_cast<const TypeJourDeCycle *>(jours.Contenu(1));
            j.NomAffiche = QStringLiteral("dimanche");
            jours.ModifierArticle(1, &j);
            jours.SupprimerNumeros(&n, 1);
            EXPECT_GT(AStockage.Journal().NombreEntrees(), 0u);
        }
        EXPECT_EQ(AStockage.Journal().NombreEntrees(), 0u);
    });
}

// A table taken out of the journal while a level is open, then freed with its cursor and a
// number set that the level touched, as a base does when it goes: their entries leave with
// the table, so neither the end of the level nor the store's end reach them afterwards.
TEST(JournalTransactions, TableRetireeAvecSonCurseurEtSonEnsemble) {
    struct TDatesEtSelection {
        TXiDatesCourant Dates;
        TEnsembleNumerosArticles Selection{Dates};
    };
    PourRollbackEtCommit([](TBaseTransMemoire &AStockage, ITransactionBase &) {
        {
            TDatesEtSelection t;
            const uint32_t a = t.Dates.Ajouter(TypeDateDeJourCycle{1, 1, 45000.0, false});
            t.Dates.Ajouter(TypeDateDeJourCycle{2, 2, 45001.0, false});
            AStockage.AjouterTable(t.Dates);
            ASSERT_TRUE(t.Dates.Courant().Acceder(a));
            t.Dates.Courant().Sauver();
            t.Selection.Add(a);
            // The cursor journals the positions it loses, the set the number that leaves.
            t.Dates.SupprimerNumeros(&a, 1);
            t.Selection.Add(a + 1);
            AStockage.RetirerTable(t.Dates);
            EXPECT_EQ(AStockage.Journal().NombreEntrees(), 0u);
        }
        EXPECT_EQ(AStockage.Journal().NombreEntrees(), 0u);
    });
}
