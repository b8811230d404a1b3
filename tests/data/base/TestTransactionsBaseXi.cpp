#include "data/base/BaseEssai.h"

#include "core/services/InvocateurMultiple.h"
#include "core/socle/Exceptions.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A store that reports a writing state, as a stored form does.
class TStockageAvecEtat : public TBaseTransMemoire, public IEtatStockageBase {
    TAV_INTERFACES(TStockageAvecEtat, TBaseTransMemoire, IEtatStockageBase)
public:
    using TBaseTransMemoire::TBaseTransMemoire;
    bool EtatStockage() override { return Etat; }
    bool Etat = true;
};

// The test base on a memory store, with rows made and some deleted, so that creations
// reuse freed numbers.
struct TEssaiTransactionsBase : ::testing::Test {
    TPtr<TBaseXiEssai> Base = Creer<TBaseXiEssai>();
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>(Base.get());
    TBaseXiEssai &B = *Base;
    uint32_t Classes[3] = {};
    uint32_t Eleves[3] = {};
    uint32_t Publication = 0;

    TEssaiTransactionsBase() {
        TSetupBaseXi(B, TPtr<IBaseTrans>(Stockage.get()));
        for (uint32_t &c : Classes) c = B.XiClasse->Creer(TypeClasseRef{0, u"classe"_s});
        B.XiClasse->ClasseVide = Classes[0];
        B.XiClasse->Protegees.Add(Classes[0]);
        B.XiClasse->Protegees.Add(Classes[2]);
        Eleves[0] = B.XiEleve->Creer(TypeEleveRef{0, Classes[0], 0, u"Lina"_s});
        Eleves[1] = B.XiEleve->Creer(TypeEleveRef{0, Classes[1], Classes[0], u"Marc"_s});
        Eleves[2] = B.XiEleve->Creer(TypeEleveRef{0, Classes[1], 0, u"Anne"_s});
        B.XiEleve->Supprimer(TCardinalDynArray{Eleves[2]});
        Publication = B.XiPublication->Creer(TypePublicationRef{0, 0, u"bulletin"_s});
        B.XiDocument->Creer(
            TypeDocumentRef{0, TypeGenreRessourceRef::grClasse, Classes[2], {Publication, u"a"_s}});
        B.ParametresHoraire->SetPlacesParSequence(2);
    }

    // Creations, changes and deletions over every table, references and keys included,
    // the block changed twice and the counters.
    void Changer(int32_t AGraine) {
        const QString g = QString::number(AGraine);
        const uint32_t c = B.XiClasse->Creer(TypeClasseRef{0, u"nouvelle "_s + g});
        B.XiClasse->Protegees.Add(c);
        TypeEleveRef e = *B.XiEleve->GetArticleExistant(Eleves[0]);
        e.NumeroClasse = c;
        e.Nom = u"Zoé "_s + g;
        B.XiEleve->Modifier(Eleves[0], e);
        B.XiEleve->Creer(TypeEleveRef{0, Classes[2], c, u"Paul "_s + g});
        B.XiEleve->Supprimer(TCardinalDynArray{Eleves[1]});
        // The placeholder row and a protected one: the cell and the set lose it.
        B.XiClasse->Supprimer(TCardinalDynArray{Classes[0]});
        const uint32_t p = B.XiPublication->Creer(
            TypePublicationRef{0, B.XiPublication->IdentDeNumero(Publication), u"annexe "_s + g});
        B.XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grEleve, Eleves[0], {p, g}});
        B.ParametresHoraire->SetPlacesParSequence(3 + uint32_t(AGraine));
        B.ParametresHoraire->SetLibelle(u"horaire "_s + g);
        B.ParametresHoraire->SetPlacesParSequence(9);
        B.RequetesEleve->Compteur.Changer(AGraine);
        B.RequetesVisuEleve->Compteur.Changer(-AGraine);
    }
};

