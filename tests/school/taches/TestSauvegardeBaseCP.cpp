#include "school/taches/SauvegardeBaseCP.h"
#include "school/taches/TacheArchivageCP.h"
#include "school/taches/TacheSauvegardeCPOptionnelle.h"

#include "school/taches/ArchivageBaseDizudo.h"
#include "school/taches/BaseTachesEssai.h"
#include "school/taches/FauxServicesTaches.h"

#include "school/parametres/ParametresArchivage.h"
#include "school/parametres/ParametresCPArchivage.h"
#include "school/parametres/ParametresCPSauvegarde.h"
#include "school/parametres/ParametresSauvegarde.h"
#include "school/taches/FenetrePatience.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TDateTime Depart = QDateTimeEnDateTime(QDateTime(QDate(2018, 7, 4), QTime(14, 5)));

class SauvegardeBaseCP : public ::testing::Test {
protected:
    void SetUp() override {
        FServices->Base = FBase.Base.get();
        FBloc = FBase.Base->ParametresSauvegarde;
        FBloc->SetSauvegardeActive(true);
        FBloc->SetFrequenceSauvegarde(0);
        FBloc->SetRepertoireSauvegarde(FDossier.filePath("Sauvegardes"));
        FTache = Creer<TTacheSauvegardeCPOptionnelle>(FBase.Net.get(), FBase.Base.get(), FBloc);
    }
    void TearDown() override {
        if (FSauvegarde) FSauvegarde->Free();
        FTache->Free();
        TServicesApplication::Finaliser();
    }

    QTemporaryDir FDossier;
    THorlogesTaches FHorloges{Depart};
    TPtr<TServicesTachesEssai> FServices = Creer<TServicesTachesEssai>();
    TBaseTachesEssai FBase{FDossier.filePath(QStringLiteral("College.tav")),
                           FServices->Procedure()};
    TParametresCPSauvegarde *FBloc = nullptr;
    TPtr<TTacheSauvegardeCPOptionnelle> FTache;
    TPtr<TSauvegardeBaseCP> FSauvegarde;
};

// The task runs only with a worker, its block on and not in consultation; below one backup
// a day counts as 24.
TEST_F(SauvegardeBaseCP, Tache) {
    FTache->AppliquerParametres(false);
    EXPECT_FALSE(FTache->GetActif()) << "no worker";
    FSauvegarde = Creer<TSauvegardeBaseCP>(FTache.get(), TPtr<IInstanciateurProgression>());
    FTache->AppliquerParametres(true);
    EXPECT_FALSE(FTache->GetActif());
    FTache->AppliquerParametres(false);
    EXPECT_TRUE(FTache->GetActif());
    EXPECT_DOUBLE_EQ(FTache->GetPeriode(), 1.0 / 24);
    FBloc->SetSauvegardeActive(false);
    EXPECT_FALSE(FTache->GetActif()) << "a change of the block applies it";
}

// The numbered copy goes to the block's folder and is recorded in the block the service
// names; a copy that fails records nothing and is journaled.
TEST_F(SauvegardeBaseCP, Copie) {
    FSauvegarde = Creer<TSauvegardeBaseCP>(FTache.get(), TPtr<IInstanciateurProgression>());
    EXPECT_TRUE(FSauvegarde->SauvegarderManuellement());
    EXPECT_EQ(FichiersDe(FDossier.filePath("Sauvegardes")), QStringList{"College_1.sauv"});
    EXPECT_EQ(FServices->Appels,
              (QStringList{"sauvegarde 0 1",
                           "écrit " + FDossier.filePath("Sauvegardes/College_1.sauv")}));
    EXPECT_EQ(FBloc->GetParametresSauvegarde().CompteurDerniereSauvegarde, 1);
    const TPtr<TJournalEssai> journal = Creer<TJournalEssai>();
    const TExtensionTemporaire<IAdminJournalEvenement> enregistre(journal);
    QFile fichier(FDossier.filePath("fichier"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    FBloc->SetRepertoireSauvegarde(FDossier.filePath("fichier/Sauvegardes"));
    FServices->Appels.clear();
    EXPECT_FALSE(FSauvegarde->SauvegarderManuellement());
    EXPECT_TRUE(FServices->Appels.isEmpty());
    ASSERT_EQ(journal->Entrees.size(), 1);
    EXPECT_TRUE(journal->Entrees.first().startsWith("SAUVEGARDE 2 "));
}

// The plain archive task switches itself on again only when it was on.
TEST(TacheArchivageCP, AppliquerParametresGardeLEtat) {
    QTemporaryDir dossier;
    THorlogesTaches horloges{Depart};
    TBaseTachesEssai base(dossier.filePath("College.tav"));
    TParametresCPArchivage *bloc = base.Base->ParametresArchivage;
    bloc->SetHeureArchivage(8.0 / 24);
    const TPtr<TTacheArchivageCP> tache =
        Creer<TTacheArchivageCP>(base.Net.get(), base.Base.get(), bloc);
    tache->AppliquerParametres(false);
    EXPECT_FALSE(tache->GetActif());
    tache->SetActif(true);
    tache->AppliquerParametres(false);
    EXPECT_TRUE(tache->GetActif());
    EXPECT_NEAR(tache->GetProchaineExecution(),
                QDateTimeEnDateTime(QDateTime(QDate(2018, 7, 5), QTime(8, 0))), 1e-6);
    tache->AppliquerParametres(true);
    EXPECT_FALSE(tache->GetActif());
    tache->Free();
    TServicesApplication::Finaliser();
}

} // namespace
