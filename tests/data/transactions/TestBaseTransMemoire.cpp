/*
 * Exercises the in-memory transaction store through one registered table: nesting, simulation,
 * closing order, forgotten closings and tracing. The fixture subscribes a listener and installs an
 * exception journal, while the informations attached to a level write to the same global list as
 * the listener, so a test can compare one ordered sequence of events. Row checks then show what
 * each commit or rollback left in the table. Levels are normally closed innermost first; separate
 * tests cover what happens when they are not.
 */
#include "core/diagnostics/Trace.h"
#include "core/journaux/JournalException.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/Exceptions.h"
#include "data/tables/coeur/TablesEssai.h"
#include "data/transactions/BaseTransMemoire.h"
#include "data/transactions/InfosTransaction.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// What the listeners and informations saw, in order.
QStringList GVus;

// Writes its own release to GVus too, so a test sees when the level lets go of its informations,
// as well as the call that closed it.
class TInfosEssai : public TInfosTransactionSupplementaire {
public:
    explicit TInfosEssai(const QString &ANom) : TInfosTransactionSupplementaire(ANom) {}
    ~TInfosEssai() override { GVus << "libere " + FNom; }
    void Rollback(TypeCasSimuRollback AEtaitSimulation) override {
        // The numeric value is recorded: the tests below expect 2 for a level opened as a
        // simulation and 0 for an ordinary one.
        GVus << QStringLiteral("rollback %1 %2").arg(FNom).arg(int(AEtaitSimulation));
    }
    void Commit() override {
        GVus << "commit " + FNom;
        TInfosTransactionSupplementaire::Commit();
    }
};

struct TEcouteur {
    void SurEvenement(const TEvenementTransaction &AEvenement) {
        // Indexed by the event's value, so the order of these names must follow that of the
        // enumeration: 0 start, 1 commit, 2 rollback.
        static const char *const noms[] = {"debut", "commit", "rollback"};
        GVus << QStringLiteral("%1 %2")
                    .arg(QLatin1String(noms[AEvenement.Evenement]))
                    .arg(AEvenement.Niveau);
    }
};

// Collects messages in memory. Both entry points fill the same list, so a test checks the text and
// the number of entries, whichever method was called.
class TJournalExceptionEssai : public TObjetInterfacable, public IJournalException {
    TAV_INTERFACES(TJournalExceptionEssai, TObjetInterfacable, IJournalException)
public:
    TJournalExceptionEssai() : TObjetInterfacable(true) {}
    QStringList Lignes;
    void JournaliserException(const Exception &E, const QString &) override {
        Lignes << E.Message();
    }
    void Journaliser(const QString &, const QString &AMessage) override { Lignes << AMessage; }
};

struct TEssaiStockage : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TXiJourDeCycle Jours;
    TEcouteur Ecouteur;
    TCustomTraceur Traceur{QString()};
    TPtr<TJournalExceptionEssai> JournalExceptions = Creer<TJournalExceptionEssai>();

    TEssaiStockage() {
        // GVus is global and would otherwise still hold the entries of the preceding test.
        GVus.clear();
        Stockage->AjouterTable(Jours);
        Stockage->SetTraceur(&Traceur);
        Evenements()->Abonner(
            TMethode<TNotifEvenementTransaction>::De<&TEcouteur::SurEvenement>(&Ecouteur));
        TSingletonDictionnaireExtensions::AjouterExtension(
            IJournalException::IID, TPtr<IInterface>(JournalExceptions->CommeInterface()));
    }
    // Runs before the members are destroyed, so Jours leaves the store while both still exist. The
    // journal was registered outside the fixture and has to be withdrawn explicitly.
    ~TEssaiStockage() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
        Stockage->RetirerTable(Jours);
    }
    TPtr<IInvocateurMultiple<TMethode<TNotifEvenementTransaction>>> Evenements() {
        return GetInvocateurMethode<TNotifEvenementTransaction>(
            *Stockage->GetGestionnaireInvocateurs());
    }
    // The cast is unchecked: it relies on the tracer's stream being a QBuffer.
    QString Trace() { return QString::fromUtf8(static_cast<QBuffer *>(Traceur.Stream())->data()); }
    uint32_t Ajouter(const QString &ANom) {
        return Jours.Ajouter(TypeJourDeCycle{0, 0, false, 0, false, ANom});
    }
};

} // namespace

