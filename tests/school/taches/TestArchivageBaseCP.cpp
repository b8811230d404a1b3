#include "school/taches/ArchivageBaseDizudo.h"
#include "school/taches/TacheArchivageCP.h"

#include "school/taches/BaseTachesEssai.h"
#include "school/taches/FauxServicesTaches.h"

#include "school/parametres/ParametresArchivage.h"

#include "core/dates/DateHeure.h"
#include "school/parametres/ParametresCPArchivage.h"
#include "school/taches/FenetrePatience.h"
#include "school/types/OptionsArchivage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

TDateTime Moment(int AJour, int AHeure, int AMinute) {
    return QDateTimeEnDateTime(QDateTime(QDate(2018, 7, AJour), QTime(AHeure, AMinute)));
}
const TDateTime Depart = Moment(4, 14, 5);

class ArchivageBaseCP : public ::testing::Test {
protected:
    void SetUp() override {
        FServices->Base = FBase.Base.get();
        FBloc = FBase.Base->ParametresArchivageDodudadiv;
        FBloc->SetArchivageActif(true);
        FBloc->SetOptionsArchivage({oaQuotidien});
        FBloc->SetRepertoireArchivage(Archives());
        FBloc->SetNombreArchivesMax(15);
        FBloc->SetHeureArchivage(13.0 / 24);
        FBloc->SetDateProchainArchivage(Moment(4, 13, 0));
        FTache = Creer<TTacheArchivageCPMultiOptions>(FBase.Net.get(), FBase.Base.get(), FBloc);
        FArchivage = Creer<TArchivageBaseDizudoMultiOptions>(
            FTache.get(), TPtr<IInstanciateurProgression>(), TPtr<IAdminJournalEvenement>(), false);
    }
    void TearDown() override {
        FArchivage->Free();
        FTache->Free();
        TServicesApplication::Finaliser();
    }
    QString Archives() const { return FDossier.filePath(QStringLiteral("Archives")); }
    // An archive of ANom dated the given day of July 2018 at 10:00 plus AMinutes.
    void Poser(const QString &APrefixe, int AJour, int AMinutes = 0) {
        QDir().mkpath(Archives());
        const QString nom = QStringLiteral("%1_201807%2_10h%3.arch.zip")
                                .arg(APrefixe)
                                .arg(AJour, 2, 10, QChar(u'0'))
                                .arg(AMinutes, 2, 10, QChar(u'0'));
        QFile f(QDir(Archives()).filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir FDossier;
    THorlogesTaches FHorloges{Depart};
    TPtr<TServicesTachesEssai> FServices = Creer<TServicesTachesEssai>();
    TBaseTachesEssai FBase{FDossier.filePath(QStringLiteral("College.tav")),
                           FServices->Procedure()};
    TParametresCPArchivage *FBloc = nullptr;
    TPtr<TTacheArchivageCPMultiOptions> FTache;
    TPtr<TArchivageBaseDizudoMultiOptions> FArchivage;
    TConstructeurArchiveEssai FConstructeur;
};

// A manual archive: named after the base and the moment, built over the latest previous
// one with the single seat's companion set, and journaled.
TEST_F(ArchivageBaseCP, ArchiverManuellement) {
    const TPtr<TJournalEssai> journal = Creer<TJournalEssai>();
    const TExtensionTemporaire<IAdminJournalEvenement> enregistre(journal);
    Poser(QStringLiteral("College"), 2);
    Poser(QStringLiteral("College"), 3);
    Poser(QStringLiteral("Lycee"), 3, 30);
    FArchivage->ArchiverManuellement();
    EXPECT_EQ(FConstructeur.Construites,
              QStringList{"College_20180704_14h05.arch.zip College_20180703_10h00.arch.zip 575"});
    ASSERT_EQ(journal->Entrees.size(), 1);
    EXPECT_TRUE(journal->Entrees.first().startsWith(
        "ARCHIVAGE 1 SauvegarderManuellement\r\nSuccès archivage-"));
    EXPECT_FALSE(FArchivage->AucuneArchiveAujourdhui());
    EXPECT_EQ(FArchivage->DerniereArchive(QString()),
              QStringLiteral("College_20180704_14h05.arch.zip"));
}

// Pruning after an archive: the base's own archives down to NombreArchivesMax; another
// base's, one whose name differs only in case included, are left alone; after a failed
// build nothing is deleted.
TEST_F(ArchivageBaseCP, Elagage) {
    for (int jour = 1; jour <= 15; ++jour) Poser(QStringLiteral("College"), jour);
    for (int jour = 1; jour <= 17; ++jour) Poser(QStringLiteral("college"), jour);
    FConstructeur.Erreur = QStringLiteral("zip refusé");
    QStringList rapport;
    EXPECT_TRUE(FArchivage->Archiver(rapport));
    EXPECT_EQ(FichiersDe(Archives()).size(), 32);
    EXPECT_EQ(rapport.last(), "Echec archivage (zip refusé) - " +
                                  QDir(Archives()).filePath("College_20180704_14h05.arch.zip") +
                                  ")");
    EXPECT_EQ(FServices->Appels, QStringList{"échec 04/07/2018"});
    FConstructeur.Erreur.clear();
    EXPECT_TRUE(FArchivage->Archiver(rapport));
    const QStringList restes = FichiersDe(Archives());
    EXPECT_EQ(restes.size(), 32);
    EXPECT_FALSE(restes.contains("College_20180701_10h00.arch.zip"));
    EXPECT_TRUE(restes.contains("College_20180704_14h05.arch.zip"));
    EXPECT_TRUE(restes.contains("college_20180701_10h00.arch.zip"));
}

// A build that fails after writing part of the archive leaves nothing behind, so pruning
// keeps every good archive; one of the same minute comes back whole.
TEST_F(ArchivageBaseCP, ConstructionInterrompue) {
    for (int jour = 1; jour <= 15; ++jour) Poser(QStringLiteral("College"), jour);
    FConstructeur.ErreurApresEcriture = QStringLiteral("disque plein");
    QStringList rapport;
    EXPECT_TRUE(FArchivage->Archiver(rapport));
    QStringList restes = FichiersDe(Archives());
    EXPECT_EQ(restes.size(), 15);
    EXPECT_TRUE(restes.contains("College_20180701_10h00.arch.zip"));
    EXPECT_FALSE(restes.contains("College_20180704_14h05.arch.zip"));

    const QString memeMinute = QDir(Archives()).filePath("College_20180704_14h05.arch.zip");
    {
        QFile f(memeMinute);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bonne archive");
    }
    EXPECT_TRUE(FArchivage->Archiver(rapport));
    QFile f(memeMinute);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bonne archive"));
    restes = FichiersDe(Archives());
    EXPECT_EQ(restes.size(), 15) << restes.join(u' ').toStdString();
}

// A scheduled run before DateProchainArchivage only moves the date on; once it has come,
// it archives and moves it to the next day's hour.
TEST_F(ArchivageBaseCP, PassageQuotidien) {
    FBloc->SetDateProchainArchivage(Moment(5, 13, 0));
    FArchivage->Sauvegarder();
    EXPECT_TRUE(FConstructeur.Construites.isEmpty());
    EXPECT_NEAR(FBloc->GetParametres().DateProchainArchivage, Moment(5, 13, 0), 1e-6);
    FBloc->SetDateProchainArchivage(Moment(4, 13, 0));
    FArchivage->Sauvegarder();
    EXPECT_EQ(FConstructeur.Construites.size(), 1);
    EXPECT_NEAR(FBloc->GetParametres().DateProchainArchivage, Moment(5, 13, 0), 1e-6);
    ASSERT_EQ(FServices->Appels.size(), 2);
    EXPECT_TRUE(FServices->Appels.first().startsWith("archivage 1 "));
}

// A folder that cannot be made: the report line, the failure event and the timed message.
TEST_F(ArchivageBaseCP, RepertoireImpossible) {
    const TMessagesEssai messages;
    QFile fichier(FDossier.filePath("fichier"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    const QString impossible = FDossier.filePath("fichier/Archives");
    FBloc->SetRepertoireArchivage(impossible);
    const TPtr<TJournalEssai> journal = Creer<TJournalEssai>();
    const TExtensionTemporaire<IAdminJournalEvenement> enregistre(journal);
    FArchivage->Sauvegarder();
    EXPECT_EQ(
        messages.Vus,
        QStringList{"5000 Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !"});
    EXPECT_TRUE(FServices->Appels.contains("échec 04/07/2018"));
    ASSERT_EQ(journal->Entrees.size(), 1);
    EXPECT_TRUE(
        journal->Entrees.first().startsWith("ARCHIVAGE 0 TArchivageBase.Sauvegarder > ARCHIVAGE"));
    EXPECT_TRUE(journal->Entrees.first().contains(
        "Impossible de créer ou d'accéder au sous-répertoire d'archivage '" + impossible + "'."));
    EXPECT_TRUE(journal->Entrees.first().endsWith("TArchivageBase.Sauvegarder > FIN"));
}

// The task: switched on by its block only when daily archiving is asked for and not in
// consultation, the next run today at the hour or tomorrow; its run archives.
TEST_F(ArchivageBaseCP, Tache) {
    struct Cas {
        const char *nom;
        bool actif;
        TypeOptionsArchivage options;
        bool consultation;
        bool attendu;
    };
    const Cas cas[] = {
        {"quotidien", true, {oaQuotidien}, false, true},
        {"en consultation", true, {oaQuotidien}, true, false},
        {"inactif", false, {oaQuotidien}, false, false},
        {"à l'ouverture seulement", true, {oaAChaqueOuverture}, false, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        FBloc->SetArchivageActif(c.actif);
        FBloc->SetOptionsArchivage(c.options);
        FTache->AppliquerParametres(c.consultation);
        EXPECT_EQ(FTache->GetActif(), c.attendu);
        EXPECT_NEAR(FTache->GetProchaineExecution(), Moment(5, 13, 0), 1e-6);
    }
    FBloc->SetArchivageActif(true);
    FBloc->SetOptionsArchivage({oaQuotidien});
    FBloc->SetHeureArchivage(15.0 / 24);
    EXPECT_TRUE(FTache->GetActif()) << "a change of the block applies it";
    EXPECT_NEAR(FTache->GetProchaineExecution(), Moment(4, 15, 0), 1e-6);
    THorlogesTaches::Avancer(55);
    THorlogesTaches::Passe();
    EXPECT_EQ(FConstructeur.Construites.size(), 1);
}

TEST_F(ArchivageBaseCP, ControlerEtat) {
    EXPECT_NO_THROW(FTache->ControlerEtat());
    EXPECT_TRUE(QDir(Archives()).exists());
}

} // namespace