struct TEcouteurBase {
    QStringList Journal;
    void SurTable(const TypeOperationXi &ANotification) {
        QStringList n;
        for (uint32_t x : ANotification.Numeros) n.append(QString::number(x));
        Journal.append(QStringLiteral("%1 %2 %3")
                           .arg(ANotification.Table->NomClasse())
                           .arg(ANotification.Operation)
                           .arg(n.join(u',')));
    }
    void SurTransaction(const TEvenementTransaction &AEvenement) {
        static const char *const KNoms[] = {"debut", "commit", "rollback"};
        Journal.append(QStringLiteral("%1 %2")
                           .arg(QLatin1StringView(KNoms[AEvenement.Evenement]))
                           .arg(AEvenement.Niveau));
    }
};

} // namespace

// Without a store a base opens nothing and is never in a transaction.
TEST(TransactionsBaseXi, SansStockage) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    try {
        base->DebuterTransaction(false);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Aucun stockage n'est attaché à la base."_s);
    }
    EXPECT_FALSE(base->TransactionEnCours());
    EXPECT_FALSE(base->EstEnSimulation());
    EXPECT_FALSE(base->EtatStockage());
    // Changes are plain writes.
    base->XiClasse->Creer(TypeClasseRef{0, u"6A"_s});
    base->ParametresHoraire->SetPlacesParSequence(4);
    EXPECT_EQ(base->XiClasse->NombreArticles(), 1);
}

// Levels nest through the base; the simulation flag holds for the levels inside.
TEST_F(TEssaiTransactionsBase, NiveauxEtSimulation) {
    EXPECT_FALSE(B.TransactionEnCours());
    TPtr<ITransactionBase> externe;
    DebuterTransaction(B, externe, true);
    EXPECT_TRUE(B.TransactionEnCours());
    EXPECT_TRUE(B.EstEnSimulation());
    const TPtr<ITransactionBase> interne = B.DebuterTransaction(false);
    EXPECT_EQ(interne->Niveau(), 2);
    EXPECT_EQ(interne->Base(), &B);
    EXPECT_TRUE(B.EstEnSimulation());
    interne->Commit();
    externe->Rollback();
    EXPECT_FALSE(B.TransactionEnCours());
    EXPECT_FALSE(B.EstEnSimulation());
    EXPECT_TRUE(B.DebuterTransaction(false)->EstOuverte());
    EXPECT_FALSE(B.EstEnSimulation());
}

// Tables, indexes, identifier counters, freed numbers, the block and the query objects'
// state come back together; a committed level keeps everything.
TEST_F(TEssaiTransactionsBase, RollbackDeTouteLaBase) {
    for (int32_t graine : {1, 2, 3}) {
        const QStringList avant = Photographier(B);
        const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
        Changer(graine);
        ASSERT_NE(Photographier(B), avant);
        t->Rollback();
        EXPECT_EQ(Photographier(B), avant) << graine;
    }
    B.FaireEnTransaction([&] { Changer(4); });
    const QStringList apres = Photographier(B);
    EXPECT_EQ(B.RequetesEleve->Compteur.Valeur, 4);
    EXPECT_EQ(B.ParametresHoraire->GetPlacesParSequence(), 9u);
    // The next rollback goes back to the committed state, not before it.
    const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
    const uint32_t c = B.XiClasse->Creer(TypeClasseRef{0, u"apres"_s});
    B.XiEleve->Creer(TypeEleveRef{0, c, 0, u"Noé"_s});
    B.ParametresHoraire->SetLibelle(u"apres"_s);
    B.RequetesEleve->Compteur.Changer(50);
    t->Rollback();
    EXPECT_EQ(Photographier(B), apres);
}

// An inner level that raises undoes only its own changes; the outer level goes on and
// commits what it changed itself.
TEST_F(TEssaiTransactionsBase, NiveauInterneQuiEchoue) {
    const TPtr<ITransactionBase> externe = B.DebuterTransaction(false);
    B.XiClasse->Creer(TypeClasseRef{0, u"externe"_s});
    B.ParametresHoraire->SetLibelle(u"externe"_s);
    const QStringList avantInterne = Photographier(B);
    EXPECT_THROW(B.FaireEnTransaction([&] {
        Changer(6);
        throw std::runtime_error("refus");
    }),
                 std::runtime_error);
    EXPECT_EQ(Photographier(B), avantInterne);
    EXPECT_EQ(externe->Niveau(), 1);
    EXPECT_TRUE(externe->EstOuverte());
    externe->Commit();
    EXPECT_EQ(Photographier(B), avantInterne);
    EXPECT_FALSE(B.TransactionEnCours());
}

