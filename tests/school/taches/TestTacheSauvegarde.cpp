#include "school/taches/TacheSauvegarde.h"

#include "school/taches/BaseTachesEssai.h"
#include "school/taches/Sauvegardable.h"

#include "core/application/Minuterie.h"
#include "core/application/ServiceOrlek.h"
#include "core/dates/DateHeure.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

const TDateTime Depart = QDateTimeEnDateTime(QDateTime(QDate(2018, 7, 4), QTime(14, 0)));

class TObjetEssai : public TObjetInterfacable, public ISauvegardable {
    TAV_INTERFACES(TObjetEssai, TObjetInterfacable, ISauvegardable)
public:
    TObjetEssai() : TObjetInterfacable(true) {}
    int32_t Sauvegardes = 0;
    void SignalerEchecArchivage(const QString &) override {}
    void Sauvegarder() override { ++Sauvegardes; }
};

class TEcouteur {
public:
    int32_t Changements = 0;
    void SurChangement(TTacheSauvegarde *) { ++Changements; }
};

class TacheSauvegarde : public ::testing::Test {
protected:
    void SetUp() override {
        FTache->EvenementChangement()->Abonner(
            TEvenementChangementTacheSauvegarde::TM::De<&TEcouteur::SurChangement>(&FEcouteur));
        FTache->AjouterSauvegardable(FObjet.get());
    }
    void TearDown() override {
        FTache->Free();
        TServicesApplication::Finaliser();
    }
    THorlogesTaches FHorloges{Depart};
    TPtr<TTacheSauvegarde> FTache = Creer<TTacheSauvegarde>(true);
    TPtr<TObjetEssai> FObjet = Creer<TObjetEssai>();
    TEcouteur FEcouteur;
};

TEST_F(TacheSauvegarde, SuspensionComptee) {
    FTache->Suspendre(false);
    EXPECT_FALSE(FTache->EstSuspendue());
    EXPECT_EQ(FEcouteur.Changements, 0) << "resuming a task that is not suspended";
    FTache->Suspendre(true);
    FTache->Suspendre(true);
    FTache->Suspendre(false);
    EXPECT_TRUE(FTache->EstSuspendue());
    EXPECT_EQ(FEcouteur.Changements, 1);
    FTache->Suspendre(false);
    EXPECT_FALSE(FTache->EstSuspendue());
    EXPECT_EQ(FEcouteur.Changements, 2);
}

TEST_F(TacheSauvegarde, ListeSansDoublon) {
    EXPECT_FALSE(FTache->AjouterSauvegardable(FObjet.get()));
    EXPECT_TRUE(FTache->ASauvegarder());
    FTache->ExecuterMaintenant();
    EXPECT_EQ(FObjet->Sauvegardes, 1);
    EXPECT_EQ(FTache->NombreExecutions(), 1u);
    EXPECT_TRUE(FTache->RetirerSauvegardable(FObjet.get()));
    EXPECT_FALSE(FTache->RetirerSauvegardable(FObjet.get()));
    EXPECT_FALSE(FTache->ASauvegarder());
}

// Due while suspended: nothing runs, the poll timer asks again every 10 seconds, and the
// first poll after the resumption runs and stops it.
TEST_F(TacheSauvegarde, SondageTantQueSuspendue) {
    FTache->SetPeriode(15.0 / 1440);
    FTache->SetProchaineExecution(Depart + 15.0 / 1440);
    FTache->SetActif(true);
    FTache->Suspendre(true);
    THorlogesTaches::Avancer(15);
    THorlogesTaches::Passe();
    EXPECT_EQ(FObjet->Sauvegardes, 0);
    ASSERT_NE(FTache->MinuterieSondage(), nullptr);
    EXPECT_TRUE(FTache->MinuterieSondage()->Actif());
    THorlogeTest::Avancer(TTacheSauvegarde::IntervalleSondage);
    THorlogesTaches::Passe();
    EXPECT_EQ(FObjet->Sauvegardes, 0);
    EXPECT_TRUE(FTache->MinuterieSondage()->Actif());
    FTache->Suspendre(false);
    THorlogeTest::Avancer(TTacheSauvegarde::IntervalleSondage);
    THorlogesTaches::Passe();
    EXPECT_EQ(FObjet->Sauvegardes, 1);
    EXPECT_FALSE(FTache->MinuterieSondage()->Actif());
    // Switched off, a pending poll goes too.
    FTache->Suspendre(true);
    FTache->ExecuterMaintenant();
    EXPECT_TRUE(FTache->MinuterieSondage()->Actif());
    FTache->SetActif(false);
    EXPECT_FALSE(FTache->MinuterieSondage()->Actif());
    // A task switched off and asked to run starts no poll that nothing would stop.
    FTache->ExecuterMaintenant();
    EXPECT_FALSE(FTache->MinuterieSondage()->Actif());
}

// Run once even when suspended: with a poll pending, it runs now and the task stays
// suspended; with none, or when not suspended, nothing runs.
TEST_F(TacheSauvegarde, UneFoisMemeSuspendue) {
    // Only an active task polls.
    FTache->SetActif(true);
    FTache->ExecuterUneFoisMemeSuspendue();
    EXPECT_EQ(FObjet->Sauvegardes, 0);
    FTache->Suspendre(true);
    FTache->ExecuterUneFoisMemeSuspendue();
    EXPECT_EQ(FObjet->Sauvegardes, 0) << "no poll pending";
    FTache->ExecuterMaintenant();
    FTache->ExecuterUneFoisMemeSuspendue();
    EXPECT_EQ(FObjet->Sauvegardes, 1);
    EXPECT_TRUE(FTache->EstSuspendue());
    EXPECT_EQ(FEcouteur.Changements, 3) << "the suspension, then each run once";
}

TEST(TacheSauvegardeSansMinuterie, PasDeSondage) {
    const TPtr<TTacheSauvegarde> tache = Creer<TTacheSauvegarde>(false);
    const TPtr<TObjetEssai> objet = Creer<TObjetEssai>();
    tache->AjouterSauvegardable(objet.get());
    EXPECT_EQ(tache->MinuterieSondage(), nullptr);
    tache->Suspendre(true);
    tache->ExecuterMaintenant();
    tache->ExecuterUneFoisMemeSuspendue();
    EXPECT_EQ(objet->Sauvegardes, 1);
    tache->Free();
    TServicesApplication::Finaliser();
}

} // namespace
