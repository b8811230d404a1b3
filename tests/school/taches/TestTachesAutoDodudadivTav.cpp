/*
 * Runs the automatic backup and archiving tasks of a school base on a temporary folder, with a
 * test clock and a shared log of calls. SetUp fills the base's settings, then creates the tasks
 * object, which attaches itself to the base. Tests reopen the base through FBase, move the clock
 * with Avancer, let due tasks run with Passe or ask for a backup or archive by hand, then compare
 * the log, the settings and the files on disk with what is expected.
 */
#include "school/taches/TachesAutoDodudadivTav.h"

#include "school/taches/BaseTachesEssai.h"
#include "school/taches/FauxServicesTaches.h"

#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresSauvegarde.h"

#include "data/net/ModeAccesApplication.h"
#include "school/parametres/ParametresCPArchivage.h"
#include "school/parametres/ParametresCPSauvegarde.h"
#include "school/taches/ControleEtatApplication.h"
#include "school/taches/SauvegardeBaseVuzMonoUnique.h"
#include "school/taches/TachesAutoDizudo.h"
#include "school/types/OptionsArchivage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The archive names are built from this moment: 4 July 2018 at 14:05 gives "20180704_14h05".
const TDateTime Depart = QDateTimeEnDateTime(QDateTime(QDate(2018, 7, 4), QTime(14, 5)));

// A sysfs tree in which the disk under ADossier is removable.
void FauxSysfsAmovible(const QTemporaryDir &ASysfs, const QString &ADossier) {
    // The tree is keyed by device number: if the folder lies on device 8:1, "dev/block/8:1" must
    // lead to the folder holding "removable". The number is therefore read from the real folder.
    // An ASSERT that fails here leaves only this helper, and the calling test goes on.
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(ADossier).constData(), &etat), 0);
    const QString disque = ASysfs.filePath("devices/sdb");
    ASSERT_TRUE(QDir().mkpath(disque));
    ASSERT_TRUE(QDir().mkpath(ASysfs.filePath("dev/block")));
    QFile r(disque + "/removable");
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    r.write("1\n");
    // Closing flushes the buffered "1" to disk before other code opens the file.
    r.close();
    ASSERT_TRUE(QFile::link(
        disque,
        ASysfs.filePath(
            QStringLiteral("dev/block/%1:%2").arg(major(etat.st_dev)).arg(minor(etat.st_dev)))));
}

class TachesAutoDodudadivTav : public ::testing::Test {
protected:
    void SetUp() override {
        FServices->Base = FBase.Base.get();
        // The archive builder writes in the same list as the backup service, so a test can check
        // the order between backups and archives.
        FConstructeur.Journal = &FServices->Appels;
        TParametresCPArchivage *archivage = FBase.Base->ParametresArchivageDodudadiv;
        archivage->SetArchivageActif(true);
        archivage->SetRepertoireArchivage(FDossier.filePath("Archives"));
        archivage->SetNombreArchivesMax(15);
        // Hours are fractions of a day, so 13.0 / 24 is 13:00.
        archivage->SetHeureArchivage(13.0 / 24);
        TParametresCPSauvegarde *sauvegarde = FBase.Base->ParametresSauvegarde;
        sauvegarde->SetSauvegardeActive(true);
        // 24 backups a day means one every 60 minutes, the interval SauvegardePeriodique steps
        // through.
        sauvegarde->SetFrequenceSauvegarde(24);
        sauvegarde->SetRepertoireSauvegarde(FDossier.filePath("Sauvegardes"));
        // The tasks get plain pointers to the base and its net, which FBase keeps alive.
        FTaches =
            Creer<TTachesAutoDodudadivTav>(TPtr<IInterface>(), TPtr<IControleurEtatApplication>(),
                                           FBase.Net.get(), FBase.Base.get(), true);
    }
    void TearDown() override {
        // The sysfs root is static, shared by the whole process. DossierDesSauvegardes changes it,
        // so it is put back here for the tests that follow.
        TSauvegardeBaseVuzMonoUnique::DefinirRacineSysfs(QStringLiteral("/sys"));
        // The tasks go before the services are shut down. Left to the member's own destruction,
        // they would outlive Finaliser.
        FTaches = nullptr;
        TServicesApplication::Finaliser();
    }
    QStringList Archives() const { return FichiersDe(FDossier.filePath("Archives")); }
    // Keeps the log's order and drops the other kinds of lines, so that a test on backups need not
    // list the archives.
    QStringList Appels(const QString &ADebut) const {
        QStringList r;
        for (const QString &a : FServices->Appels)
            if (a.startsWith(ADebut)) r << a;
        return r;
    }