// Left open inside FaireEnTransaction: the level and the inner one are rolled back, and
// the procedure's own failure is what reaches the caller.
TEST_F(TEssaiTransactionsBase, FaireEnTransactionAvecNiveauOublie) {
    const QStringList avant = Photographier(B);
    TPtr<ITransactionBase> oubliee;
    EXPECT_THROW(B.FaireEnTransaction([&] {
        Changer(7);
        oubliee = B.DebuterTransaction(false);
        B.XiClasse->Creer(TypeClasseRef{0, u"oubliee"_s});
        throw std::runtime_error("refus");
    }),
                 std::runtime_error);
    EXPECT_FALSE(B.TransactionEnCours());
    EXPECT_EQ(Photographier(B), avant);
    oubliee = nullptr;
}

// Table notices reach the base's listeners as the writes happen; the transaction events
// frame them; a rollback sends no per-row notice; nothing reaches table listeners while
// the base's notifications are suspended.
TEST_F(TEssaiTransactionsBase, NotificationsAuxEcouteurs) {
    TEcouteurBase e;
    const auto table = TypeCallbackNotificationXi::De<&TEcouteurBase::SurTable>(&e);
    const auto transaction =
        TMethode<TNotifEvenementTransaction>::De<&TEcouteurBase::SurTransaction>(&e);
    const auto invocateur =
        GetInvocateurMethode<TNotifEvenementTransaction>(*Stockage->GetGestionnaireInvocateurs());
    ASSERT_TRUE(B.Publisher().AbonnerTable(table, *B.XiClasse));
    invocateur->Abonner(transaction);

    uint32_t n = 0;
    B.FaireEnTransaction([&] { n = B.XiClasse->Creer(TypeClasseRef{0, u"6B"_s}); });
    {
        const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
        B.XiClasse->Supprimer(TCardinalDynArray{n});
        t->Rollback();
    }
    B.Publisher().SuspendreNotifications();
    B.FaireEnTransaction([&] { B.XiClasse->Creer(TypeClasseRef{0, u"6C"_s}); });
    B.Publisher().ReprendreNotifications();

    const QString s = QString::number(n);
    EXPECT_EQ(e.Journal, (QStringList{u"debut 1"_s, u"TXiClasseRef 1 0"_s, u"TXiClasseRef 2 "_s + s,
                                      u"commit 1"_s, u"debut 1"_s, u"TXiClasseRef 5 "_s + s,
                                      u"TXiClasseRef 6 "_s + s, u"rollback 1"_s, u"debut 1"_s,
                                      u"commit 1"_s}));
    EXPECT_TRUE(B.XiClasse->Existe(n));
    invocateur->Desabonner(transaction);
    B.Publisher().DesabonnerTable(table, *B.XiClasse);
}