// A level's mode depends on its own flag and on the levels around it: 2 when it asks for
// simulation itself, 1 when it is merely inside one, 0 otherwise. Flags false, true, false thus
// give 0, 2, 1.
TEST_F(TEssaiStockage, NiveauxEtModes) {
    struct Cas {
        bool Flags[3];
        uint8_t Modes[3];
    };
    const Cas cas[] = {
        {{false, false, false}, {0, 0, 0}},
        {{true, false, false}, {2, 1, 1}},
        {{false, true, false}, {0, 2, 1}},
        {{false, false, true}, {0, 0, 2}},
    };
    for (const Cas &c : cas) {
        EXPECT_FALSE(Stockage->EstEnTransaction());
        // Keeps every level referenced until it is closed, since releasing an open one rolls it
        // back.
        std::vector<TPtr<ITransactionBase>> t;
        for (int32_t k = 0; k < 3; ++k) {
            t.push_back(Stockage->DebuterTransaction(c.Flags[k]));
            auto *m = dynamic_cast<TTransactionBaseMemoire *>(t.back().get());
            ASSERT_TRUE(m);
            EXPECT_EQ(m->Niveau(), k + 1);
            EXPECT_EQ(m->Mode(), c.Modes[k]);
            EXPECT_EQ(Stockage->EstEnSimulation(), c.Modes[k] != 0);
            EXPECT_EQ(Stockage->GetTransactionCourante().get(), t.back().get());
        }
        EXPECT_EQ(Stockage->NombreTransactionsOuvertes(), 3);
        // Innermost first: closing an outer level while inner ones are open raises an exception.
        // The next case also needs a store with no level left.
        for (int32_t k = 2; k >= 0; --k) t[size_t(k)]->Commit();
        EXPECT_FALSE(Stockage->GetTransactionCourante());
    }
}

TEST_F(TEssaiStockage, OrdreDesEvenementsEtDesInformations) {
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(true);
    t->AjouterInfosTransactionSupplementaire(std::make_unique<TInfosEssai>("A"));
    const TPtr<ITransactionBase> i = t->DebuterTransaction(false);
    i->AjouterInfosTransactionSupplementaire(std::make_unique<TInfosEssai>("B"));
    i->AjouterInfosTransactionSupplementaire(std::make_unique<TInfosEssai>("C"));
    EXPECT_EQ(i->TrouverInfosTransactionSupplementaire("C")->FNom, "C");
    // The search stops at the level's own informations: A belongs to the enclosing level and is
    // not found from i.
    EXPECT_EQ(i->TrouverInfosTransactionSupplementaire("A"), nullptr);
    EXPECT_EQ(t->TrouverInfosTransactionSupplementaire("A")->FNom, "A");
    i->Commit();
    t->Rollback();
    // On closing, the listener is told first, then the informations are called in the order they
    // were added, and only then are they released. Both variables still hold their transactions
    // here, so the release comes from the closing itself.
    EXPECT_EQ(GVus,
              QStringList({"debut 1", "debut 2", "commit 2", "commit B", "commit C", "libere B",
                           "libere C", "rollback 1", "rollback A 2", "libere A"}));
    EXPECT_FALSE(t->EstOuverte());
    // Closing twice does nothing.
    GVus.clear();
    t->Rollback();
    t->Commit();
    EXPECT_TRUE(GVus.isEmpty());
}

TEST_F(TEssaiStockage, NiveauInterneQuiEchoueAnnuleSaSeulePart) {
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    const uint32_t garde = Ajouter("gardé");
    // The callers' pattern: commit on success, roll back and raise again otherwise.
    auto essai = [this]() {
        TPtr<ITransactionBase> i = Stockage->DebuterTransaction(false);
        try {
            // One addition and one deletion leave the count at 1 even before the rollback, so when
            // number 1 is the row of garde, it is the Existe check that proves the deletion was
            // undone.
            Ajouter("perdu");
            Jours.SupprimerNumeros(TCardinalDynArray{1});
            throw Exception("échec");
        } catch (...) {
            // Closing before the exception leaves the lambda matters: i would otherwise be
            // released while open and be reported as a forgotten closing.
            i->Rollback();
            throw;
        }
    };
    EXPECT_THROW(essai(), Exception);
    EXPECT_EQ(Jours.NombreArticles(), 1);
    EXPECT_TRUE(Jours.Existe(garde));
    // The outer level is still usable after the inner failure, and its commit keeps the row added
    // before it.
    t->Commit();
    EXPECT_TRUE(Jours.Existe(garde));
}

// Releasing the last reference to an open level acts as a rollback, reported in both the trace and
// the exception journal but without throwing.
TEST_F(TEssaiStockage, OubliDeFermetureALaLiberation) {
    const uint32_t avant = Ajouter("avant");
    const void *adresse = nullptr;
    {
        TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
        t->AjouterInfosTransactionSupplementaire(std::make_unique<TInfosEssai>("A"));
        // The expected message contains the transaction's address, which can no longer be read
        // from t once it is released.
        adresse = t.get();
        Ajouter("oublié");
        Jours.SupprimerNumeros(&avant, 1);
        EXPECT_NO_THROW(t = nullptr);
    }
    // The count was 1 before the level, then 2 after the addition and 1 again after the deletion,
    // so it cannot reveal a missing rollback alone; the next check does.
    EXPECT_EQ(Jours.NombreArticles(), 1);
    EXPECT_TRUE(Jours.Existe(avant));
    EXPECT_FALSE(Stockage->EstEnTransaction());
    const QString texte = TexteOubliFermetureTransaction(adresse);
    EXPECT_TRUE(texte.startsWith("oubli de fermeture de commit ou rollback transaction 0x"));
    EXPECT_TRUE(Trace().contains(texte));
    EXPECT_EQ(JournalExceptions->Lignes, QStringList({texte}));
    EXPECT_EQ(GVus, QStringList({"debut 1", "rollback 1", "rollback A 0", "libere A"}));
}

