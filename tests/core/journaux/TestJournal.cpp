#include "core/journaux/Journal.h"

#include "core/journaux/JournalException.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int64_t Mo = 1048576;

// A journal whose period is whatever the test says, in the manner of a monthly journal.
class TJournalTest : public TCustomJournal {
public:
    TJournalTest(const QString &AModele, uint32_t ALimiteMo, TypeTriFichiersJournal ATri = tfjNom)
        : TCustomJournal(QStringLiteral("JournalTest"), AModele, ATri, true, ALimiteMo, true) {}

    QString Periode = QStringLiteral("2024-05");

    QString GetNomFichierPeriode(TDateTime) override { return Dossier() + Periode + Extension(); }
};

void CreerFichier(const QString &ANom, int64_t ATaille) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(ATaille));
}

QStringList NomsDuDossier(const QString &ADossier) {
    return QDir(ADossier).entryList(QDir::Files, QDir::Name);
}

QByteArray Contenu(const QString &AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Journal : public ::testing::Test {
protected:
    QTemporaryDir FRacine;
    QString FDossier = FRacine.filePath(QStringLiteral("Journaux/JournalTest/"));
    QString FModele = FDossier + QStringLiteral(".log");
};

TEST_F(Journal, UnNouveauFichierPurgeLesPlusAnciensAuDelaDeLaLimite) {
    struct Cas {
        const char *nom;
        uint32_t limiteMo;
        QList<int64_t> tailles; // files 2023-10 ... in order, the oldest first
        QStringList restants;
    };
    const Cas cas[] = {
        // 7 MiB of monthly files and 5 MiB allowed: the two oldest go.
        {"sept Mo",
         5,
         {Mo, Mo, Mo, Mo, Mo, Mo, Mo},
         {"2023-12.log", "2024-01.log", "2024-02.log", "2024-03.log", "2024-04.log"}},
        // The total may equal the limit; one byte more and the file at which it passes goes,
        // with every older one, even a small one.
        {"au plus juste", 2, {10, 1, Mo, Mo}, {"2024-03.log", "2024-04.log"}},
        {"sous la limite", 5, {Mo, Mo}, {"2024-03.log", "2024-04.log"}},
        {"sans limite", 0, {3 * Mo, 3 * Mo}, {"2024-03.log", "2024-04.log"}},
        // The newest file alone beyond the limit goes too.
        {"un seul trop gros", 1, {2 * Mo}, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(FDossier).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(FDossier));
        const QStringList mois = {"2023-10", "2023-11", "2023-12", "2024-01",
                                  "2024-02", "2024-03", "2024-04"};
        for (qsizetype i = 0; i < c.tailles.size(); ++i)
            CreerFichier(FDossier + mois[mois.size() - c.tailles.size() + i] + ".log",
                         c.tailles[i]);
        // Neither files of another extension nor folders count or go.
        CreerFichier(FDossier + "autre.txt", 10 * Mo);
        ASSERT_TRUE(QDir().mkpath(FDossier + "dossier.log"));

        const TPtr<TJournalTest> j = Creer<TJournalTest>(FModele, c.limiteMo);
        j->Tracer(QStringLiteral("ligne"));

        QStringList attendus = c.restants;
        attendus << "2024-05.log"
                 << "autre.txt";
        attendus.sort();
        EXPECT_EQ(NomsDuDossier(FDossier).join(' ').toStdString(),
                  attendus.join(' ').toStdString());
        EXPECT_TRUE(QFileInfo(FDossier + "dossier.log").isDir());
    }
}

TEST_F(Journal, LignesDuFichierDeLaPeriode) {
    const TPtr<TJournalTest> j = Creer<TJournalTest>(FModele, 1);
    j->Tracer(QStringLiteral("première"));
    j->Tracer(QStringLiteral("seconde"));
    EXPECT_EQ(Contenu(FDossier + "2024-05.log"), QByteArray("premi\xC3\xA8re\r\nseconde\r\n"));

    // An existing file of the period is appended to, never purged, even beyond the limit.
    CreerFichier(FDossier + "2024-04.log", 2 * Mo);
    j->Tracer(QStringLiteral("troisième"));
    EXPECT_TRUE(QFileInfo::exists(FDossier + "2024-04.log"));

    // A new period: its file starts and the purge runs; the cache leaves the former file.
    j->Periode = QStringLiteral("2024-06");
    j->Tracer(QStringLiteral("juin"));
    EXPECT_EQ(Contenu(FDossier + "2024-06.log"), QByteArray("juin\r\n"));
    EXPECT_FALSE(QFileInfo::exists(FDossier + "2024-04.log"));

    // A file deleted while the journal writes it is made again.
    ASSERT_TRUE(QFile::remove(FDossier + "2024-06.log"));
    j->Tracer(QStringLiteral("encore"));
    EXPECT_EQ(Contenu(FDossier + "2024-06.log"), QByteArray("encore\r\n"));

    // Switched off (through the administration interface), it writes nothing.
    const TPtr<IAdministrationJournal> admin(j.get());
    admin->SetActif(false);
    j->Tracer(QStringLiteral("perdue"));
    EXPECT_EQ(Contenu(FDossier + "2024-06.log"), QByteArray("encore\r\n"));
}

TEST_F(Journal, UneEcritureImpossibleNeRemontePas) {
    // The journal's folder would have to be made under a file.
    CreerFichier(FRacine.filePath("fichier"), 1);
    const TPtr<TJournalTest> j = Creer<TJournalTest>(FRacine.filePath("fichier/sous/.log"), 1);
    EXPECT_NO_THROW(j->Tracer(QStringLiteral("perdue")));
    // A folder that would depend on where the program was started is refused at once.
    EXPECT_THROW(Creer<TJournalTest>(QStringLiteral("Journaux/.log"), 1), EArgumentException);
}

TEST_F(Journal, AdministrationEtDictionnaire) {
    ASSERT_TRUE(QDir().mkpath(FDossier));
    for (const char *n : {"j_10.log", "j_2.log", "j_1.log", "autre.txt"})
        CreerFichier(FDossier + n, 1);
    {
        const TPtr<TJournalTest> j = Creer<TJournalTest>(FModele, 0, tfjNumero);
        const TPtr<IAdministrationJournal> admin = TDictionnaireJournaux::Journal("JournalTest");
        ASSERT_TRUE(admin);
        EXPECT_EQ(admin.get(), static_cast<IAdministrationJournal *>(j.get()));
        EXPECT_EQ(admin->GetNom(), QStringLiteral("JournalTest"));
        EXPECT_EQ(admin->GetTypeContenu(), QStringLiteral("text/plain"));
        EXPECT_TRUE(admin->GetActif());
        EXPECT_TRUE(admin->GetAdministrable());
        EXPECT_EQ(admin->GetNomFichierCourant(), FDossier + "2024-05.log");
        EXPECT_EQ(admin->GetListeFichiers(),
                  QStringList({FDossier + "j_1.log", FDossier + "j_2.log", FDossier + "j_10.log"}));
        EXPECT_TRUE(TDictionnaireJournaux::Noms().contains("JournalTest"));
        // A second journal of the same name hides the first while it exists.
        {
            const TPtr<TJournalTest> autre = Creer<TJournalTest>(FModele, 0);
            EXPECT_EQ(TDictionnaireJournaux::Journal("JournalTest").get(),
                      static_cast<IAdministrationJournal *>(autre.get()));
        }
        EXPECT_EQ(TDictionnaireJournaux::Journal("JournalTest").get(),
                  static_cast<IAdministrationJournal *>(j.get()));
    }
    EXPECT_FALSE(TDictionnaireJournaux::Journal("JournalTest"));
}

// An exception journal that keeps what it is given.
class TJournalExceptionTest : public TObjetInterfacable, public IJournalException {
    TAV_INTERFACES(TJournalExceptionTest, TObjetInterfacable, IJournalException)
public:
    TJournalExceptionTest() : TObjetInterfacable(true) {}
    QStringList Lignes;
    void JournaliserException(const Exception &E, const QString &AContexte) override {
        Lignes << AContexte + " " + E.Message();
    }
    void Journaliser(const QString &AContexte, const QString &AMessage) override {
        Lignes << AContexte + " " + AMessage;
    }
};

TEST(JournaliserException, VersLeJournalEnregistreSeulement) {
    EXPECT_NO_THROW(JournaliserException("avant", "rien"));
    const TPtr<TJournalExceptionTest> j = Creer<TJournalExceptionTest>();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID,
                                                       TPtr<IInterface>(j->CommeInterface()));
    JournaliserException("EnvoyerRequete ()", "échec");
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalException::IID);
    JournaliserException("après", "rien");
    EXPECT_EQ(j->Lignes, QStringList({"EnvoyerRequete () échec"}));
}

} // namespace