// A table or a query object registered after the store is attached follows the base's
// transactions too; the store is not changed while a transaction is open, and a new
// store takes the tables over.
TEST_F(TEssaiTransactionsBase, StockageEtObjetsAjoutesEnsuite) {
    TXiClasseRef *ajoutee = B.AjouterTable(std::make_unique<TXiClasseRef>());
    TRequetesEssai *requetes = B.AjouterRequetes(
        Creer<TRequetesEssai>(u"RequetesAjoutees"_s, *B.XiEleve, *B.ParametresHoraire));
    {
        const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
        ajoutee->Creer(TypeClasseRef{0, u"ajoutee"_s});
        requetes->Compteur.Changer(5);
        const TPtr<TBaseTransMemoire> autre = Creer<TBaseTransMemoire>(Base.get());
        EXPECT_THROW(B.AttacherStockage(TPtr<IBaseTrans>(autre.get())), Exception);
        EXPECT_EQ(B.Stockage(), static_cast<IBaseTrans *>(Stockage.get()));
        t->Rollback();
    }
    EXPECT_EQ(ajoutee->NombreArticles(), 0);
    EXPECT_EQ(requetes->Compteur.Valeur, 0);

    const TPtr<TStockageAvecEtat> autre = Creer<TStockageAvecEtat>(Base.get());
    EXPECT_FALSE(B.EtatStockage());
    TSetupBaseXi(B, TPtr<IBaseTrans>(autre.get()));
    EXPECT_TRUE(B.EtatStockage());
    autre->Etat = false;
    EXPECT_FALSE(B.EtatStockage());
    const QStringList avant = Photographier(B);
    {
        const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
        EXPECT_FALSE(Stockage->EstEnTransaction());
        Changer(8);
        ajoutee->Creer(TypeClasseRef{0, u"ajoutee"_s});
        requetes->Compteur.Changer(6);
        t->Rollback();
    }
    EXPECT_EQ(Photographier(B), avant);
    EXPECT_EQ(ajoutee->NombreArticles(), 0);
    EXPECT_EQ(requetes->Compteur.Valeur, 0);
}

namespace {
// A test base on a memory store made for it, which AStockage keeps.
TPtr<TBaseXiEssai> BaseSurStockage(TPtr<TBaseTransMemoire> &AStockage) {
    TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    AStockage = Creer<TBaseTransMemoire>(base.get());
    TSetupBaseXi(*base, TPtr<IBaseTrans>(AStockage.get()));
    return base;
}
} // namespace

// A base freed while a level is open leaves its changes as they are; the level released
// afterwards touches nothing of it.
TEST(TransactionsBaseXi, BaseLibereePendantUneTransaction) {
    TPtr<ITransactionBase> t;
    TPtr<TBaseTransMemoire> stockage;
    {
        const TPtr<TBaseXiEssai> base = BaseSurStockage(stockage);
        const uint32_t c = base->XiClasse->Creer(TypeClasseRef{0, u"6A"_s});
        t = base->DebuterTransaction(false);
        base->XiEleve->Creer(TypeEleveRef{0, c, 0, u"Lina"_s});
        base->XiClasse->Creer(TypeClasseRef{0, u"6B"_s});
        base->ParametresHoraire->SetPlacesParSequence(3);
        base->RequetesEleve->Compteur.Changer(2);
    }
    EXPECT_EQ(stockage->Journal().NombreEntrees(), 0u);
    // The level and its store no longer lead to the freed base.
    EXPECT_EQ(t->Base(), nullptr);
    EXPECT_EQ(stockage->Base(), nullptr);
    t->Rollback();
    EXPECT_FALSE(stockage->EstEnTransaction());
}