// Closing the outermost of three levels first raises an exception and rolls everything back, even
// when a commit was requested.
TEST_F(TEssaiStockage, FermetureAvecNiveauxInternesOuverts) {
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit);
        // Both passes share one fixture, so the recorded events and journal lines are emptied
        // between them.
        GVus.clear();
        JournalExceptions->Lignes.clear();
        const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
        Ajouter("externe");
        const TPtr<ITransactionBase> i = t->DebuterTransaction(false);
        Ajouter("interne");
        const TPtr<ITransactionBase> j = i->DebuterTransaction(false);
        try {
            commit ? t->Commit() : t->Rollback();
            // Reached only if the closing did not throw. The explicit try also lets the message be
            // checked, which EXPECT_THROW would not do.
            ADD_FAILURE();
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), "GestionOubliFinTransaction");
        }
        // Nothing committed: every level rolled back, innermost first.
        EXPECT_EQ(Jours.NombreArticles(), 0);
        EXPECT_FALSE(i->EstOuverte());
        EXPECT_FALSE(j->EstOuverte());
        EXPECT_FALSE(Stockage->EstEnTransaction());
        EXPECT_EQ(GVus, QStringList({"debut 1", "debut 2", "debut 3", "rollback 3", "rollback 2",
                                     "rollback 1"}));
        // A single entry, naming the level that was closed too early; the inner levels rolled back
        // along with it add none.
        EXPECT_EQ(JournalExceptions->Lignes,
                  QStringList({TexteOubliFermetureTransaction(t.get())}));
    }
}

// Each transaction yields two lines carrying the same address, one at its start and one at its
// end, and a simulation rolled back has its own wording.
TEST_F(TEssaiStockage, TraceDesTransactions) {
    struct Cas {
        bool Commit;
        bool Simulation;
        const char *Fin;
    };
    const Cas cas[] = {{true, false, "<Commit transaction> "},
                       {false, false, "<ROLLBACK transaction> "},
                       {false, true, "<ROLLBACK sortie simulation> "}};
    for (const Cas &c : cas) {
        // The exact count of two lines below requires a trace emptied of the previous case.
        Traceur.Effacer();
        const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(c.Simulation);
        const QString adresse = TexteAdresse(t.get());
        t->AjouterInfosTransactionSupplementaire(
            std::make_unique<TInfosRollbackTrace>(Traceur, t.get()));
        c.Commit ? t->Commit() : t->Rollback();
        const QStringList lignes = Trace().split("\r\n", Qt::SkipEmptyParts);
        // An assertion that stops the test, because the following checks index both lines.
        ASSERT_EQ(lignes.size(), 2);
        EXPECT_TRUE(lignes[0].endsWith("<Début transaction> " + adresse))
            << lignes[0].toStdString();
        // Only the end of the line is compared, leaving free whatever the tracer puts before the
        // text.
        EXPECT_TRUE(lignes[1].endsWith(QString::fromUtf8(c.Fin) + adresse))
            << lignes[1].toStdString();
    }
}

// A trace that fails when the committed level's information writes its last line: the
// level still ends, and the failure does not leave through the information's release.
TEST_F(TEssaiStockage, TraceQuiEchoueALaFinDuNiveau) {
    // Behaves like the ordinary tracer until EnPanne is set. The using declaration keeps the other
    // TracerChaine overloads visible, which the override would hide.
    struct TTraceurEnPanne : TCustomTraceur {
        using TCustomTraceur::TCustomTraceur;
        using TCustomTraceur::TracerChaine;
        bool EnPanne = false;
        QString TracerChaine(const QString &AChaine) override {
            if (EnPanne) throw Exception(QStringLiteral("trace indisponible"));
            return TCustomTraceur::TracerChaine(AChaine);
        }
    };
    // Declared before t and so destroyed after it. The store keeps the fixture's own tracer, which
    // confines the failure to the information attached below.
    TTraceurEnPanne traceur{QString()};
    const TPtr<ITransactionBase> t = Stockage->DebuterTransaction(false);
    t->AjouterInfosTransactionSupplementaire(
        std::make_unique<TInfosRollbackTrace>(traceur, t.get()));
    const uint32_t n = Ajouter(QStringLiteral("lundi"));
    // Set only now, so that opening the level and adding the row go through normally and the
    // failure can occur only while closing.
    traceur.EnPanne = true;
    // An exception escaping from here would fail the test; the checks after it confirm that the
    // level is closed and the row kept.
    t->Commit();
    EXPECT_FALSE(t->EstOuverte());
    EXPECT_FALSE(Stockage->EstEnTransaction());
    EXPECT_TRUE(Jours.Existe(n));
}