    // Members are built in this order and destroyed in reverse: FBase needs the path of FDossier
    // and the procedure of FServices, so both must come before it.
    QTemporaryDir FDossier;
    THorlogesTaches FHorloges{Depart};
    TPtr<TServicesTachesEssai> FServices = Creer<TServicesTachesEssai>();
    TBaseTachesEssai FBase{FDossier.filePath(QStringLiteral("College.tav")),
                           FServices->Procedure()};
    TConstructeurArchiveEssai FConstructeur;
    TPtr<TTachesAutoDodudadivTav> FTaches;
};

// The base finds the object under TTachesAutoDizudo though it was created as
// TTachesAutoDodudadivTav. The casts turn each task into its interface pointer, so that the
// comparison is between addresses of the same part of the object.
TEST_F(TachesAutoDodudadivTav, EnregistreeDansLaBase) {
    EXPECT_EQ(FBase.Base->Get<TTachesAutoDizudo>(), FTaches.get());
    EXPECT_EQ(FTaches->GetTacheSauvegarde().get(),
              static_cast<ITachePlanifiee *>(FTaches->Sauvegarde()->Tache()));
    EXPECT_EQ(FTaches->GetTacheArchivage().get(),
              static_cast<ITachePlanifiee *>(FTaches->Archivage()->Tache()));
}

// Openings in modification switch every task on and archive as the options say; an
// opening in consultation switches them off and archives nothing.
TEST_F(TachesAutoDodudadivTav, Ouvertures) {
    struct Cas {
        const char *nom;
        TypeOptionsArchivage options;
        bool consultation;
        qsizetype archives;
    };
    // Each count covers two openings. The last case also asks for daily archiving, so consultation
    // alone explains why its archiving task stays off.
    const Cas cas[] = {
        {"first opening of the day", {oaAPremiereOuverture}, false, 1},
        {"every opening", {oaAChaqueOuverture}, false, 2},
        {"in consultation", {oaAChaqueOuverture, oaQuotidien}, true, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share one fixture, so the folder and the list of built archives are emptied to
        // count each case from zero.
        QDir(FDossier.filePath("Archives")).removeRecursively();
        FConstructeur.Construites.clear();
        const TPtr<TModeAccesApplication> mode = Creer<TModeAccesApplication>();
        mode->SetConsultationDemandee(c.consultation);
        // Needs a name: the registration lasts as long as this object, here until the end of the
        // iteration, and must cover both openings.
        const TExtensionTemporaire<IModeAccesApplication> enregistre(mode);
        FBase.Base->ParametresArchivageDodudadiv->SetOptionsArchivage(c.options);
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(FBase.Rouvrir(), QString());
            // Archive names carry the minute, so moving the clock gives the second opening's
            // archive a name of its own.
            THorlogesTaches::Avancer(1);
        }
        EXPECT_EQ(FConstructeur.Construites.size(), c.archives);
        EXPECT_EQ(FTaches->TacheBackup()->GetActif(), !c.consultation);
        EXPECT_EQ(FTaches->GetTacheSauvegarde()->GetActif(), !c.consultation);
        EXPECT_FALSE(FTaches->GetTacheArchivage()->GetActif())
            << "daily archiving is not asked for, or consultation";
    }
    // Before the base closes, every task is switched off.
    FBase.Base->ParametresArchivageDodudadiv->SetOptionsArchivage({oaQuotidien});
    ASSERT_EQ(FBase.Rouvrir(), QString());
    EXPECT_TRUE(FTaches->GetTacheArchivage()->GetActif());
    FBase.Net->Fermer();
    EXPECT_FALSE(FTaches->GetTacheSauvegarde()->GetActif());
    EXPECT_FALSE(FTaches->GetTacheArchivage()->GetActif());
}