// The same with a level that touched a table's cursor, number set and cell: however the
// level ends afterwards (rollback, commit, released open), it reaches none of them.
TEST(TransactionsBaseXi, BaseLibereeAvecCurseurEnsembleEtCelluleTouches) {
    const struct {
        const char *Nom;
        void (*Fermer)(TPtr<ITransactionBase> &ATransaction);
    } cas[] = {
        {"rollback", [](TPtr<ITransactionBase> &t) { t->Rollback(); }},
        {"commit", [](TPtr<ITransactionBase> &t) { t->Commit(); }},
        {"niveau oublie", [](TPtr<ITransactionBase> &t) { t = nullptr; }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TPtr<ITransactionBase> t;
        TPtr<TBaseTransMemoire> stockage;
        {
            const TPtr<TBaseXiEssai> base = BaseSurStockage(stockage);
            const uint32_t a = base->XiClasse->Creer(TypeClasseRef{0, u"6A"_s});
            base->XiClasse->Creer(TypeClasseRef{0, u"6B"_s});
            t = base->DebuterTransaction(false);
            ASSERT_TRUE(base->XiClasse->Courant().Acceder(a));
            base->XiClasse->Protegees.Add(a);
            base->XiClasse->ClasseVide = a;
            // The cursor journals the position it loses, the set and the cell the number
            // that leaves.
            base->XiClasse->Supprimer(TCardinalDynArray{a});
        }
        EXPECT_EQ(stockage->Journal().NombreEntrees(), 0u);
        c.Fermer(t);
        EXPECT_FALSE(stockage->EstEnTransaction());
    }
}

// What the snapshot does not show: after each rollback the references find their rows
// again, the identifiers lead to the same rows and the next creation takes the number it
// would have taken.
TEST_F(TEssaiTransactionsBase, RequetesApresRollback) {
    struct TCas {
        const char *Nom;
        std::function<void(TEssaiTransactionsBase &)> Changer;
    };
    const TCas cas[] = {
        {"suppressions",
         [](TEssaiTransactionsBase &E) {
             E.B.XiDocument->Supprimer(E.B.XiDocument->TousLesNumeros());
             E.B.XiEleve->Supprimer(E.B.XiEleve->TousLesNumeros());
             E.B.XiClasse->Supprimer(E.B.XiClasse->TousLesNumeros());
         }},
        {"vidage",
         [](TEssaiTransactionsBase &E) {
             E.B.XiDocument->Vider();
             E.B.XiEleve->Vider();
             E.B.XiClasse->Creer(TypeClasseRef{0, u"x"_s});
         }},
        {"niveau interne valide",
         [](TEssaiTransactionsBase &E) {
             E.B.FaireEnTransaction([&] {
                 E.Changer(11);
                 E.B.XiDocument->Supprimer(E.B.XiDocument->TousLesNumeros());
             });
             E.B.XiEleve->Supprimer(E.B.XiEleve->TousLesNumeros());
         }},
    };
    const auto lire = [&] {
        QStringList r;
        for (uint32_t c : B.XiClasse->TousLesNumeros())
            r << QStringLiteral("classe %1 ref=%2 nb=%3 ident->%4")
                     .arg(c)
                     .arg(B.XiClasse->Referencements().EstReference(c))
                     .arg(B.XiClasse->Referencements().NombreDeReferencements(c))
                     .arg(B.XiClasse->NumeroDeIdent(B.XiClasse->IdentDeNumero(c)));
        for (uint32_t e : B.XiEleve->TousLesNumeros())
            r << QStringLiteral("eleve %1 ref=%2 ident->%3")
                     .arg(e)
                     .arg(B.XiEleve->Referencements().EstReference(e))
                     .arg(B.XiEleve->NumeroDeIdent(B.XiEleve->IdentDeNumero(e)));
        for (uint32_t p : B.XiPublication->TousLesNumeros())
            r << QStringLiteral("publication %1 ref=%2")
                     .arg(p)
                     .arg(B.XiPublication->Referencements().EstReference(p));
        return r;
    };
    for (const TCas &c : cas) {
        const QStringList avant = lire();
        const QStringList photo = Photographier(B);
        {
            const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
            c.Changer(*this);
            t->Rollback();
        }
        EXPECT_EQ(lire(), avant) << c.Nom;
        EXPECT_EQ(Photographier(B), photo) << c.Nom;
        EXPECT_THROW(B.XiClasse->Supprimer(TCardinalDynArray{Classes[1]}),
                     EExceptionReferencementArticleSurSuppression)
            << c.Nom;
        // The next creations take the numbers they would have taken.
        const TPtr<ITransactionBase> t = B.DebuterTransaction(false);
        const uint32_t e1 = B.XiEleve->Creer(TypeEleveRef{0, Classes[1], 0, u"a"_s});
        const uint32_t e2 = B.XiEleve->Creer(TypeEleveRef{0, Classes[1], 0, u"b"_s});
        EXPECT_EQ(e1, Eleves[2]) << c.Nom;
        EXPECT_GT(e2, Eleves[1]) << c.Nom;
        t->Rollback();
    }
}

namespace {

// Writes "<provider> <level> commit|rollback <mode>" when its level ends.
class TInfosJournalisees : public TInfosTransactionSupplementaire {
public:
    TInfosJournalisees(QStringList &AJournal, const QString &ANom, int32_t ANiveau)
        : TInfosTransactionSupplementaire(ANom), FJournal(AJournal), FNiveau(ANiveau) {}
    void Rollback(TypeCasSimuRollback AMode) override {
        FJournal << u"%1 %2 rollback %3"_s.arg(FNom).arg(FNiveau).arg(int(AMode));
    }
    void Commit() override {
        FJournal << u"%1 %2 commit"_s.arg(FNom).arg(FNiveau);
        TInfosTransactionSupplementaire::Commit();
    }

private:
    QStringList &FJournal;
    int32_t FNiveau;
};

struct TEssaiFournisseursInfos : TEssaiTransactionsBase {
    QStringList Journal;
    TFournisseurInfosTransaction Fournisseur(const QString &ANom) {
        return [this, ANom](ITransactionBase &ANiveau) {
            return std::make_unique<TInfosJournalisees>(Journal, ANom, ANiveau.Niveau());
        };
    }
};

} // namespace

// Each level, whoever opens it, gets one information per provider in list order, each
// told once at its own level's end; an empty place gives nothing, a provider may decline,
// and a level released open rolls its informations back.
TEST_F(TEssaiFournisseursInfos, InformationsParNiveau) {
    EXPECT_EQ(B.AjouterFournisseurInfosTransaction(Fournisseur(u"a"_s)), 0);
    EXPECT_EQ(B.AjouterFournisseurInfosTransaction({}), 1);
    EXPECT_EQ(B.AjouterFournisseurInfosTransaction([](ITransactionBase &) {
        return std::unique_ptr<TInfosTransactionSupplementaire>();
    }),
              2);
    EXPECT_EQ(B.AjouterFournisseurInfosTransaction(Fournisseur(u"b"_s)), 3);
    {
        const TPtr<ITransactionBase> t1 = B.DebuterTransaction(false);
        EXPECT_NE(t1->TrouverInfosTransactionSupplementaire(u"b"_s), nullptr);
        const TPtr<ITransactionBase> t2 = t1->DebuterTransaction(false);
        const TPtr<ITransactionBase> t3 = Stockage->DebuterTransaction(false);
        t3->Rollback();
        t2->Commit();
        t1->Rollback();
    }
    EXPECT_EQ(Journal, (QStringList{u"a 3 rollback 0"_s, u"b 3 rollback 0"_s, u"a 2 commit"_s,
                                    u"b 2 commit"_s, u"a 1 rollback 0"_s, u"b 1 rollback 0"_s}));
    Journal.clear();
    B.RemplacerFournisseurInfosTransaction(1, Fournisseur(u"x"_s));
    B.RemplacerFournisseurInfosTransaction(0, {});
    {
        const TPtr<ITransactionBase> simulation = B.DebuterTransaction(true);
        B.FaireEnTransaction([] {});
        TPtr<ITransactionBase> oubliee = B.DebuterTransaction(false);
        oubliee = nullptr;
        simulation->Commit();
    }
    EXPECT_EQ(Journal, (QStringList{u"x 2 commit"_s, u"b 2 commit"_s, u"x 2 rollback 1"_s,
                                    u"b 2 rollback 1"_s, u"x 1 commit"_s, u"b 1 commit"_s}));
    EXPECT_FALSE(B.TransactionEnCours());
}

// A store given up is no longer followed; the new one is.
TEST_F(TEssaiFournisseursInfos, ChangementDeStockage) {
    B.AjouterFournisseurInfosTransaction(Fournisseur(u"a"_s));
    const TPtr<TBaseTransMemoire> autre = Creer<TBaseTransMemoire>(Base.get());
    B.AttacherStockage(TPtr<IBaseTrans>(autre.get()));
    Stockage->DebuterTransaction(false)->Commit();
    EXPECT_TRUE(Journal.isEmpty());
    B.DebuterTransaction(false)->Commit();
    EXPECT_EQ(Journal, QStringList{u"a 1 commit"_s});
}
