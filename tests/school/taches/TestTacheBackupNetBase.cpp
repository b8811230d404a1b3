#include "school/taches/TacheBackupNetBase.h"

#include "school/taches/BaseTachesEssai.h"

#include "data/net/ModeAccesApplication.h"
#include "data/transactions/TransactionBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/dates/DateHeure.h"
#include "core/options/OptionsCommunProduits.h"
#include "school/taches/TacheSauvegarde.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const TDateTime Depart = QDateTimeEnDateTime(QDateTime(QDate(2018, 7, 4), QTime(14, 0)));

class TacheBackupNetBase : public ::testing::Test {
protected:
    void TearDown() override {
        if (FTache) FTache->Free();
        FBase.reset();
        OptionsCommunProduits.BackupAutoActif = true;
        TServicesApplication::Finaliser();
    }
    void Ouvrir(const QString &ANom = QStringLiteral("College.tav")) {
        FBase.emplace(FDossier.filePath(ANom));
        FTache = Creer<TTacheBackupNetBase>(FBase->Net.get(), false, 15);
        FTache->SetActif(true);
    }
    QString Copie() const { return FDossier.filePath(QStringLiteral("College.~tav")); }
    // A change, then the period passed.
    void ChangerEtAttendre() {
        FBase->Net->SetModifiee(true);
        THorlogesTaches::Avancer(15);
        THorlogesTaches::Passe();
    }

    QTemporaryDir FDossier;
    THorlogesTaches FHorloges{Depart};
    std::optional<TBaseTachesEssai> FBase;
    TPtr<TTacheBackupNetBase> FTache;
};

TEST_F(TacheBackupNetBase, EcriteApresLaPeriodeSiModifiee) {
    Ouvrir();
    THorlogesTaches::Avancer(15);
    THorlogesTaches::Passe();
    EXPECT_FALSE(QFile::exists(Copie())) << "no unsaved change";
    FBase->Net->SetModifiee(true);
    THorlogesTaches::Avancer(14);
    THorlogesTaches::Passe();
    EXPECT_FALSE(QFile::exists(Copie()));
    THorlogesTaches::Avancer(1);
    THorlogesTaches::Passe();
    ASSERT_TRUE(QFile::exists(Copie()));
    EXPECT_EQ(FTache->DerniereCopie(), Copie());
    EXPECT_TRUE(FBase->Net->EstModifiee()) << "a crash copy is no save";
    // The copy is a base file that reads.
    TBaseTachesEssai lue(FDossier.filePath(QStringLiteral("Autre.tav")));
    lue.Fichier->Fermer();
    EXPECT_EQ(TexteErreur(lue.Net->LireBase(Copie())), QString());
}

// What keeps the copy from being written.
TEST_F(TacheBackupNetBase, JamaisEcrite) {
    struct Cas {
        const char *nom;
        const char *fichier;
        bool consultation;
        bool option;
    };
    const Cas cas[] = {
        {"another extension", "College.dat", false, true},
        {"in consultation", "College.tav", true, true},
        {"option off", "College.tav", false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const TPtr<TModeAccesApplication> mode = Creer<TModeAccesApplication>();
        mode->SetConsultationDemandee(c.consultation);
        const TExtensionTemporaire<IModeAccesApplication> enregistre(mode);
        OptionsCommunProduits.BackupAutoActif = c.option;
        Ouvrir(QString::fromLatin1(c.fichier));
        ChangerEtAttendre();
        EXPECT_EQ(FichiersDe(FDossier.path()), QStringList{QString::fromLatin1(c.fichier)});
        FTache->Free();
        FTache = nullptr;
        FBase.reset();
        QFile::remove(FDossier.filePath(QString::fromLatin1(c.fichier)));
    }
}

// A transaction open when the copy is due holds it off, 10 seconds at a time.
TEST_F(TacheBackupNetBase, RetardeeParUneTransaction) {
    Ouvrir();
    TPtr<ITransactionBase> transaction =
        Interroger<IBaseTrans>(FBase->Net->CommeInterface())->DebuterTransaction(false);
    ChangerEtAttendre();
    EXPECT_FALSE(QFile::exists(Copie()));
    THorlogeTest::Avancer(TTacheSauvegarde::IntervalleSondage);
    THorlogesTaches::Passe();
    EXPECT_FALSE(QFile::exists(Copie()));
    transaction->Commit();
    transaction = nullptr;
    THorlogeTest::Avancer(TTacheSauvegarde::IntervalleSondage - 1);
    THorlogesTaches::Passe();
    EXPECT_FALSE(QFile::exists(Copie()));
    THorlogeTest::Avancer(1);
    THorlogesTaches::Passe();
    EXPECT_TRUE(QFile::exists(Copie()));
}

// A normal save deletes the copy; a failed one keeps it.
TEST_F(TacheBackupNetBase, SuiteAuxEnregistrements) {
    Ouvrir();
    ChangerEtAttendre();
    ASSERT_TRUE(QFile::exists(Copie()));
    FBase->Net->Enregistrer();
    EXPECT_FALSE(QFile::exists(Copie()));
    ChangerEtAttendre();
    ASSERT_TRUE(QFile::exists(Copie()));
    FBase->Fichier->Echouer = true;
    EXPECT_ANY_THROW(FBase->Net->Enregistrer());
    EXPECT_TRUE(QFile::exists(Copie()));
    EXPECT_EQ(FTache->DerniereCopie(), QString());
    EXPECT_TRUE(FTache->GetActif());
}

// A write that fails half way leaves the previous copy as it was and nothing else, and is
// journaled.
TEST_F(TacheBackupNetBase, EchecDEcritureGardeLaCopiePrecedente) {
    const TPtr<TJournalEssai> journal = Creer<TJournalEssai>();
    const TExtensionTemporaire<IAdminJournalEvenement> enregistre(journal);
    Ouvrir();
    ChangerEtAttendre();
    QFile f(Copie());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    FBase->Fichier->Echouer = true;
    ChangerEtAttendre();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    EXPECT_EQ(FichiersDe(FDossier.path()), (QStringList{"College.tav", "College.~tav"}));
    EXPECT_EQ(journal->Entrees,
              QStringList{
                  "SAUVEGARDE 2 Exception levée lors de la sauvegarde automatique : disque plein"});
}

} // namespace