// One ".sauv" per base, beside it, or in the backup block's folder when the base lies on a
// removable drive.
TEST_F(TachesAutoDodudadivTav, DossierDesSauvegardes) {
    const QString sauvegardes = FDossier.filePath("Sauvegardes");
    EXPECT_EQ(FTaches->CheminFichierSauvegarde(), FDossier.filePath("College.sauv"));
    QTemporaryDir sysfs;
    FauxSysfsAmovible(sysfs, FDossier.path());
    // From here the folder's own device number leads to a disk marked removable, and the expected
    // path moves from beside the base to the backup folder.
    TSauvegardeBaseVuzMonoUnique::DefinirRacineSysfs(sysfs.path());
    EXPECT_EQ(FTaches->CheminFichierSauvegardePourBase(QStringLiteral("College.tav"), false),
              QDir(sauvegardes).filePath("College.sauv"));
    // An empty name stands for the open base and gives the same path as its file name.
    EXPECT_EQ(FTaches->CheminFichierSauvegardePourBase(QString(), false),
              QDir(sauvegardes).filePath("College.sauv"));
    EXPECT_EQ(FTaches->CheminFichierSauvegardePourBase(QStringLiteral("College.tav"), true),
              QString());
    FTaches->SauvegarderEtArchiverManuellement({omSauvegarde});
    // A real backup confirms the computed path: the file is in the backup folder and only the base
    // remains in its own.
    EXPECT_EQ(FichiersDe(sauvegardes), QStringList{"College.sauv"});
    EXPECT_EQ(FichiersDe(FDossier.path()), QStringList{"College.tav"});
}

// Both at once: the backup first (recorded through the service in the single seat's block,
// whose other settings stay its own), then the archive.
TEST_F(TachesAutoDodudadivTav, SauvegarderEtArchiverManuellement) {
    // The two blocks start with different frequencies, 3 and 24. Finding both unchanged afterwards
    // shows that recording the backup did not copy one block over the other.
    FBase.Base->ParametresSauvegardeDodudadiv->SetFrequenceSauvegarde(3);
    FTaches->SauvegarderEtArchiverManuellement({omSauvegarde, omArchivage});
    const TypeParametresSauvegarde enregistres =
        FBase.Base->ParametresSauvegardeDodudadiv->GetParametresSauvegarde();
    EXPECT_EQ(enregistres.FrequenceSauvegarde, 3);
    EXPECT_EQ(enregistres.CompteurDerniereSauvegarde, 1);
    // The clock has not moved since SetUp, so the recorded date is exactly the starting moment.
    EXPECT_DOUBLE_EQ(enregistres.DateDerniereSauvegarde, Depart);
    EXPECT_EQ(FBase.Base->ParametresSauvegarde->GetParametresSauvegarde().FrequenceSauvegarde, 24);
    EXPECT_EQ(FServices->Appels,
              (QStringList{"sauvegarde 1 1", "archive College_20180704_14h05.arch.zip"}));
    EXPECT_TRUE(QFile::exists(FDossier.filePath("College.sauv")));
    FTaches->SauvegarderEtArchiverManuellement({omSauvegarde});
    // The last number is the backup counter, 2 the second time, while the disk still holds a
    // single "College.sauv" that was replaced.
    EXPECT_EQ(Appels("sauvegarde"), (QStringList{"sauvegarde 1 1", "sauvegarde 1 2"}));
    EXPECT_EQ(FichiersDe(FDossier.path()), (QStringList{"College.sauv", "College.tav"}))
        << "never numbered";
}

// The backup task runs FrequenceSauvegarde times a day once the base is read.
TEST_F(TachesAutoDodudadivTav, SauvegardePeriodique) {
    // Opening the base is what switches the task on, so it comes before the clock moves.
    ASSERT_EQ(FBase.Rouvrir(), QString());
    // One minute short of the 60-minute interval: a pass must find nothing due, and one more
    // minute makes the backup due.
    THorlogesTaches::Avancer(59);
    THorlogesTaches::Passe();
    EXPECT_TRUE(Appels("sauvegarde").isEmpty());
    THorlogesTaches::Avancer(1);
    THorlogesTaches::Passe();
    EXPECT_EQ(Appels("sauvegarde"), QStringList{"sauvegarde 1 1"});
    EXPECT_TRUE(QFile::exists(FDossier.filePath("College.sauv")));
}

// One call reaches the three tasks, even though the base has not been reopened to switch them on.
TEST_F(TachesAutoDodudadivTav, Suspendre) {
    FTaches->Suspendre(true);
    EXPECT_TRUE(FTaches->TacheBackup()->EstSuspendue());
    EXPECT_TRUE(FTaches->Sauvegarde()->Tache()->EstSuspendue());
    EXPECT_TRUE(FTaches->Archivage()->Tache()->EstSuspendue());
    FTaches->Suspendre(false);
    EXPECT_FALSE(FTaches->Archivage()->Tache()->EstSuspendue());
}

} // namespace
